#include "controls/edit/Edit.h"
#include "controls/lists/ComboBox.h"
#include "controls/lists/HeaderListBox.h"
#include "controls/panels/PanelFill.h"
#include "tools/gallery/Gallery.h"

namespace tamsenvue {
namespace {

constexpr int kHalfWidth = 450;
constexpr int kMargin = 20;
constexpr int kColumnWidth = 190;
constexpr int kColumnPitch = 215;
constexpr wchar_t kRows[] = L"Apple\nA row that is far too long for the list that holds it\nCherry\n한글\nElder\nFig";

// Builds the themed half of a page on the left and the classic one on the right.
TGalleryPage TwoHalves(std::string name, void (*build)(TWinControl& half, bool themed)) {
  return {std::move(name), [build](TForm& form) {
            for (const bool themed : {true, false}) {
              auto* half = Place<TOdcPanelFill>(form, themed ? 0 : kHalfWidth, 0, kHalfWidth, form.GetClientHeight());
              half->GetFillObject().SetStyle(sfGradient);
              half->GetFillObject().GetGradient().SetColor(clWhite);
              half->GetFillObject().GetGradient().SetEndColor(themed ? clAqua : clSilver);
              build(*half, themed);
            }
          }};
}

// Places the controls of one half in two columns, row by row.
class TGrid {
 public:
  TGrid(TWinControl& half, bool themed, int height) : FHalf(half), FThemed(themed), FHeight(height) {}

  template <class Control>
  Control* Add() {
    const int left = kMargin + FCount % 2 * kColumnPitch;
    const int top = kMargin + FCount++ / 2 * (FHeight + kMargin);
    auto* control = Place<Control>(FHalf, left, top, kColumnWidth, FHeight);
    control->SetCtlXP(FThemed);
    return control;
  }

 private:
  TWinControl& FHalf;
  bool FThemed;
  int FHeight;
  int FCount = 0;
};

void BuildEdits(TWinControl& half, bool themed) {
  TGrid grid(half, themed, 24);
  const auto add = [&grid](const wchar_t* text) {
    auto* edit = grid.Add<TOdcEdit>();
    edit->pSetText(ToAnsi(text));
    return edit;
  };
  TOdcEdit* selected = add(L"Part of this 한글 is selected");
  selected->SetHideSelection(false);
  selected->Select({9, 9});
  add(L"Right")->SetAlignment(taRightJustify);
  add(L"Centre")->SetAlignment(taCenter);
  add(L"Password")->SetPasswordChar('*');
  add(L"Disabled")->SetEnabled(false);
  add(L"Read only")->SetReadOnly(true);
  add(L"Flat")->SetFlat(true);
  add(L"Transparent")->SetTransparent(true);
  add(L"Standard bevel")->GetBevel().SetMode(bmStandard);
  add(L"Shadowed text")->GetFont3D().SetStyle(TOdcThreeDStyle::tdShadow);
  add(L"A text that is longer than the edit that shows it");
  TOdcEdit* buttons = add(L"Buttons");
  buttons->SetCustomButtonXP(true);
  buttons->GetCustomButtons().Add()->SetCaption(L"+");
  buttons->GetCustomButtons().Add()->SetCaption(L"-");
  grid.Add<TOdcLabeledEdit>()->GetEditLabel()->SetCaption(L"A bound label");
}

void BuildComboBoxes(TWinControl& half, bool flat) {
  for (const bool recent : {false, true}) {
    auto* combo = Place<TOdcComboBox>(half, kMargin + (recent ? kColumnPitch : 0), 560, kColumnWidth, 21);
    combo->SetFlat(flat);
    combo->SetMRUList(recent);
    combo->GetItems().SetText(kRows);
    combo->SetItemIndex(0);
  }
}

void BuildLists(TWinControl& half, bool themed) {
  TGrid grid(half, themed, 112);
  const auto add = [&grid] {
    auto* list = grid.Add<TOdcExtListBox>();
    list->GetItems().SetText(kRows);
    list->SetItemIndex(2);
    return list;
  };
  add()->SetLargeTextOptions(lbltEndEllipsis);
  add()->SetLargeTextOptions(lbltHorzScrollBar);
  TOdcExtListBox* wrapped = add();
  wrapped->SetMultiLine(true);
  wrapped->SetItemAutoHeight(true);
  wrapped->SetLook({.SelectedColor = clMaroon, .SelectedFontStyle = {fsBold}, .HorzGridLine = true});
  TOdcExtListBox* seeThrough = add();
  seeThrough->SetTransparent(true);
  seeThrough->SetFlat(true);
  add()->SetEnabled(false);

  auto* columns = grid.Add<TOdcListBox>();
  columns->GetHeader().SetWidthsText(L"90,60,90");
  columns->GetHeaderSections().GetItem(0)->SetText(L"Fruit");
  columns->GetHeaderSections().GetItem(1)->SetAlignment(taRightJustify);
  columns->GetItems().SetText(L"Apple;12;red\nBanana;7;yellow\nCherry;140;red\nFig;3;green");
  columns->SetLook({.AlternateColors = true, .GridLines = glBoth, .GridVertColor = clGray});
  columns->SetVirtualAutoWidth(true);

  Place<TMemo>(*grid.Add<TOdcCustomScrollBox>(), 30, 30, 220, 120)->SetText(L"In a scroll box");
  auto* beveled = grid.Add<TOdcCustomScrollBox>();
  beveled->SetTransparent(true);
  beveled->GetBevel().SetMode(bmEdge);
  Place<TEdit>(*beveled, 10, 150, 100, 21);
  BuildComboBoxes(half, !themed);
}

}  // namespace

void AddEditPages(TGalleryPages& pages) {
  pages.push_back(TwoHalves("edits", BuildEdits));
  pages.push_back(TwoHalves("lists", BuildLists));
}

}  // namespace tamsenvue
