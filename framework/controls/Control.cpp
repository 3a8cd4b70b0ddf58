#include "framework/controls/Control.h"

#include "framework/controls/Actions.h"
#include "framework/controls/DragManager.h"
#include "framework/controls/Menus.h"
#include "framework/controls/MouseState.h"
#include "framework/core/Scope.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"

namespace tamsenvue {
namespace {

constexpr UINT kParentMessages[] = {CM_PARENTCOLORCHANGED, CM_PARENTFONTCHANGED, CM_PARENTSHOWHINTCHANGED,
                                    CM_PARENTBIDIMODECHANGED, CM_PARENTCTL3DCHANGED};

}  // namespace

// --- TSizeConstraints ------------------------------------------------------------------------------------------------

void TSizeConstraints::Publish(TPropertyTable<TSizeConstraints>& table) {
  const auto add = [&table](std::string_view name, TSize TSizeConstraints::*limit, LONG SIZE::*side) {
    const auto get = [=](TSizeConstraints& self) { return self.*limit.*side; };
    const auto set = [=](TSizeConstraints& self, LONG value) {
      self.*limit.*side = value;
      self.OnChange(&self);
    };
    table.Add(name, get, set).Default(0).Range(0, INT16_MAX);
  };
  add("MaxHeight", &TSizeConstraints::FMax, &SIZE::cy);
  add("MaxWidth", &TSizeConstraints::FMax, &SIZE::cx);
  add("MinHeight", &TSizeConstraints::FMin, &SIZE::cy);
  add("MinWidth", &TSizeConstraints::FMin, &SIZE::cx);
}

void TSizeConstraints::SetLimits(TSize min, TSize max) {
  FMin = min;
  FMax = max;
  OnChange(this);
}

TSize TSizeConstraints::Apply(TSize size) const {
  const auto limit = [](int value, int min, int max) { return std::max(max > 0 ? std::min(value, max) : value, min); };
  return {limit(size.cx, FMin.cx, FMax.cx), limit(size.cy, FMin.cy, FMax.cy)};
}

void TSizeConstraints::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TSizeConstraints*>(source)) {
    SetLimits(other->FMin, other->FMax);
  } else {
    inherited::Assign(source);
  }
}

// --- Life ------------------------------------------------------------------------------------------------------------

TControl::TControl(TComponent* owner) : TComponent(owner), WindowProc(this, &TControl::WndProc) {
  FConstraints.OnChange = [this](TObject*) { AdjustSize(); };
  FFont.OnChange = [this](TObject*) {
    FParentFont = false;
    Perform(CM_FONTCHANGED);
  };
}

TControl::~TControl() {
  // Only after a failed constructor.
  if (FParent != nullptr) {
    std::erase(FParent->FControls, this);
  }
}

