#include "controls/buttons/GraphicButton.h"

#include "controls/base/Common.h"
#include "framework/core/Scope.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "support/drawing/TextAndGlyph.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{25, 25};
constexpr std::uint16_t kHoverCheckInterval = 100;
// A strip with this many pictures has one for the hot state.
constexpr int kGlyphsWithHotLook = Ord(bsMouseOver) + 1;

}  // namespace

TOdcBaseGraphicButton::TOdcBaseGraphicButton(TComponent* owner)
    : inherited(owner),
      TOdcButtonContent(*this, *this, {this, &TOdcBaseGraphicButton::ContentChange}),
      TOdcDropDownClient(*static_cast<TControl*>(this)) {
  SetControlStyle(GetControlStyle() + TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks} - csSetCaption);
  SetBoundsRect({TPoint(), kDefaultSize});
}

void TOdcBaseGraphicButton::Publish(TPropertyTable<TOdcBaseGraphicButton>& table) {
  using T = TOdcBaseGraphicButton;
  DeclareContentProperties(table);
  DeclareRepeatProperties(table);
  DeclareDropDownProperties(table);
  table.Expose({"Action", "Anchors", "BiDiMode", "Caption", "Color", "Constraints", "DragKind", "Enabled", "Font"});
  table.Expose({"ParentBiDiMode", "ParentColor", "ParentFont", "ParentShowHint", "ShowHint", "Visible"});
  table.Expose({"ButtonLayout", "FontFX", "ImageList", "ImageIndex", "ListIndex", "Glyph", "NumGlyphs", "UseCaption"});
  table.Expose({"RepeatedClick", "RepeatingDelay", "RepeatingInterval", "UseGlobalTimer"});
  table.Expose({"OnClick", "OnDblClick", "OnDropDown", "OnEndDock", "OnMouseDown", "OnMouseEnter", "OnMouseExit",
                "OnMouseMove", "OnMouseUp", "OnStartDock"});
  table.Add("EnterColor", &T::GetEnterColor, &T::SetEnterColor).Default(clCaptionText);
  table.Add("EnterColorChange", &T::GetEnterColorChange, &T::SetEnterColorChange).Default(false);
  table.Add("HideHint", &T::GetHideHint, &T::SetHideHint).Default(true);
  table.Declare("AllowAllUp", &T::GetAllowAllUp, &T::SetAllowAllUp).Default(false);
  table.Declare("AllowMouseOver", &T::GetAllowMouseOver, &T::SetAllowMouseOver);
  table.Declare("AllowTransparency", &T::GetAllowTransparency, &T::SetAllowTransparency).Default(true);
  table.Declare("DropDownCombo", &T::GetDropDownCombo, &T::SetDropDownCombo).Default(false);
  table.Declare("DropDownComboWidth", &T::GetDropDownComboWidth, &T::SetDropDownComboWidth).Default(kArrowPartWidth);
  table.Declare("GroupIndex", &T::GetGroupIndex, &T::SetGroupIndex).Default(0);
  table.Declare("Pressed", &T::GetPressed, &T::SetPressed).Default(false);
  table.Declare("Transparent", &T::GetTransparent, &T::SetTransparent).Default(false);
}

void TOdcBaseGraphicButton::BeforeDestruction() {
  FHoverTimer.reset();
  EndRepeatedClick();
  inherited::BeforeDestruction();
}

void TOdcBaseGraphicButton::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove) {
    ForgetDropDownMenu(component);
  }
}

void TOdcBaseGraphicButton::ActionChange(TObject* sender, bool checkDefaults) {
  inherited::ActionChange(sender, checkDefaults);
  if (ActionChangeable()) {
    TakeActionGlyph(sender);
  }
}

void TOdcBaseGraphicButton::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CM_BUTTONPRESSED:
      CMButtonPressed(message);
      break;
    case CM_DIALOGCHAR:
      if (AnswersTo(static_cast<wchar_t>(message.WParam))) {
        message.Result = 1;
        AcceleratorPressed();
      }
      break;
    case CM_ENABLEDCHANGED:
      ShowState(GetRestingState());
      break;
    case CM_FONTCHANGED:
      FontChange(&GetFont());
      break;
    case CM_TEXTCHANGED:
      Invalidate();
      break;
    case WM_LBUTTONDBLCLK:
      if (FPressed && !IsFreed() && !GetControlStyle().Has(csClickEvents)) {
        DblClick();
      }
      break;
    default:
      break;
  }
}

// --- Look ------------------------------------------------------------------------------------------------------------

void TOdcBaseGraphicButton::SetTransparent(bool value) {
  if (Store(FTransparent, value)) {
    OdcSetOpaque(*this, !value);
    Invalidate();
  }
}

void TOdcBaseGraphicButton::SetEnterColor(TColor value) {
  if (Store(FEnterColor, value)) {
    GetChange(nullptr);
  }
}

