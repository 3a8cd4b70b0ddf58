#include "controls/buttons/CheckBox.h"

#include <array>

#include "controls/base/Common.h"
#include "controls/buttons/ButtonContent.h"
#include "framework/core/Scope.h"
#include "support/drawing/BitmapDrawing.h"
#include "support/drawing/TextAndGlyph.h"
#include "support/system/Themes.h"

namespace tamsenvue {
namespace {

// Each state has an enabled and a disabled image.
constexpr int kImagesPerState = 2;
constexpr std::array<UINT, 3> kClassicStates{DFCS_BUTTONCHECK, DFCS_BUTTONCHECK | DFCS_CHECKED,
                                             DFCS_BUTTON3STATE | DFCS_CHECKED};
constexpr std::array<int, 3> kThemeStates{CBS_UNCHECKEDNORMAL, CBS_CHECKEDNORMAL, CBS_MIXEDNORMAL};

}  // namespace

TOdcCustomCheckBox::TOdcCustomCheckBox(TComponent* owner) : inherited(owner) {
  SetTabStop(true);
}

void TOdcCustomCheckBox::Publish(TPropertyTable<TOdcCustomCheckBox>& table) {
  using T = TOdcCustomCheckBox;
  ExposeWinControlProperties(table);
  table.Expose("TabStop").Default(true);
  table.Expose({"About", "Action", "Alignment", "AutoSize", "Caption", "Color", "CtlXP", "FaceController", "Flat"});
  table.Expose({"Font", "Font3D", "ParentColor", "ParentFont", "ReadOnly", "Transparent", "UseBitmap"});
  table.Expose({"ImageList", "ImageIndex", "ListIndex", "FocusColor", "FocusStyle", "UseFocusColor"});
  table.Expose({"DownGlyph", "GlyphFlat", "GlyphSize", "GlyphTransparent", "GlyphTransparentColor"});
  table.Expose({"OnAfterEnter", "OnAfterExit", "OnChange", "OnMouseEnter", "OnMouseExit"});
  table.Add("AllowGrayed", &T::GetAllowGrayed, &T::SetAllowGrayed).Default(false);
  table.Add("GlyphNumber", &T::GetGlyphNumber, &T::SetGlyphNumber).Default(kStateCount);
  table.Declare("State", &T::GetState, &T::SetState).Default(cbUnchecked);
}

void TOdcCheckBox::Publish(TPropertyTable<TOdcCheckBox>& table) {
  table.Expose({"Checked", "State"});
}

// --- State -----------------------------------------------------------------------------------------------------------

void TOdcCustomCheckBox::SetState(TCheckBoxState value) {
  if (Store(FState, value) && !IsLoading()) {
    DrawGlyph();
    OnChange(this);
  }
}

void TOdcCustomCheckBox::SetChecked(bool value) {
  if (value != GetChecked()) {
    const TLifeGuard keep(this);
    SetState(value ? cbChecked : cbUnchecked);
    Changed();
  }
}

void TOdcCustomCheckBox::Toggle() {
  if (FState == cbUnchecked && FAllowGrayed) {
    SetState(cbGrayed);
  } else {
    SetState(FState == cbChecked ? cbUnchecked : cbChecked);
  }
}

void TOdcCustomCheckBox::Click() {
  const TLifeGuard keep(this);
  if (CanModify()) {
    Toggle();
  }
  if (!IsFreed()) {
    Changed();
    inherited::Click();
  }
}

void TOdcCustomCheckBox::ToggleByKey() {
  if (Focused() && CanModify()) {
    Toggle();
  }
}

void TOdcCustomCheckBox::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR && IsAccel(static_cast<wchar_t>(message.WParam), GetCaption()) && CanFocus()) {
    message.Result = 1;
    SetFocus();
    ToggleByKey();
    return;
  }
  inherited::Dispatch(message);
  if (message.Msg == WM_KEYDOWN && message.WParam == VK_SPACE) {
    ToggleByKey();
  }
}

// --- The glyph -------------------------------------------------------------------------------------------------------

void TOdcCustomCheckBox::SetGlyphNumber(std::uint8_t value) {
  if (Store(FGlyphNumber, std::max<std::uint8_t>(value, 1))) {
    GetIMLChange(nullptr);
  }
}

TOdcCustomCheckBox::TGlyphStrip TOdcCustomCheckBox::CreateGlyph() {
  if (!HasListGlyph()) {
    return CreateStandardGlyph();
  }
  auto images = std::make_unique<TBitmap>();
  GetListImage(*images);
  const int sets = 1 + (GetFlat() ? 1 : 0) + (HasDown() ? 1 : 0);
  const TSize size(images->GetWidth() / (FGlyphNumber * kImagesPerState * sets), images->GetHeight());
  return {std::move(images), size};
}

TOdcCustomCheckBox::TGlyphStrip TOdcCustomCheckBox::CreateStandardGlyph() {
  if (UseXP()) {
    return {nullptr, GetThemeGlyphSize()};
  }
  const TSize size(GetGlyphSize(), GetGlyphSize());
  constexpr int kSetSize = kStateCount * kImagesPerState;
  const int count = kSetSize * (GetFlat() ? 2 : 1);
  auto images = std::make_unique<TBitmap>(count * size.cx, size.cy);
  if (images->GetEmpty()) {
    return {};
  }
  OdcFillSolid(images->GetCanvas(), images->GetBounds(), GetGlyphTransparentColor());
  for (int index = 0; index < count; ++index) {
    TRect image(TPoint(index * size.cx, 0), size);
    const int inSet = index % kSetSize;
    const UINT state = kClassicStates.at(inSet / kImagesPerState) | (inSet % kImagesPerState != 0 ? DFCS_INACTIVE : 0) |
                       (GetGlyphFlat() ? DFCS_FLAT : 0);
    ::DrawFrameControl(images->GetCanvas().GetHandle(), &image, DFC_BUTTON, state);
  }
  return {std::move(images), size};
}

