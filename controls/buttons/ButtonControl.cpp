#include "controls/buttons/ButtonControl.h"

#include "controls/base/Common.h"
#include "framework/core/Scope.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{105, 17};
constexpr int kGlyphSpacing = 4;

}  // namespace

TOdcButtonControl::TOdcButtonControl(TComponent* owner) : inherited(owner) {
  SetControlStyle(GetControlStyle() + csSetCaption + csOpaque - csAcceptsControls - csDoubleClicks);
  SetParentColor(true);
  SetBoundsRect({TPoint(), kDefaultSize});
  FAlignment.SetSpacing(kGlyphSpacing);
  FAlignment.OnChange = ChangeHandler();
  FFont3D.OnChange = ChangeHandler();
}

void TOdcButtonControl::Publish(TPropertyTable<TOdcButtonControl>& table) {
  using T = TOdcButtonControl;
  table.Redeclare("ParentColor").Default(true);
  table.Redeclare("Color").NoDefault();
  table.Declare("Alignment", &T::GetAlignment);
  table.Declare("Checked", &T::GetChecked, &T::SetChecked).Default(false).Stored(&T::IsCheckedStored);
  table.Declare("DownGlyph", &T::GetDownGlyph, &T::SetDownGlyph).Default(false);
  table.Declare("FocusColor", &T::GetFocusColor, &T::SetFocusColor).Default(clGray);
  table.Declare("FocusStyle", &T::GetFocusStyle, &T::SetFocusStyle).Default(fcText);
  table.Declare("Font3D", &T::GetFont3D);
  table.Declare("GlyphFlat", &T::GetGlyphFlat, &T::SetGlyphFlat).Default(false);
  table.Declare("GlyphSize", &T::GetGlyphSize, &T::SetGlyphSize).Default(kGlyphSize);
  table.Declare("GlyphTransparent", &T::GetGlyphTransparent, &T::SetGlyphTransparent).Default(false);
  table.Declare("GlyphTransparentColor", &T::GetGlyphTransparentColor, &T::SetGlyphTransparentColor).Default(clOlive);
  table.Declare("ReadOnly", &T::GetReadOnly, &T::SetReadOnly).Default(false);
  table.Declare("UseBitmap", &T::GetUseBitmap, &T::SetUseBitmap).Default(false);
  table.Declare("UseFocusColor", &T::GetUseFocusColor, &T::SetUseFocusColor).Default(false);
  table.Declare("OnChange", &T::OnChange);
}

void TOdcButtonControl::Loaded() {
  inherited::Loaded();
  CorrectBounds();
}

// --- Settings --------------------------------------------------------------------------------------------------------

void TOdcButtonControl::SetAutoSize(bool value) {
  if (value != GetAutoSize()) {
    inherited::SetAutoSize(value);
    CorrectBounds();
  }
}

void TOdcButtonControl::SetGlyphSize(std::uint8_t value) {
  if (Store(FGlyphSize, value) && IMLEmpty()) {
    GetChange(nullptr);
  }
}

void TOdcButtonControl::SetGlyphFlat(bool value) {
  if (Store(FGlyphFlat, value) && IMLEmpty()) {
    GetChange(nullptr);
  }
}

void TOdcButtonControl::SetDownGlyph(bool value) {
  if (Store(FDownGlyph, value) && !IMLEmpty()) {
    GetChange(nullptr);
  }
}

void TOdcButtonControl::SetGlyphTransparent(bool value) {
  if (Store(FGlyphTransparent, value)) {
    Invalidate();
  }
}

void TOdcButtonControl::SetGlyphTransparentColor(TColor value) {
  if (Store(FGlyphTransparentColor, value)) {
    GetChange(nullptr);
  }
}

void TOdcButtonControl::SetFocusStyle(TOdcGlyphTextFocusStyle value) {
  if (Store(FFocusStyle, value)) {
    FocusLookChanged();
  }
}

void TOdcButtonControl::SetFocusColor(TColor value) {
  if (Store(FFocusColor, value)) {
    FocusLookChanged();
  }
}

void TOdcButtonControl::SetUseFocusColor(bool value) {
  if (Store(FUseFocusColor, value)) {
    FocusLookChanged();
  }
}

void TOdcButtonControl::FocusLookChanged() {
  if (Focused()) {
    GetChange(nullptr);
  }
}

void TOdcButtonControl::GetChange(TObject* /*sender*/) {
  if (IsLoading()) {
    return;
  }
  CorrectBounds();
  if (!FUpdateNow) {
    Redraw();
  }
}

