#include "framework/controls/StaticControls.h"
#include "framework/forms/Application.h"
#include "framework/graphics/Printer.h"
#include "tools/gallery/Gallery.h"
#include "tree/DrawTree.h"
#include "tree/StringTree.h"
#include "tree/columns/Header.h"
#include "tree/exchange/TreeHintWindow.h"

namespace tamsenvue {
namespace {

constexpr int kGap = 8;
constexpr TSize kTile{289, 288};
constexpr int kTilesPerRow = 3;
constexpr TColor kPaleYellow = RGBToColor(255, 252, 224);

// Keeps the first page, which is as large as a tile.
class TPreviewPrinter : public TPrinter {
 public:
  void BeginDoc() override { FPage = &FirstPage; }
  void NewPage() override { FPage = &FLaterPages; }
  void EndDoc() override {}
  TCanvas& GetCanvas() override { return FPage->GetCanvas(); }
  int GetPageWidth() override { return kTile.cx; }
  int GetPageHeight() override { return kTile.cy; }
  int GetPixelsPerInch() override { return ScreenPixelsPerInch(); }

  TBitmap FirstPage{kTile.cx, kTile.cy};

 private:
  TBitmap FLaterPages{kTile.cx, kTile.cy};
  TBitmap* FPage = nullptr;
};

// Fills a page with trees, tile by tile.
class TTreePage {
 public:
  TTreePage(TForm& form, bool themed) : FForm(form), FThemed(themed) {}

  void Build() {
    AddOutline();
    AddGrid();
    AddList();
    AddBands();
    AddRightToLeft();
    AddCheckKinds();
  }

  void BuildOutputs() {
    AddDrawTree();
    AddPrintedPage();
    AddHints();
  }

 private:
  TRect NextTile() {
    const int tile = FTiles++;
    return {{kGap + tile % kTilesPerRow * (kTile.cx + kGap), kGap + tile / kTilesPerRow * (kTile.cy + kGap)}, kTile};
  }

  TStringTree& AddTree(const TRect& bounds) {
    auto& tree = *Place<TStringTree>(FForm, bounds.left, bounds.top, bounds.Width(), bounds.Height());
    tree.GetOptions().Set(toThemeAware, FThemed);
    tree.GetOptions().Set(toPopupMode);
    tree.OnGetText = [](TBaseTree* sender, TTreeNode* node, TColumnIndex column, TStringTreeTextType type,
                        WideString& text) {
      if (type == ttStatic) {
        text = Format(L"(%d)", node->ChildCount);
      } else if (column <= 0) {
        text = Format(L"Node %d.%d", sender->GetNodeLevel(node), node->GetIndex());
      } else {
        text = column == 1 ? L"A text that is longer than its cell" : Format(L"%d", node->GetIndex() * 37);
      }
    };
    return tree;
  }

  // Three top-level nodes, of which the first two have children and grandchildren.
  static void AddBranches(TBaseTree& tree) {
    tree.SetRootNodeCount(3);
    for (TTreeNode* branch : {tree.GetFirst(), tree.GetFirst()->NextSibling}) {
      tree.SetChildCount(branch, 3);
      tree.SetChildCount(branch->FirstChild->NextSibling, 2);
    }
    tree.FullExpand();
    tree.SetExpanded(tree.GetFirst()->NextSibling->FirstChild->NextSibling, false);
    tree.SetFocusedNode(tree.GetFirst()->FirstChild);
    tree.SetSelected(tree.GetFocusedNode(), true);
  }

  static TTreeColumns& AddColumns(TStringTree& tree, TTreeHeaderStyle style) {
    TTreeHeader& header = tree.GetHeader();
    for (const auto& [caption, width] : {std::pair{L"Name", 130}, {L"Text", 90}, {L"Size", 55}}) {
      TTreeColumn& column = *header.GetColumns().Add();
      column.SetText(caption);
      column.SetWidth(width);
    }
    header.GetColumns()[2].SetAlignment(taRightJustify);
    header.SetHeight(20);
    header.SetStyle(style);
    header.SetSortColumn(0);
    header.SetOptions(header.GetOptions() + hoVisible + hoShowSortGlyphs);
    return header.GetColumns();
  }

