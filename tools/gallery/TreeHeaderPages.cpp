// The tree's header in each of its styles, and the in-place editor.
#include "tools/gallery/Gallery.h"
#include "tree/StringTree.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

constexpr int kGap = 10;
constexpr int kTreeWidth = 880;
constexpr int kTreeHeight = 88;

TImageList* CreateImages(TForm& form) {
  auto* images = Create<TImageList>(&form);
  TBitmap dot(images->GetWidth(), images->GetHeight(), pf24bit);
  TCanvas& canvas = dot.GetCanvas();
  const TRect bounds(0, 0, dot.GetWidth(), dot.GetHeight());
  canvas.GetBrush().SetColor(clFuchsia);
  canvas.FillRect(bounds);
  canvas.GetBrush().SetColor(clTeal);
  canvas.Ellipse(bounds.Inflated(-1, -1));
  images->AddMasked(dot, clFuchsia);
  return images;
}

// One column for each thing that a button can show.
void AddSampleColumns(TTreeHeader& header) {
  TTreeColumns& columns = header.GetColumns();
  const auto add = [&columns](const WideString& caption) {
    TTreeColumn* column = columns.Add();
    column->SetText(caption);
    column->SetWidth(90);
    return column;
  };
  header.SetSortColumn(add(L"Sorted")->GetIndex());
  columns.GetMarks().HoverIndex = add(L"Hot")->GetIndex();
  columns.GetMarks().DownIndex = add(L"Pressed")->GetIndex();
  columns.GetMarks().DropTarget = add(L"Drop")->GetIndex();
  add(L"Disabled")->SetOptions(TTreeColumn::kDefaultOptions - coEnabled);
  add(L"Image")->SetImageIndex(0);
  add(L"Centred")->SetAlignment(taCenter);
  add(L"Right to left")->SetBiDiMode(bdRightToLeft);
  add(L"A caption that is too long");
}

TStringTree* PlaceTree(TForm& form, int row, TTreeHeaderStyle style, bool themed) {
  auto* tree = Place<TStringTree>(form, kGap, kGap + row * (kTreeHeight + kGap), kTreeWidth, kTreeHeight);
  tree->GetOptions().Set(toThemeAware, themed);
  tree->SetDefaultText(themed ? L"Themed" : FromUtf8(EnumName(style)));
  tree->SetRootNodeCount(3);
  TTreeHeader& header = tree->GetHeader();
  header.SetHeight(24);
  header.SetStyle(style);
  header.SetImages(CreateImages(form));
  AddSampleColumns(header);
  header.SetOptions(header.GetOptions() + TTreeHeaderOptions{hoVisible, hoHotTrack, hoShowImages, hoShowSortGlyphs});
  return tree;
}

void BuildHeaders(TForm& form) {
  int row = 0;
  for (const TTreeHeaderStyle style : {hsThickButtons, hsFlatButtons, hsPlates, hsXPStyle}) {
    PlaceTree(form, row++, style, false);
  }
  TStringTree* themed = PlaceTree(form, row, hsThickButtons, true);
  themed->GetOptions().Set(toEditable);
  themed->EditNode(themed->GetLast(), 1);
}

}  // namespace

void AddTreeHeaderPages(TGalleryPages& pages) {
  pages.push_back({"tree-header", BuildHeaders});
}

}  // namespace tamsenvue