void TOdcButtonControl::CorrectBounds() {
  if (GetAutoSize() && !IsLoading()) {
    // A canvas of its own, since the control may not have a window yet.
    const TBitmap scratch(1, 1);
    SetBoundsRect({GetBoundsRect().TopLeft(), DrawItem(scratch.GetCanvas(), false).Size()});
  }
}

// --- Painting --------------------------------------------------------------------------------------------------------

void TOdcButtonControl::Redraw() {
  if (ErasesWithParentBackground()) {
    Invalidate();
  } else {
    Paint();
  }
}

void TOdcButtonControl::Paint() {
  if (!GetShowing() || !HandleAllocated() || GetClientRect().IsEmpty()) {
    return;
  }
  if (FUseBitmap) {
    const TBitmap buffer(GetWidth(), GetHeight());
    ClearBackground(buffer.GetCanvas(), buffer.GetBounds());
    DrawItem(buffer.GetCanvas(), true);
    GetCanvas().Draw(0, 0, buffer);
  } else {
    FillControl();
    DrawItem(GetCanvas(), true);
  }
}

void TOdcButtonControl::ClearBackground(TCanvas& canvas, const TRect& bounds) {
  if (!CheckOptimized() || !BackDrawArea(canvas, bounds, {}, 0)) {
    OdcFillSolid(canvas, bounds, GetBackColor());
  }
}

void TOdcButtonControl::DrawFocus(TCanvas& canvas, const TRect& bounds) {
  OdcDrawFocus(canvas, bounds, FUseFocusColor ? FFocusColor : clDefault);
}

// --- Input -----------------------------------------------------------------------------------------------------------

void TOdcButtonControl::MouseEnter() {
  inherited::MouseEnter();
  HoverChanged();
}

void TOdcButtonControl::MouseExit() {
  inherited::MouseExit();
  HoverChanged();
}

void TOdcButtonControl::HoverChanged() {
  if (GetFlat() && (UseXP() || !Focused())) {
    DrawGlyph();
  }
}

void TOdcButtonControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (button == mbLeft) {
    SetPressed(true);
  }
}

void TOdcButtonControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  SetPressed(false);
}

void TOdcButtonControl::SetPressed(bool value) {
  if (Store(FPressed, value) && (UseXP() || HasDown())) {
    DrawGlyph();
  }
}

bool TOdcButtonControl::FocusOnClick() {
  if (!IsDesigning() && !Focused() && HandleAllocated()) {
    const TScopedValue noClicks(FClicksDisabled, true);
    ::SetFocus(GetWindowHandle());
    return Focused();
  }
  return true;
}

void TOdcButtonControl::WndProc(TMessage& message) {
  const bool isPress = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK;
  if ((isPress && !FocusOnClick()) || (message.Msg == CN_COMMAND && FClicksDisabled)) {
    return;
  }
  inherited::WndProc(message);
}

void TOdcButtonControl::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Repaint();
      break;
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
      GetChange(nullptr);
      break;
    case CM_TEXTCHANGED:
      DoTxtChange();
      CorrectBounds();
      Invalidate();
      break;
    default:
      break;
  }
}

// --- Actions ---------------------------------------------------------------------------------------------------------

std::unique_ptr<TControlActionLink> TOdcButtonControl::CreateActionLink() {
  return std::make_unique<TOdcButtonActionLink>();
}

void TOdcButtonControl::ActionChange(TObject* sender, bool checkDefaults) {
  inherited::ActionChange(sender, checkDefaults);
  const auto* action = dynamic_cast<TCustomAction*>(sender);
  if (action != nullptr && !(checkDefaults && GetChecked())) {
    SetChecked(action->GetChecked());
  }
}

bool TOdcButtonControl::IsCheckedStored() const {
  return GetActionLink() == nullptr || !GetActionLink()->IsCheckedLinked();
}

void TOdcButtonActionLink::AssignClient(TControl* client) {
  TWinControlActionLink::AssignClient(client);
  FButton = dynamic_cast<TOdcButtonControl*>(client);
}

bool TOdcButtonActionLink::IsCheckedLinked() const {
  return TWinControlActionLink::IsCheckedLinked() && FButton != nullptr &&
         FButton->GetChecked() == GetCustomAction()->GetChecked();
}

void TOdcButtonActionLink::SetChecked(bool value) {
  if (IsCheckedLinked()) {
    const TLifeGuard keep(FButton);
    const TScopedValue noClicks(FButton->FClicksDisabled, true);
    FButton->SetChecked(value);
  }
}

}  // namespace tamsenvue