  // A folder and a leaf.
  TImageList* MakeImages() {
    auto* images = Create<TImageList>(&FForm);
    TBitmap strip(32, 16, pf24bit);
    TCanvas& canvas = strip.GetCanvas();
    canvas.GetBrush().SetColor(clFuchsia);
    canvas.FillRect(strip.GetBounds());
    canvas.GetPen().SetColor(clOlive);
    canvas.GetBrush().SetColor(RGBToColor(250, 220, 120));
    canvas.Rectangle({1, 2, 8, 6});
    canvas.Rectangle({1, 4, 15, 14});
    canvas.GetPen().SetColor(clGray);
    canvas.GetBrush().SetColor(clWhite);
    canvas.Rectangle({19, 1, 30, 15});
    images->AddMasked(strip, clFuchsia);
    return images;
  }

  void AddOutline() {
    TStringTree& tree = AddTree(NextTile());
    tree.GetOptions().Set(toCheckSupport);
    tree.GetOptions().Set(toShowStaticText);
    tree.SetImages(MakeImages());
    tree.OnGetImageIndex = [](TBaseTree*, TTreeNode* node, TTreeImageKind kind, TColumnIndex, bool&, int& index) {
      index = kind == ikOverlay ? kNoImage : node->ChildCount > 0 ? 0 : 1;
    };
    AddBranches(tree);
    for (TTreeNode* node = tree.GetFirst(); node != nullptr; node = tree.GetNext(node)) {
      tree.SetCheckType(node, tree.GetNodeLevel(node) == 2 ? ctRadioButton : ctTriStateCheckBox);
    }
    tree.SetCheckState(tree.GetFocusedNode(), csCheckedNormal);
    tree.SetDisabled(tree.GetLast(), true);
  }

  void AddGrid() {
    TStringTree& tree = AddTree(NextTile());
    tree.GetOptions().SetPaintOptions(tree.GetOptions().GetPaintOptions() +
                                      TTreePaintOptions{toShowHorzGridLines, toShowVertGridLines, toFullVertGridLines});
    tree.GetOptions().Set(toGridExtensions);
    tree.GetColors().SetGridLineColor(clSilver);
    tree.SetButtonFillMode(fmShaded);
    AddColumns(tree, hsThickButtons)[1].SetColor(kPaleYellow);
    AddBranches(tree);
  }

  void AddList() {
    TStringTree& tree = AddTree(NextTile());
    tree.GetOptions().Set(toShowRoot, false);
    for (const auto option : {toShowBackground, toUseBlendedSelection, toShowHorzGridLines, toHideFocusRect}) {
      tree.GetOptions().Set(option);
    }
    tree.GetOptions().SetSelectionOptions({toFullRowSelect, toMultiSelect});
    TBitmap& picture = tree.GetBackground().GetBitmap();
    picture.SetSize(48, 48);
    picture.GetCanvas().GetPen().SetStyle(psClear);
    picture.GetCanvas().GetBrush().SetColor(RGBToColor(232, 240, 252));
    picture.GetCanvas().Ellipse({8, 8, 40, 40});
    AddColumns(tree, hsFlatButtons)[1].SetWidth(160);
    tree.SetRootNodeCount(1000);
    tree.SetOffsetY(-4005);
    tree.SetSelected(tree.GetNextVisible(tree.GetTopNode()), true);
  }

  void AddBands() {
    TStringTree& tree = AddTree(NextTile());
    tree.GetOptions().Set(toShowHorzGridLines);
    tree.GetOptions().Set(toFullRowSelect);
    tree.GetColors().SetGridLineColor(clSilver);
    tree.SetLineMode(lmBands);
    tree.SetLineStyle(lsSolid);
    tree.SetButtonStyle(bsTriangle);
    AddColumns(tree, hsPlates);
    AddBranches(tree);
    TTreeNode* wrapped = tree.GetLast();
    tree.SetMultiline(wrapped, true);
    tree.SetNodeHeight(wrapped, 44);
  }

  void AddRightToLeft() {
    TStringTree& tree = AddTree(NextTile());
    tree.SetSelectionCurveRadius(8);
    AddColumns(tree, hsXPStyle)[0].SetBiDiMode(bdRightToLeft);
    AddBranches(tree);
  }

