// The owner-drawn panels, buttons, check boxes, track bars and labels; themed and classic, where that makes a
// difference.
#include "controls/buttons/Button.h"
#include "controls/buttons/CheckBox.h"
#include "controls/buttons/MMButton.h"
#include "controls/buttons/SpeedButton.h"
#include "controls/labels/Label.h"
#include "controls/labels/SimpleLabel.h"
#include "controls/panels/ButtonPanel.h"
#include "controls/panels/FormDisplay.h"
#include "controls/trackbar/TrackBar.h"
#include "framework/core/Scope.h"
#include "support/lists/ImageList.h"
#include "tools/gallery/Gallery.h"

namespace tamsenvue {
namespace {

// Hands out the cells of a grid, row by row.
class TGrid {
 public:
  TGrid(TWinControl& parent, bool themed, TPoint origin, TSize cell, int columns)
      : FParent(parent), FThemed(themed), FOrigin(origin), FCell(cell), FColumns(columns) {}

  template <class Control>
  Control* Add(const WideString& caption) {
    auto* control = Place<Control>(FParent, 0, 0, 0, 0);
    control->SetCtlXP(FThemed);
    control->SetAutoSize(false);
    control->SetBounds(FOrigin.x + FCount % FColumns * (FCell.cx + kGap),
                       FOrigin.y + FCount / FColumns * (FCell.cy + kGap), FCell.cx, FCell.cy);
    control->SetCaption(caption);
    ++FCount;
    return control;
  }

 private:
  static constexpr int kGap = 8;

