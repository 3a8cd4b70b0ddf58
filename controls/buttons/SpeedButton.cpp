#include "controls/buttons/SpeedButton.h"

#include "framework/forms/Screen.h"
#include "framework/streaming/Reader.h"
#include "support/drawing/ButtonFaces.h"
#include "support/drawing/Frames.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{23, 22};
constexpr int kArrowSize = 3;

}  // namespace

TOdcCustomSpeedButton::TOdcCustomSpeedButton(TComponent* owner) : inherited(owner) {
  SetCtlXP(true);
  SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks, csReplicatable});
  SetAllowMouseOver(true);
  SetAllowTransparency(false);
  SetBoundsRect({TPoint(), kDefaultSize});
}

void TOdcCustomSpeedButton::Publish(TPropertyTable<TOdcCustomSpeedButton>& table) {
  using T = TOdcCustomSpeedButton;
  table.Expose("CtlXP").Default(true);
  table.Declare("ButtonStyle", &T::GetButtonStyle, &T::SetStyle).Default(ubsWin40);
}

void TOdcSpeedButton::Publish(TPropertyTable<TOdcSpeedButton>& table) {
  table.Expose({"Align", "ButtonStyle", "AllowAllUp", "GroupIndex", "MultiLine", "Pressed", "DropDownCombo",
                "DropDownComboWidth", "DropDownMenu", "DropDownIndent", "DropDownRight"});
}

void TOdcCustomSpeedButton::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      "Style", [this](TReader& reader) { ReadExtStyle(reader); }, nullptr, false);
}

void TOdcCustomSpeedButton::ReadExtStyle(TReader& reader) {
  TOdcUserButtonStyle style = FButtonStyle;
  bool themed = GetCtlXP();
  OdcButtonReadExtStyle(reader, style, themed);
  SetCtlXP(themed);
  SetStyle(style);
}

void TOdcCustomSpeedButton::SetStyle(TOdcUserButtonStyle value) {
  if (value == FButtonStyle) {
    return;
  }
  SetUnColorMain(OdcHasGrayGlyph(value));
  if (OdcIsSeeThrough(value) || UseXP()) {
    SetTransparent(true);
  } else if (OdcIsSeeThrough(FButtonStyle)) {
    SetTransparent(false);
  }
  FButtonStyle = value;
  GetChange(nullptr);
}

bool TOdcCustomSpeedButton::IsHotOptionsetMode() const {
  return GetState() == bsOptionSet && (FButtonStyle == ubsOffice || FButtonStyle == ubsOfficeTransp || UseXP());
}

bool TOdcCustomSpeedButton::RepaintOnMouse() const {
  return OdcDrawBtnIsFlat(FButtonStyle) || FButtonStyle >= ubsOffice || UseXP();
}

// --- Painting --------------------------------------------------------------------------------------------------------

void TOdcCustomSpeedButton::Paint() {
  if (GetControlState().Has(csCreating) || IsLoading() || !GetVisible()) {
    return;
  }
  PaintBackground();
  if (HasArrowPart()) {
    PaintSplitFaces();
  } else if (IsDesigning()) {
    // Flat faces would be invisible.
    PaintFace(GetClientRect(), bsMouseOver, GetMouseOver(), 0);
  } else {
    PaintFace(GetClientRect(), GetState(), GetMouseOver() || (IsHotOptionsetMode() && IsUnderCursor()), 0);
  }
  PaintContent();
}

TRect TOdcCustomSpeedButton::GetMainRect() const {
  TRect bounds = GetClientRect();
  if (HasArrowPart()) {
    // Wide bevels share a line.
    bounds.right = GetArrowRect().left + (OdcGetButtonBevel(FButtonStyle) > 1 ? 1 : 0);
  }
  return bounds;
}

bool TOdcCustomSpeedButton::IsUnderCursor() const {
  return GetParent()->ControlAtPos(GetParent()->ScreenToClient(TScreen::GetCursorPos()), false) == this;
}

void TOdcCustomSpeedButton::PaintBackground() {
  if (!GetTransparent()) {
    FillControl();
  } else if (CheckOptimized()) {
    BackDrawArea(GetCanvas(), GetClientRect(), {}, 0);
  }
}

void TOdcCustomSpeedButton::PaintFace(TRect bounds, TOdcButtonState state, bool hot, TOdcFaceFlags extraFlags) {
  const TOdcFaceFlags flags =
      kFaceCorners | kFaceStandardFrames | extraFlags | (GetMouseOver() ? kFaceHot : 0) | (UseXP() ? kFaceThemed : 0);
  OdcDrawBtnFaceExt(GetParent(), GetCanvas(), hot, bounds, FButtonStyle, state, flags, GetColor());
}

void TOdcCustomSpeedButton::PaintSplitFaces() {
  // A press on one half does not push the other in.
  const bool isToolButton = OdcIsXPToolButton(FButtonStyle);
  const TOdcButtonState idle = isToolButton ? bsMouseOver : bsUp;
  const TOdcButtonState state = IsDesigning() ? bsMouseOver : GetState();
  const TOdcButtonState mainState = state == bsDropDownOpen ? idle : state;
  const TOdcButtonState arrowState = state == bsDown ? idle : state;
  const TRect arrow = GetArrowRect();
  PaintFace(GetMainRect(), mainState, mainState == bsMouseOver, kFaceSplit);
  PaintFace(arrow, arrowState, arrowState == bsMouseOver, kFaceSplit | kFaceDropDown);

  if (FButtonStyle != ubsCombo && !(UseXP() && isToolButton)) {
    OdcDrawTriangle(GetCanvas(), arrow.left + (arrow.Width() - kArrowSize) / 2, (GetHeight() - kArrowSize) / 2,
                    kArrowSize, clBlack, true, GetEnabled());
  }
}

void TOdcCustomSpeedButton::PaintContent() {
  TRect bounds = GetMainRect();
  bounds.Inflate(-OdcGetButtonBevel(FButtonStyle));
  if (LooksPushed() && !(HasArrowPart() && GetDroppedState())) {
    bounds.Offset(1, 1);
  }
  if (FButtonStyle != ubsCombo) {
    DrawGlyphAndText(GetCanvas(), bounds);
  } else if (!UseXP()) {
    DrawComboArrow(GetCanvas(), bounds, clBlack);
  }
}

}  // namespace tamsenvue