void TControl::Publish(TPropertyTable<TControl>& table) {
  using T = TControl;
  const auto unless = [](bool T::*follows) { return [follows](const T& control) { return !(control.*follows); }; };
  table.Add("Left", &T::GetLeft, &T::SetLeft).Range(INT16_MIN, INT16_MAX);
  table.Add("Top", &T::GetTop, &T::SetTop).Range(INT16_MIN, INT16_MAX);
  table.Add("Width", &T::GetWidth, &T::SetWidth).Range(0, INT16_MAX);
  table.Add("Height", &T::GetHeight, &T::SetHeight).Range(0, INT16_MAX);
  table.Add("Cursor", &T::GetCursor, &T::SetCursor).Default(crDefault);
  table.Add("Hint", &T::GetHint, &T::SetHint);
  table.Add("HelpContext", &T::GetHelpContext, &T::SetHelpContext).Default(0);
  table.Declare("Action", &T::GetAction, &T::SetAction);
  table.Declare("Align", &T::GetAlign, &T::SetAlign).Default(alNone);
  table.Declare("Anchors", &T::GetAnchors, &T::SetAnchors).Default(TAnchors{akLeft, akTop});
  table.Declare("AutoSize", &T::GetAutoSize, &T::SetAutoSize).Default(false);
  table.Declare("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode).Stored(unless(&T::FParentBiDiMode));
  table.Declare("Caption", &T::GetCaption, &T::SetCaption);
  table.Declare("ClientHeight", &T::GetClientHeight, &T::SetClientHeight).Range(0, INT16_MAX).NotStored();
  table.Declare("ClientWidth", &T::GetClientWidth, &T::SetClientWidth).Range(0, INT16_MAX).NotStored();
  table.Declare("Color", &T::GetColor, &T::SetColor).Default(kDefaultColor).Stored(unless(&T::FParentColor));
  table.Declare("Constraints", [](T& control) -> TSizeConstraints& { return control.GetConstraints(); });
  table.Declare("DragCursor", &T::GetDragCursor, &T::SetDragCursor).Default(crDrag);
  table.Declare("DragKind", &T::GetDragKind, &T::SetDragKind).Default(dkDrag);
  table.Declare("DragMode", &T::GetDragMode, &T::SetDragMode).Default(dmManual);
  table.Declare("Enabled", &T::GetEnabled, &T::SetEnabled).Default(true);
  table.Declare("Font", [](T& control) -> TFont& { return control.GetFont(); }).Stored(unless(&T::FParentFont));
  table.Declare("ParentBiDiMode", &T::GetParentBiDiMode, &T::SetParentBiDiMode).Default(true);
  table.Declare("ParentColor", &T::GetParentColor, &T::SetParentColor).Default(true);
  table.Declare("ParentFont", &T::GetParentFont, &T::SetParentFont).Default(true);
  table.Declare("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(true);
  table.Declare("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
  table.Declare("ShowHint", &T::GetShowHint, &T::SetShowHint).Stored(unless(&T::FParentShowHint));
  table.Declare("Text", &T::GetText, &T::SetText);
  table.Declare("Visible", &T::GetVisible, &T::SetVisible).Default(true);
  table.Declare("OnClick", &T::OnClick);
  table.Declare("OnContextPopup", &T::OnContextPopup);
  table.Declare("OnDblClick", &T::OnDblClick);
  table.Declare("OnDragDrop", &T::OnDragDrop);
  table.Declare("OnDragOver", &T::OnDragOver);
  table.Declare("OnEndDock", &T::OnEndDock);
  table.Declare("OnEndDrag", &T::OnEndDrag);
  table.Declare("OnMouseDown", &T::OnMouseDown);
  table.Declare("OnMouseMove", &T::OnMouseMove);
  table.Declare("OnMouseUp", &T::OnMouseUp);
  table.Declare("OnMouseWheel", &T::OnMouseWheel);
  table.Declare("OnMouseWheelDown", &T::OnMouseWheelDown);
  table.Declare("OnMouseWheelUp", &T::OnMouseWheelUp);
  table.Declare("OnResize", &T::OnResize);
  table.Declare("OnStartDock", &T::OnStartDock);
  table.Declare("OnStartDrag", &T::OnStartDrag);
}

void TControl::BeforeDestruction() {
  Destroying();
  TDragManager::Forget(*this);
  SetParent(nullptr);
  TMouseState::Forget(*this);
  FActionLink.reset();
  inherited::BeforeDestruction();
}

void TControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FPopupMenu) {
    FPopupMenu = nullptr;
  } else if (operation == opRemove && component == GetAction()) {
    FActionLink.reset();
  }
}

// Only once its own Parent... properties are read does a control know what to take from its parent.
void TControl::ReadState(TReader& reader) {
  {
    const TScopedValue reading(FReadingState, true);
    inherited::ReadState(reader);
  }
  for (const UINT msg : kParentMessages) {
    Perform(msg);
  }
}

void TControl::Loaded() {
  inherited::Loaded();
  if (FAutoSize) {
    AdjustSize();
  }
}

TComponent* TControl::GetParentComponent() const {
  return FParent;
}

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* control = dynamic_cast<TWinControl*>(parent)) {
    SetParent(control);
  }
}

void TControl::SetName(const std::string& value) {
  const bool follows =
      FControlStyle.Has(csSetCaption) && IsDesigning() && !IsLoading() && GetCaption() == FromUtf8(GetName());
  inherited::SetName(value);
  if (follows) {
    SetCaption(FromUtf8(value));
  }
}

// --- Place -----------------------------------------------------------------------------------------------------------