  TWinControl& FParent;
  bool FThemed;
  TPoint FOrigin;
  TSize FCell;
  int FColumns;
  int FCount = 0;
};

template <NamedEnum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  values.reserve(kEnumCount<E>);
  for (int ordinal = 0; ordinal < kEnumCount<E>; ++ordinal) {
    values.push_back(static_cast<E>(ordinal));
  }
  return values;
}

template <NamedEnum E>
WideString NameOf(E value) {
  return FromUtf8(EnumName(value));
}

void FillWithGradient(TOdcFillObject& fill, TColor from, TColor to) {
  fill.GetGradient().SetColor(from);
  fill.GetGradient().SetEndColor(to);
  fill.GetGradient().SetColorCount(64);
  fill.SetStyle(sfGradient);
}

TOdcPanelFill& PlaceBackdrop(TForm& form, const TRect& bounds) {
  auto* panel = Place<TOdcPanelFill>(form, bounds.left, bounds.top, bounds.Width(), bounds.Height());
  FillWithGradient(panel->GetFillObject(), clAqua, clYellow);
  return *panel;
}

void DrawBall(TBitmap& bitmap, int size, TColor color) {
  bitmap.GetCanvas().GetBrush().SetColor(clWhite);
  bitmap.SetSize(size, size);
  bitmap.GetCanvas().GetBrush().SetColor(color);
  bitmap.GetCanvas().Ellipse(bitmap.GetBounds());
}

void BuildPanels(TForm& form, bool themed) {
  TGrid grid(form, themed, {10, 10}, {168, 60}, 5);
  for (const TOdcGradientStyle style : ValuesOf<TOdcGradientStyle>()) {
    TOdcFillObject& fill = grid.Add<TOdcPanelFill>(NameOf(style))->GetFillObject();
    FillWithGradient(fill, clAqua, clYellow);
    fill.GetGradient().SetStyle(style);
  }
  for (const TOdcBevelStyle style : ValuesOf<TOdcBevelStyle>()) {
    TOdcBevel& bevel = grid.Add<TOdcPanelFill>(NameOf(style))->GetBevel();
    bevel.SetWidthOuter(3);
    bevel.SetStyleOuter(style);
  }
  for (const TOdcBevelMode mode : {bmStandard, bmEdge, bmWindows}) {
    grid.Add<TOdcPanelFill>(NameOf(mode))->GetBevel().SetMode(mode);
  }
  grid.Add<TOdcPanelFill>(L"Rotated")->GetFontFX().SetAngle(30);
  grid.Add<TOdcPanelFill>(L"Disabled")->SetEnabled(false);
  auto* statusBar = grid.Add<TOdcCustomStatusBar>({});
  statusBar->GetBevel().SetMode(bmStandard);
  statusBar->SetShowGrip(true);

  auto* buttons = grid.Add<TOdcButtonPanel>({});
  {
    const auto update = UpdateScope(buttons->GetButtons());
    for (wchar_t letter = L'A'; letter <= L'M'; ++letter) {
      buttons->GetButtons().GetItem(buttons->AddButton())->SetCaption({letter});
    }
  }
  buttons->SetWidth(160);
  auto* display = grid.Add<TOdcFormDisplay>({});
  TForm* guest = display->ExecuteEnh(TForm::Class());
  guest->SetColor(clInfoBk);
  TGrid(*guest, themed, {8, 8}, {120, 25}, 1).Add<TOdcButton>(L"On a guest form");

  TGrid nested(PlaceBackdrop(form, {10, 360, 882, 590}), themed, {20, 20}, {270, 90}, 3);
  for (const TOdcAlignment alignment : {agTopLeft, agCenter, agBottomRight}) {
    auto* panel = nested.Add<TOdcPanelFill>(L"Transparent, " + NameOf(alignment));
    panel->SetTransparent(true);
    panel->SetAlignment(alignment);
    panel->GetBevel().SetMode(bmEdge);
  }
}

void BuildButtons(TForm& form, bool themed) {
  TBitmap ball;
  DrawBall(ball, 14, clRed);
  auto* menu = Create<TPopupMenu>(&form);
  TGrid grid(PlaceBackdrop(form, form.GetClientRect()), themed, {10, 10}, {103, 28}, 8);
  for (const TOdcUserButtonStyle style : ValuesOf<TOdcUserButtonStyle>()) {
    const auto speed = [&](const WideString& caption) {
      auto* button = grid.Add<TOdcSpeedButton>(caption);
      button->SetStyle(style);
      return button;
    };
    const auto push = [&](const WideString& caption) {
      auto* button = grid.Add<TOdcButton>(caption);
      button->SetExtStyle(style);
      return button;
    };
    speed(NameOf(style));
    speed(L"&Glyph")->SetGlyph(&ball);
    TOdcSpeedButton* pressed = speed(L"Pressed");
    pressed->SetGroupIndex(1 + Ord(style));
    pressed->SetPressed(true);
    TOdcSpeedButton* disabled = speed(L"Disabled");
    disabled->SetGlyph(&ball);
    disabled->SetEnabled(false);
    TOdcSpeedButton* split = speed(L"Menu");
    split->SetWidth(split->GetWidth() - split->GetDropDownComboWidth());
    split->SetDropDownMenu(menu);
    split->SetDropDownCombo(true);
    push(L"Push")->SetGlyphKind(static_cast<TOdcGlyphKind>(Ord(style) % kEnumCount<TOdcGlyphKind>));
    push(L"Default")->SetDefault(true);
    push(L"Disabled")->SetEnabled(false);
  }

  TBitmap picture;
  DrawBall(picture, 24, clLime);
  auto* faces = Create<TOdcImageList>(&form);
  faces->GetArrayItem(faces->Add())->ConvertBmpToIML(picture, 1, false);
  for (const TOdcBitmapStyle style : ValuesOf<TOdcBitmapStyle>()) {
    auto* button = grid.Add<TOdcCustomMMButton>(style == sbAutosize ? L"" : NameOf(style));
    button->SetTransparent(true);
    button->SetButtonFaceImageList(faces);
    button->SetButtonFaceStyle(style);
  }
}

void PlaceCheckBoxes(TWinControl& parent, bool themed) {
  TGrid grid(parent, themed, {10, 10}, {136, 20}, 3);
  const auto addRow = [&](const WideString& caption, const std::function<void(TOdcCheckBox&)>& adjust) {
    for (const TCheckBoxState state : ValuesOf<TCheckBoxState>()) {
      auto* box = grid.Add<TOdcCheckBox>(caption);
      box->SetTransparent(true);
      box->SetState(state);
      adjust(*box);
    }
  };
  addRow(L"&Focused", [](TOdcCheckBox& box) { box.SetFocus(); });
  addRow(L"Opaque", [](TOdcCheckBox& box) { box.SetTransparent(false); });
  addRow(L"Disabled", [](TOdcCheckBox& box) { box.SetEnabled(false); });
  addRow(L"Flat glyph", [](TOdcCheckBox& box) { box.SetGlyphFlat(true); });
  addRow(L"Large glyph", [](TOdcCheckBox& box) { box.SetGlyphSize(18); });
  addRow(L"Caption first", [](TOdcCheckBox& box) { box.GetAlignment().SetAlignText2Glyph(taLeft); });
  addRow(L"Shadow", [](TOdcCheckBox& box) { box.GetFont3D().SetStyle(tdShadow); });
  addRow(L"Buffered, sized", [](TOdcCheckBox& box) {
    box.SetUseBitmap(true);
    box.SetAutoSize(true);
  });
}

void BuildCheckBoxes(TForm& form, bool themed) {
  PlaceCheckBoxes(form, themed);
  PlaceCheckBoxes(PlaceBackdrop(form, {450, 0, 900, 240}), themed);
}

void BuildTrackBars(TForm& form, bool themed) {
  TBitmap ball;
  DrawBall(ball, 16, clRed);
  TBitmap balls(32, 16);
  balls.GetCanvas().Draw(0, 0, ball);
  balls.GetCanvas().Draw(16, 0, ball);
  const std::function<void(TOdcTrackBar&)> variants[] = {
      [](TOdcTrackBar& bar) { bar.SetFocus(); },
      [](TOdcTrackBar& bar) { bar.SetTickMarks(tmTopLeft); },
      [](TOdcTrackBar& bar) { bar.SetTickMarks(tmBoth); },
      [](TOdcTrackBar& bar) { bar.SetEnabled(false); },
      [](TOdcTrackBar& bar) { bar.SetTransparent(true); },
      [](TOdcTrackBar& bar) { bar.SetTrackTransparent(true); },
      [](TOdcTrackBar& bar) { FillWithGradient(bar.GetTrackFillObject(), clLime, clRed); },
      [&](TOdcTrackBar& bar) { bar.SetThumb(&balls); },
  };
  TOdcPanelFill& backdrop = PlaceBackdrop(form, form.GetClientRect());
  TGrid rows(backdrop, themed, {10, 10}, {212, 40}, 4);
  TGrid columns(backdrop, themed, {10, 120}, {40, 200}, 8);
  for (const auto& adjust : variants) {
    for (TGrid* grid : {&columns, &rows}) {
      auto* bar = grid->Add<TOdcTrackBar>({});
      bar->SetOrientation(grid == &rows ? toHorizontal : toVertical);
      bar->SetPosition(3);
      adjust(*bar);
    }
  }
}

void BuildLabels(TForm& form) {
  TGrid grid(form, false, {10, 10}, {168, 60}, 5);
  for (const TOdcAlignment alignment : ValuesOf<TOdcAlignment>()) {
    auto* label = grid.Add<TOdcSimpleLabel>(NameOf(alignment) + L"\n닫기");
    label->SetMultiLine(true);
    label->SetAlignment(alignment);
    label->SetColor(clInfoBk);
    label->SetTransparent(false);
  }
  for (const TOdcThreeDStyle style : ValuesOf<TOdcThreeDStyle>()) {
    auto* label = grid.Add<TOdcSimpleLabel>(NameOf(style));
    label->GetFont().SetHeight(-20);
    label->GetFont3D().SetShadowDepth(2);
    label->GetFont3D().SetStyle(style);
  }
  grid.Add<TOdcSimpleLabel>(L"www.example.org")->SetJumpMode(jmCustom);
  grid.Add<TOdcSimpleLabel>(L"A caption that is too long for its label to show")->SetOptions({loEndEllipsis});
  grid.Add<TOdcSimpleLabel>(L"Disabled")->SetEnabled(false);

  TGrid large(PlaceBackdrop(form, {10, 360, 882, 590}), false, {10, 10}, {278, 100}, 3);
  for (const int angle : {0, 15, 180}) {
    auto* label = large.Add<TOdcLabelFill>(L"Tamsenvue");
    label->SetAlignment(agCenter);
    label->GetFontFX().SetAngle(angle);
    label->GetFontFX().SetStyle(tdSunkenShadow);
    FillWithGradient(label->GetFillObject(), clRed, clNavy);
  }
  large.Add<TOdcLabelFill>(L"With a bevel")->GetBevel().SetMode(bmEdge);
}

}  // namespace

void AddControlPages(TGalleryPages& pages) {
  for (const bool themed : {true, false}) {
    const std::string look = themed ? "-themed" : "-classic";
    pages.push_back({"panels" + look, [themed](TForm& form) { BuildPanels(form, themed); }});
    pages.push_back({"buttons" + look, [themed](TForm& form) { BuildButtons(form, themed); }});
    pages.push_back({"check-boxes" + look, [themed](TForm& form) { BuildCheckBoxes(form, themed); }});
    pages.push_back({"track-bars" + look, [themed](TForm& form) { BuildTrackBars(form, themed); }});
  }
  pages.push_back({"labels", BuildLabels});
}

}  // namespace tamsenvue