void TOdcBaseGraphicButton::SetEnterColorChange(bool value) {
  if (Store(FEnterColorChange, value)) {
    GetChange(nullptr);
  }
}

void TOdcBaseGraphicButton::ContentChange(TObject* sender) {
  if (sender == &GetFontFX()) {
    FontChange(sender);
  } else {
    GetChange(sender);
  }
}

void TOdcBaseGraphicButton::FontChange(TObject* sender) {
  if (!IsLoading()) {
    OdcReconcileRotation(GetFont(), GetFontFX(), sender);
    GetChange(sender);
  }
}

void TOdcBaseGraphicButton::DrawGlyphAndText(TCanvas& canvas, const TRect& bounds) {
  canvas.GetFont().Assign(&GetFont());
  if (FState >= bsMouseOver && FState <= bsDropDownOpen && FAllowMouseOver && FEnterColorChange) {
    canvas.GetFont().SetColor(FEnterColor);
  }
  DrawContent(canvas, bounds, FState, DrawTextBiDiModeFlagsReadingOnly());
}

TRect TOdcBaseGraphicButton::GetNeededSizeRect() {
  // A canvas of its own, since the button may not have a parent yet.
  const TBitmap scratch(1, 1);
  scratch.GetCanvas().GetFont().Assign(&GetFont());
  const WideString caption = GetShownCaption();
  return OdcDrawTextAndGlyphExt(scratch.GetCanvas(), GetClientRect(), {caption, &GetFontFX(), GetMultiLine()},
                                {.Bounds = GetGlyph().GetBounds()}, GetButtonLayout(), {dtCalculate, dtGhostGlyph})
      .Block;
}

// --- State -----------------------------------------------------------------------------------------------------------

bool TOdcBaseGraphicButton::IsInInactiveMdiForm() const {
  const auto* form = dynamic_cast<const TCustomForm*>(GetOwner());
  return form != nullptr && (form->GetFormStyle() == fsMDIChild || form->GetFormStyle() == fsMDIForm) &&
         !Application().GetActive();
}

bool TOdcBaseGraphicButton::NeedsRepaint(TOdcButtonState state) const {
  const auto betweenHotAnd = [&](TOdcButtonState other) {
    return (FState == bsMouseOver && state == other) || (FState == other && state == bsMouseOver);
  };
  if (GetNumGlyphs() >= kGlyphsWithHotLook) {
    return true;
  }
  if (betweenHotAnd(bsUp)) {
    return GetUnColorMain() || RepaintOnMouse() || (FAllowMouseOver && FEnterColorChange) || RepaintsOnEveryChange() ||
           ShapeButtonColorChange();
  }
  return !betweenHotAnd(bsOptionSet);
}

void TOdcBaseGraphicButton::StateChange(TOdcButtonState state, bool force) {
  if (!IsInInactiveMdiForm()) {
    EnterState(state, force);
  }
}

void TOdcBaseGraphicButton::EnterState(TOdcButtonState state, bool force) {
  if ((state == FState && !force) || IsFreed()) {
    return;
  }
  const bool repaint = NeedsRepaint(state);
  FState = state;
  if (repaint) {
    Redraw();
  }
  UpdateHoverTimer();
}

void TOdcBaseGraphicButton::Redraw() {
  if (FTransparent && !CheckOptimized()) {
    Invalidate();
  } else {
    PaintNow();
  }
}

void TOdcBaseGraphicButton::UpdateHoverTimer() {
  if (FState != bsMouseOver) {
    FHoverTimer.reset();
  } else if (FAllowMouseOver && !FPressed && FHoverTimer == nullptr) {
    FHoverTimer = MakeOwned<TOdcTimer>(kHoverCheckInterval, TNotifyEvent(this, &TOdcBaseGraphicButton::VerifyMouseOver),
                                       true, GetUseGlobalTimer());
  }
}

// For the changes that the mouse has no part in.
void TOdcBaseGraphicButton::ShowState(TOdcButtonState state) {
  FState = state;
  UpdateHoverTimer();
  Invalidate();
}

TOdcButtonState TOdcBaseGraphicButton::GetRestingState() const {
  if (GetEnabled()) {
    return FPressed ? bsOptionSet : bsUp;
  }
  return FPressed ? bsDisabledDown : bsDisabledUp;
}

// --- Groups ----------------------------------------------------------------------------------------------------------

void TOdcBaseGraphicButton::SetGroupIndex(int value) {
  if (!Store(FGroupIndex, value)) {
    return;
  }
  // A button outside a group is never down, and nothing else could release it.
  if (FGroupIndex == 0 && std::exchange(FPressed, false)) {
    ShowState(GetRestingState());
  }
  InformOptionSet();
}