  void AddCheckKinds() {
    constexpr TCheckImageKind kKinds[] = {ckLightCheck, ckDarkCheck, ckLightTick, ckDarkTick,
                                          ckFlat,       ckXP,        ckSystem,    ckSystemFlat};
    constexpr std::pair<TCheckType, TCheckState> kChecks[] = {
        {ctCheckBox, csUncheckedNormal},     {ctCheckBox, csCheckedNormal},      {ctCheckBox, csCheckedPressed},
        {ctTriStateCheckBox, csMixedNormal}, {ctRadioButton, csUncheckedNormal}, {ctRadioButton, csCheckedNormal},
        {ctButton, csUncheckedNormal}};
    constexpr int kPerRow = 4;
    constexpr TSize kSize(kTile.cx / kPerRow, kTile.cy / 2);
    const TPoint origin = NextTile().TopLeft();
    for (const TCheckImageKind& kind : kKinds) {
      const int place = static_cast<int>(&kind - kKinds);
      TStringTree& tree = AddTree({origin + TPoint(place % kPerRow * kSize.cx, place / kPerRow * kSize.cy), kSize});
      tree.GetOptions().Set(toCheckSupport);
      tree.GetOptions().Set(toShowRoot, false);
      tree.GetScrollBarOptions().SetScrollBars(ssNone);
      tree.SetCheckImageKind(kind);
      tree.OnGetText = nullptr;
      tree.SetDefaultText(FromUtf8(EnumName(kind).substr(2)));
      for (const auto& [type, state] : kChecks) {
        TTreeNode* node = tree.AddChild(nullptr);
        tree.SetCheckType(node, type);
        tree.SetCheckState(node, state);
      }
    }
  }

  void AddDrawTree() {
    const TRect tile = NextTile();
    auto& tree = *Place<TDrawTree>(FForm, tile.left, tile.top, tile.Width(), tile.Height());
    tree.OnDrawNode = [](TBaseTree* sender, const TTreePaintInfo& cell) {
      const int index = static_cast<int>(sender->AbsoluteIndex(cell.Node));
      TRect bar = cell.ContentRect.Inflated(0, -2);
      bar.right = bar.left + 30 + index * 53 % 150;
      cell.Canvas->GetBrush().SetColor(RGBToColor(60 + 14 * index, 150, 230 - 14 * index));
      cell.Canvas->FillRect(bar);
    };
    AddBranches(tree);
  }

  void AddPrintedPage() {
    TStringTree& tree = AddTree(NextTile());
    tree.GetOptions().Set(toShowHorzGridLines);
    AddColumns(tree, hsThickButtons);
    AddBranches(tree);
    TPreviewPrinter printer;
    tree.Print(&printer, true);
    AddPicture(NextTile().TopLeft(), printer.FirstPage);
  }

  // Hints are windows of their own, so the page gets pictures of them.
  void AddHints() {
    for (const TTreeHintMode mode : {hmTooltip, hmHint}) {
      TStringTree& tree = AddTree(NextTile());
      AddColumns(tree, hsThickButtons);
      AddBranches(tree);
      tree.SetHint(L"A node's hint,\nin two lines");
      tree.SetHintMode(mode);
      tree.SetHintAnimation(hatNone);
      Application().ProcessMessages();

      TTreeHintData data{.Tree = &tree, .Node = tree.GetLast(), .Column = 1};
      const auto hint = MakeOwned<TTreeHintWindow>(nullptr);
      const TPoint place = tree.ClientToScreen({90, mode == hmTooltip ? 160 : 200});
      hint->ActivateHint(hint->CalcHintRect(kTile.cx, {}, &data).Moved(place), {});
      TBitmap picture(hint->GetWidth(), hint->GetHeight(), pf24bit);
      hint->Perform(WM_PRINTCLIENT, ToWParam(picture.GetCanvas().GetHandle()));
      AddPicture(FForm.ScreenToClient(place), picture);
    }
  }

  void AddPicture(TPoint origin, const TBitmap& picture) {
    auto& panel = *Place<TPanel>(FForm, origin.x, origin.y, picture.GetWidth(), picture.GetHeight());
    Place<TImage>(panel, 0, 0, picture.GetWidth(), picture.GetHeight())->GetPicture().Assign(&picture);
    panel.BringToFront();
  }

  TForm& FForm;
  bool FThemed;
  int FTiles = 0;
};

}  // namespace

void AddTreePages(TGalleryPages& pages) {
  pages.push_back({"tree-themed", [](TForm& form) { TTreePage(form, true).Build(); }});
  pages.push_back({"tree-classic", [](TForm& form) { TTreePage(form, false).Build(); }});
  pages.push_back({"tree-outputs", [](TForm& form) { TTreePage(form, true).BuildOutputs(); }});
}

}  // namespace tamsenvue