TSize TOdcCustomCheckBox::GetThemeGlyphSize() {
  const TOdcTheme theme(GetWindowHandle(), VSCLASS_BUTTON);
  return theme.GetPartSize(BP_CHECKBOX, CBS_CHECKEDNORMAL).value_or(TSize(GetGlyphSize(), GetGlyphSize()));
}

TCheckBoxState TOdcCustomCheckBox::GetShownState() const {
  return GetControlState().Has(csPaintCopy) ? GetFieldState() : FState;
}

TRect TOdcCustomCheckBox::GetImageRect(const TGlyphStrip& strip) {
  int set = 0;
  if (HasListGlyph() && IsPressed() && HasDown()) {
    set = GetFlat() ? 2 : 1;
  } else if (GetFlat() && !GetMouseAbove() && !Focused()) {
    set = 1;
  }
  const int state = std::min(Ord(GetShownState()), GetNumGlyphs() - 1);
  const int index = (set * GetNumGlyphs() + state) * kImagesPerState + (GetEnabled() ? 0 : 1);
  return {TPoint(index * strip.ImageSize.cx, 0), strip.ImageSize};
}

int TOdcCustomCheckBox::GetThemeState() {
  // The other two states have their variants in the same order.
  int variant = CBS_UNCHECKEDNORMAL;
  if (!GetEnabled()) {
    variant = CBS_UNCHECKEDDISABLED;
  } else if (IsPressed() && (GetMouseAbove() || !GetFlat())) {
    variant = CBS_UNCHECKEDPRESSED;
  } else if (GetFlat() && GetMouseAbove()) {
    variant = CBS_UNCHECKEDHOT;
  }
  return kThemeStates.at(Ord(GetShownState())) + variant - CBS_UNCHECKEDNORMAL;
}

void TOdcCustomCheckBox::PaintGlyph(TCanvas& canvas, const TGlyphStrip& strip) {
  if (FGlyphRect.IsEmpty()) {
    return;
  }
  if (strip.Images == nullptr) {
    DrawThemePart(canvas, {VSCLASS_BUTTON, BP_CHECKBOX, GetThemeState()}, FGlyphRect);
  } else {
    OdcBmpDrawExt(canvas, FGlyphRect, strip.Images->GetCanvas(), GetImageRect(strip),
                  GetGlyphTransparent() ? kDrawTransparent : 0, GetGlyphTransparentColor());
  }
}

void TOdcCustomCheckBox::DrawGlyph() {
  if (IsLoading() || !GetShowing() || !HandleAllocated()) {
    return;
  }
  // The focus rectangle may cross the glyph.
  const bool crossed = Focused() && (GetFocusStyle() == fcGlyph || GetFocusStyle() == fcControl);
  if (crossed || ErasesWithParentBackground()) {
    Redraw();
    return;
  }
  ClearBackground(GetCanvas(), FGlyphRect);
  PaintGlyph(GetCanvas(), CreateGlyph());
}

// Draws the caption and leaves room for the glyph.
TRect TOdcCustomCheckBox::DrawFace(TCanvas& canvas, TSize glyphSize, TOdcDrawTextStyles styles) {
  canvas.GetBrush().SetColor(GetBackColor());
  canvas.GetFont().Assign(&GetFaceFont());
  TOdc3DCaption* effects = GetFaceFont3D();
  TRect bounds = GetClientRect();
  bounds.left = 1;

  const WideString text = GetCaption();
  const TOdcCaptionSource caption{.Text = text,
                                  .Font3D = effects != nullptr ? effects : &GetFont3D(),
                                  .Format = DrawTextBiDiModeFlagsReadingOnly()};
  const TOdcTextGlyphRects rects = OdcDrawTextAndGlyphExt(canvas, bounds, caption, {.Bounds = {TPoint(), glyphSize}},
                                                          GetAlignment(), styles + dtGhostGlyph);
  if (!styles.Has(dtCalculate)) {
    FGlyphRect = rects.Glyph;
  }
  return rects.Focus;
}

TRect TOdcCustomCheckBox::DrawItem(TCanvas& canvas, bool draw) {
  const TGlyphStrip strip = CreateGlyph();
  const TOdcDrawTextStyles styles = OdcTextStylesOf(*this);
  if (!draw) {
    return DrawFace(canvas, strip.ImageSize, styles + dtCalculate);
  }
  TRect focus = DrawFace(canvas, strip.ImageSize, styles + OdcConvertFocusStyle(GetFocusStyle()));
  PaintGlyph(canvas, strip);
  if (GetFocusStyle() == fcControl) {
    focus = GetClientRect();
  }
  const bool hasFrame = GetFocusStyle() == fcText ? !GetCaption().empty() : GetFocusStyle() != fcNone;
  if (Focused() && hasFrame) {
    DrawFocus(canvas, focus);
  }
  return focus;
}

}  // namespace tamsenvue