void TOdcBaseGraphicButton::SetAllowAllUp(bool value) {
  if (Store(FAllowAllUp, value)) {
    InformOptionSet();
  }
}

void TOdcBaseGraphicButton::SetPressed(bool value) {
  const bool pressed = value && FGroupIndex != 0;
  if (pressed == FPressed || (FPressed && !FAllowAllUp)) {
    return;
  }
  FPressed = pressed;
  ShowState(GetRestingState());
  if (pressed) {
    InformOptionSet();
  }
}

void TOdcBaseGraphicButton::InformOptionSet() {
  if (FGroupIndex != 0 && GetParent() != nullptr) {
    TMessage message{CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex), ToLParam<TControl>(this)};
    GetParent()->Broadcast(message);
  }
}

void TOdcBaseGraphicButton::CMButtonPressed(const TMessage& message) {
  const auto* sender = dynamic_cast<TOdcBaseGraphicButton*>(message.LParamAs<TControl>());
  if (static_cast<int>(message.WParam) != FGroupIndex || sender == nullptr || sender == this) {
    return;
  }
  if (sender->FPressed && FPressed) {
    FPressed = false;
    ShowState(FState == bsMouseOver && IsHotState() ? bsMouseOver : GetRestingState());
  }
  FAllowAllUp = sender->FAllowAllUp;
}

// --- The drop-down menu and the accelerator --------------------------------------------------------------------------

void TOdcBaseGraphicButton::SetDropDownCombo(bool value) {
  if (!Store(FDropDownCombo, value)) {
    return;
  }
  if (!IsLoading()) {
    SetWidth(GetWidth() + (value ? FDropDownComboWidth : -FDropDownComboWidth));
  }
  GetChange(nullptr);
}

void TOdcBaseGraphicButton::SetDropDownComboWidth(int value) {
  const int before = std::exchange(FDropDownComboWidth, value);
  if (value == before) {
    return;
  }
  if (FDropDownCombo && !IsLoading()) {
    SetWidth(GetWidth() - before + value);
  }
  GetChange(nullptr);
}

TRect TOdcBaseGraphicButton::GetArrowRect() const {
  TRect arrow = GetClientRect();
  arrow.left = arrow.right - FDropDownComboWidth;
  return arrow;
}

void TOdcBaseGraphicButton::DropDown() {
  if (GetDropDownMenu() == nullptr || FState == bsDropDownOpen) {
    return;
  }
  const TLifeGuard keep(this);
  StateChange(bsDropDownOpen);
  const TScopeExit closed([this] { StateChange(GetEnabled() ? bsMouseOver : GetRestingState()); });
  PopupDropDownMenu(nullptr);
}

bool TOdcBaseGraphicButton::AnswersTo(wchar_t accelerator) const {
  const TWinControl* parent = GetParent();
  return IsAccel(accelerator, GetCaption()) && GetEnabled() && GetVisible() && parent != nullptr &&
         parent->GetEnabled() && parent->GetShowing();
}

void TOdcBaseGraphicButton::AcceleratorPressed() {
  if (FState == bsDropDownOpen) {
    StateChange(bsMouseOver);
  } else if (GetDropDownMenu() != nullptr) {
    DropDown();
  } else if (FGroupIndex == 0) {
    Click();
  } else if (!FPressed || FAllowAllUp) {
    SetPressed(!FPressed);
    if (FPressed && FAllowMouseOver) {
      Click();
    }
  }
}

// --- The mouse -------------------------------------------------------------------------------------------------------

bool TOdcBaseGraphicButton::VerifyTransparency(int x, int y) {
  return x >= 0 && x <= GetWidth() && y >= 0 && y <= GetHeight();
}

// The row just below the button counts as inside.
bool TOdcBaseGraphicButton::Contains(TPoint point) {
  return FAllowTransparency ? VerifyTransparency(point.x, point.y)
                            : TRect(0, 0, GetClientWidth(), GetClientHeight() + 1).Contains(point);
}

// A hidden button is under no cursor, and no leave message says so.
bool TOdcBaseGraphicButton::CursorIsInside() {
  const TWinControl* parent = GetParent();
  return GetVisible() && parent != nullptr && parent->GetShowing() && parent->HandleAllocated() &&
         Contains(ScreenToClient(TScreen::GetCursorPos()));
}

void TOdcBaseGraphicButton::VerifyMouseOver(TObject* /*sender*/) {
  if (GetEnabled() && !FPressed && !CursorIsInside()) {
    StateChange(bsUp);
  }
}

void TOdcBaseGraphicButton::MouseEnter() {
  // The hot state of a shaped button comes from MouseMove.
  if (FAllowTransparency) {
    return;
  }
  inherited::MouseEnter();
  if (!FAllowMouseOver || !GetEnabled()) {
    return;
  }
  if (FState == bsUp) {
    StateChange(bsMouseOver);
  } else if (FState == bsOptionSet && IsHotOptionsetMode()) {
    StateChange(bsOptionSet, true);
  }
}