void TControl::SetParent(TWinControl* value) {
  if (value == FParent) {
    return;
  }
  for (const TControl* ancestor = value; ancestor != nullptr; ancestor = ancestor->FParent) {
    if (ancestor == this) {
      throw EInvalidOperation(L"A control cannot have itself as its parent");
    }
  }
  if (FParent != nullptr) {
    TMouseState::Forget(*this);
    InvalidateArea(FBounds);
    FParent->RemoveControl(*this);
  }
  if (value != nullptr) {
    value->InsertControl(*this);
    UpdateAnchorRule();
    for (const UINT msg : kParentMessages) {
      Perform(msg);
    }
    RequestAlign();
    InvalidateArea(FBounds);
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  TSize size(width, height);
  if (FAutoSize && !IsLoading()) {
    CanAutoSize(size);
    // Growing past the neighbour on its edge would change their order.
    left += FAlign == alRight ? width - size.cx : 0;
    top += FAlign == alBottom ? height - size.cy : 0;
  }
  const TRect oldBounds = FBounds;
  if (!Store(FBounds, TRect({left, top}, FConstraints.Apply(size)))) {
    return;
  }
  if (!FPlacedByParent) {
    UpdateAnchorRule();
  }
  const TLifeGuard guard(this);
  ApplyBounds(oldBounds);
  RequestAlign();
  if (FBounds.Size() != oldBounds.Size() && !IsLoading()) {
    Resize();
  }
}

void TControl::ApplyBounds(const TRect& oldBounds) {
  InvalidateArea(oldBounds);
  InvalidateArea(FBounds);
}

void TControl::UpdateBoundsRect(const TRect& bounds) {
  if (Store(FBounds, bounds)) {
    UpdateAnchorRule();
  }
}

void TControl::UpdateAnchorRule() {
  FAnchorBounds = FBounds;
  FAnchorParentSize = FParent != nullptr ? FParent->GetAnchorSize() : TSize();
}

void TControl::RequestAlign() {
  if (FParent != nullptr) {
    FParent->AlignControl(this);
  }
}

void TControl::Resize() {
  OnResize(this);
}

TPoint TControl::GetClientOrigin() const {
  return FBounds.TopLeft() + (FParent != nullptr ? FParent->GetClientOrigin() : TPoint());
}

void TControl::SetAlign(TAlign value) {
  if (Store(FAlign, value)) {
    UpdateAnchorRule();
    RequestAlign();
  }
}

void TControl::SetAnchors(TAnchors value) {
  if (Store(FAnchors, value)) {
    UpdateAnchorRule();
  }
}

void TControl::SetAutoSize(bool value) {
  if (Store(FAutoSize, value) && value) {
    AdjustSize();
  }
}

void TControl::ChangeScale(int multiplier, int divisor) {
  const auto scale = [=](int value) { return ::MulDiv(value, multiplier, divisor); };
  SetBoundsRect({scale(FBounds.left), scale(FBounds.top), scale(FBounds.right), scale(FBounds.bottom)});
  if (!FParentFont) {
    FFont.SetHeight(scale(FFont.GetHeight()));
  }
}

void TControl::BringToFront() {
  if (FParent != nullptr) {
    std::erase(FParent->FControls, this);
    FParent->FControls.push_back(this);
    InvalidateArea(FBounds);
  }
}

TCustomForm* GetParentForm(const TControl& control) {
  TCustomForm* form = nullptr;
  for (auto* each = const_cast<TControl*>(&control); each != nullptr; each = each->GetParent()) {
    if (auto* found = dynamic_cast<TCustomForm*>(each)) {
      form = found;
    }
  }
  return form;
}

// --- State and look --------------------------------------------------------------------------------------------------

void TControl::SetVisible(bool value) {
  const TLifeGuard guard(this);
  InvalidateArea(value ? TRect() : FBounds);
  if (Store(FVisible, value)) {
    RequestAlign();
    Perform(CM_VISIBLECHANGED, value ? 1 : 0);
  }
}

void TControl::SetEnabled(bool value) {
  if (Store(FEnabled, value)) {
    Perform(CM_ENABLEDCHANGED);
  }
}

void TControl::SetCaption(const WideString& value) {
  if (GetTextValue() != value) {
    const TLifeGuard guard(this);
    SetTextValue(value);
    Perform(CM_TEXTCHANGED);
  }
}

void TControl::SetColor(TColor value) {
  if (Store(FColor, value)) {
    FParentColor = false;
    Perform(CM_COLORCHANGED);
  }
}

void TControl::SetCursor(TCursor value) {
  if (Store(FCursor, value) && TMouseState::GetHovered() == this && Screen().GetCursor() == crDefault) {
    ::SetCursor(Screen().GetCursorHandle(value));
  }
}

void TControl::SetShowHint(bool value) {
  if (Store(FShowHint, value)) {
    FParentShowHint = false;
    Perform(CM_SHOWHINTCHANGED);
  }
}

void TControl::SetBiDiMode(TBiDiMode value) {
  if (Store(FBiDiMode, value)) {
    FParentBiDiMode = false;
    Perform(CM_BIDIMODECHANGED);
  }
}

void TControl::SetPopupMenu(TPopupMenu* value) {
  FPopupMenu = value;
  FreeNotification(value);
}

void TControl::SetParentColor(bool value) {
  if (Store(FParentColor, value) && FParent != nullptr) {
    Perform(CM_PARENTCOLORCHANGED);
  }
}

void TControl::SetParentFont(bool value) {
  if (Store(FParentFont, value) && FParent != nullptr) {
    Perform(CM_PARENTFONTCHANGED);
  }
}

void TControl::SetParentShowHint(bool value) {
  if (Store(FParentShowHint, value) && FParent != nullptr) {
    Perform(CM_PARENTSHOWHINTCHANGED);
  }
}

void TControl::SetParentBiDiMode(bool value) {
  if (Store(FParentBiDiMode, value) && FParent != nullptr) {
    Perform(CM_PARENTBIDIMODECHANGED);
  }
}

// Each setter ends the following, so that is switched on again afterwards.
void TControl::FollowParent(UINT msg) {
  if (FParent == nullptr || FReadingState) {
    return;
  }
  if (msg == CM_PARENTCOLORCHANGED && FParentColor) {
    SetColor(FParent->FColor);
    FParentColor = true;
  } else if (msg == CM_PARENTFONTCHANGED && FParentFont) {
    SetFont(FParent->FFont);
    FParentFont = true;
  } else if (msg == CM_PARENTSHOWHINTCHANGED && FParentShowHint) {
    SetShowHint(FParent->FShowHint);
    FParentShowHint = true;
  } else if (msg == CM_PARENTBIDIMODECHANGED && FParentBiDiMode) {
    SetBiDiMode(FParent->FBiDiMode);
    FParentBiDiMode = true;
  }
}

bool TControl::UseRightToLeftAlignment() const {
  return FBiDiMode == bdRightToLeft && Screen().IsMiddleEast();
}

bool TControl::UseRightToLeftReading() const {
  return FBiDiMode != bdLeftToRight && Screen().IsMiddleEast();
}

bool TControl::UseRightToLeftScrollBar() const {
  return (FBiDiMode == bdRightToLeft || FBiDiMode == bdRightToLeftNoAlign) && Screen().IsMiddleEast();
}

UINT TControl::DrawTextBiDiModeFlags(UINT flags) const {
  if (UseRightToLeftAlignment() && (flags & DT_CENTER) == 0) {
    flags ^= DT_RIGHT;
  }
  return flags | DrawTextBiDiModeFlagsReadingOnly();
}

// --- Painting --------------------------------------------------------------------------------------------------------

void TControl::InvalidateArea(const TRect& bounds) {
  if (FVisible && !bounds.IsEmpty() && FParent != nullptr && FParent->HandleAllocated()) {
    ::InvalidateRect(FParent->GetWindowHandle(), &bounds, TRUE);
  }
}

void TControl::Invalidate() {
  InvalidateArea(FBounds);
}

void TControl::Update() {
  if (FParent != nullptr) {
    FParent->Update();
  }
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

// --- Messages --------------------------------------------------------------------------------------------------------

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam};
  Perform(message);
  return message.Result;
}