void TOdcBaseGraphicButton::MouseExit() {
  inherited::MouseExit();
  if (FState == bsMouseOver) {
    StateChange(GetRestingState());
  } else if (FState == bsOptionSet && IsHotOptionsetMode()) {
    StateChange(bsOptionSet, true);
  }
  if (FHideHint) {
    Application().HideHint();
  }
}

void TOdcBaseGraphicButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (IsFreed() || !GetEnabled() || button != mbLeft || (FAllowTransparency && !VerifyTransparency(x, y))) {
    return;
  }
  if (FState == bsDropDownOpen) {
    StateChange(bsMouseOver);
  } else if (GetDropDownMenu() != nullptr && (!FDropDownCombo || GetArrowRect().Contains({x, y}))) {
    DropDown();
  } else {
    BeginPress();
  }
}

void TOdcBaseGraphicButton::BeginPress() {
  FMouseIsDown = true;
  if (FPressed) {
    StateChange(bsOptionSet);
    return;
  }
  StateChange(bsDown);
  if (!GetRepeatedClick()) {
    return;
  }
  DoRepeatedClick();
  if (HoldsMouse()) {
    BeginRepeatedClick({this, &TOdcBaseGraphicButton::ExecuteRepeatedClick});
  } else {
    AbandonPress();
  }
}

// A click that opens a window takes the mouse away, and the release never arrives.
bool TOdcBaseGraphicButton::HoldsMouse() const {
  return FMouseIsDown && !IsFreed() && GetMouseCapture();
}

void TOdcBaseGraphicButton::AbandonPress() {
  FMouseIsDown = false;
  EndRepeatedClick();
  StateChange(GetRestingState());
}

void TOdcBaseGraphicButton::ExecuteRepeatedClick(TObject* /*sender*/) {
  const TLifeGuard keep(this);
  if (!HoldsMouse()) {
    AbandonPress();
  } else if (FState == bsDown) {
    DoRepeatedClick();
  }
}

void TOdcBaseGraphicButton::DoRepeatedClick() {
  EndRepeatingDelay();
  Click();
}

TOdcButtonState TOdcBaseGraphicButton::GetStateUnderMouse(bool inside) const {
  if (FMouseIsDown) {
    return inside && !FPressed ? bsDown : GetRestingState();
  }
  if (!FAllowTransparency) {
    return FState;
  }
  return inside && FAllowMouseOver && !FPressed ? bsMouseOver : GetRestingState();
}

void TOdcBaseGraphicButton::MouseMove(TShiftState shift, int x, int y) {
  if (FState == bsDropDownOpen) {
    return;
  }
  inherited::MouseMove(shift, x, y);
  if (IsFreed() || !GetEnabled()) {
    return;
  }
  // Unlike a release, a move also counts the column just right of the button.
  const bool inside = FAllowTransparency ? VerifyTransparency(x, y) : TOdcBaseGraphicButton::VerifyTransparency(x, y);
  StateChange(GetStateUnderMouse(inside));
  if (inside && FState != bsMouseOver) {
    inherited::MouseEnter();
    if (FState == bsUp && FAllowMouseOver) {
      StateChange(bsMouseOver);
    }
  }
}

void TOdcBaseGraphicButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (FState == bsDropDownOpen) {
    return;
  }
  inherited::MouseUp(button, shift, x, y);
  if (IsFreed() || !std::exchange(FMouseIsDown, false)) {
    return;
  }
  EndRepeatedClick();
  if (GetEnabled() && Contains({x, y})) {
    ReleasedInside();
  } else {
    StateChange(GetRestingState());
  }
}

void TOdcBaseGraphicButton::ReleasedInside() {
  const bool inGroup = FGroupIndex != 0;
  if (inGroup) {
    if (FPressed && !FAllowAllUp) {
      return;
    }
    SetPressed(!FPressed);
  } else if (GetNumGlyphs() < kGlyphsWithHotLook && !GetUnColorMain()) {
    // A glyph with a hot look stays down while the click is handled.
    StateChange(FAllowMouseOver ? bsMouseOver : bsUp);
  }
  if (!GetRepeatedClick()) {
    Click();
  }
  if (!IsFreed() && (FAllowMouseOver || !inGroup) && (GetNumGlyphs() >= kGlyphsWithHotLook || IsHotState())) {
    SettleAfterClick();
  }
}

// The handler may have changed the button, and may have taken long enough for the mouse to leave.
void TOdcBaseGraphicButton::SettleAfterClick() {
  const bool hot = GetRestingState() == bsUp && CursorIsInside() && !IsInInactiveMdiForm();
  EnterState(hot ? bsMouseOver : GetRestingState(), false);
}

}  // namespace tamsenvue