void TControl::Perform(TMessage& message) {
  const TLifeGuard guard(this);
  WindowProc(message);
}

void TControl::Dispatch(TMessage& message) {
  if (!DispatchMouse(message) && !DispatchAppearance(message)) {
    inherited::Dispatch(message);
  }
}

bool TControl::DispatchAppearance(TMessage& message) {
  switch (message.Msg) {
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_BIDIMODECHANGED:
      Invalidate();
      return true;
    case CM_PARENTCOLORCHANGED:
    case CM_PARENTFONTCHANGED:
    case CM_PARENTSHOWHINTCHANGED:
    case CM_PARENTBIDIMODECHANGED:
      FollowParent(message.Msg);
      return true;
    case CM_CHANGED:
      if (FParent != nullptr) {
        FParent->Perform(message);
      }
      return true;
    case CM_RELEASE:
      Free();
      return true;
    default:
      return false;
  }
}

void TControl::Changed() {
  Perform(CM_CHANGED, 0, ToLParam(this));
}

// --- Actions ---------------------------------------------------------------------------------------------------------

TBasicAction* TControl::GetAction() const {
  return FActionLink ? FActionLink->GetAction() : nullptr;
}

void TControl::SetAction(TBasicAction* value) {
  FActionLink = value != nullptr ? CreateActionLink() : nullptr;
  if (FActionLink) {
    FActionLink->AssignClient(this);
    FActionLink->SetAction(value);
    FreeNotification(value);
    ActionChange(value, IsLoading());
  }
}

std::unique_ptr<TControlActionLink> TControl::CreateActionLink() {
  return std::make_unique<TControlActionLink>();
}

void TControl::ActionChange(TObject* sender, bool checkDefaults) {
  const auto* action = dynamic_cast<TCustomAction*>(sender);
  if (action == nullptr) {
    return;
  }
  if (!checkDefaults || GetCaption().empty()) {
    SetCaption(action->GetCaption());
  }
  if (!checkDefaults || FHint.empty()) {
    SetHint(action->GetHint());
  }
  SetEnabled(action->GetEnabled() && (!checkDefaults || FEnabled));
  SetVisible(action->GetVisible() && (!checkDefaults || FVisible));
}

void TControl::Click() {
  if (OnClick) {
    OnClick(this);
  } else if (GetAction() != nullptr && !IsDesigning()) {
    GetAction()->Execute();
  }
}

}  // namespace tamsenvue
