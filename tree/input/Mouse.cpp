#include "tree/input/Mouse.h"

#include <algorithm>
#include <cstdlib>

#include "framework/controls/Menus.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/exchange/DragSource.h"
#include "tree/input/AutoScroller.h"
#include "tree/input/CheckPress.h"
#include "tree/input/Editor.h"
#include "tree/input/MousePress.h"
#include "tree/input/RubberBand.h"
#include "tree/input/WheelPanner.h"
#include "tree/model/NodeSelection.h"

namespace tamsenvue {

bool TTreeMouse::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      EnterState(tsLeftButtonDown);
      FTree.DispatchInherited(message);
      FInputHooks.HandleMouseDown(message, HitTest(message));
      return true;
    case WM_LBUTTONUP:
      LeaveState(tsLeftButtonDown);
      FInputHooks.HandleMouseUp(message, HitTest(message));
      return false;
    case WM_LBUTTONDBLCLK:
      WMButtonDblClk(message, tsLeftDblClick, true);
      return true;
    case WM_MBUTTONDOWN:
      WMMButtonDown(message);
      return true;
    case WM_MBUTTONUP:
      WMMButtonUp(message);
      return true;
    case WM_MBUTTONDBLCLK:
      WMButtonDblClk(message, tsMiddleDblClick, FTree.HasOption(toMiddleClickSelect));
      return true;
    case WM_RBUTTONDOWN:
      WMRButtonDown(message);
      return true;
    case WM_RBUTTONUP:
      WMRButtonUp(message);
      return true;
    case WM_RBUTTONDBLCLK:
      WMButtonDblClk(message, tsRightDblClick, FTree.HasOption(toRightClickSelect));
      return true;
    case WM_CONTEXTMENU:
      FEditor.Disarm();
      DropPendingOnMenu();
      return FTree.HasState(tsPopupMenuShown);
    default:
      return false;
  }
}

bool TTreeMouse::IsButtonDown() const {
  return FTree.GetTreeStates().HasAny(kButtonStates);
}

bool TTreeMouse::IsButtonDown(TMouseButton button) const {
  switch (button) {
    case mbLeft:
      return FTree.HasState(tsLeftButtonDown);
    case mbMiddle:
      return FTree.HasState(tsMiddleButtonDown);
    default:
      return FTree.HasState(tsRightButtonDown);
  }
}

void TTreeMouse::ForgetButtons() {
  ChangeStates({}, kButtonStates);
}

THitInfo TTreeMouse::HitTest(const TMessage& message) const {
  THitInfo hit;
  FTree.GetHitTestInfoAt(message.Point().x, message.Point().y, true, hit);
  return hit;
}

bool TTreeMouse::IsHeaderBusy() const {
  return !FTree.GetHeader().GetStates().IsEmpty();
}

void TTreeMouse::WMButtonDblClk(TMessage& message, TTreeState state, bool selects) {
  const auto doubleClick = StateScope(state);
  FTree.DispatchInherited(message);
  if (selects) {
    FInputHooks.HandleMouseDblClick(message, HitTest(message));
  }
}

void TTreeMouse::WMMButtonDown(TMessage& message) {
  EnterState(tsMiddleButtonDown);
  if (IsHeaderBusy()) {
    return;
  }
  FTree.DispatchInherited(message);
  if (FTree.HasOption(toWheelPanning) && !FPanner.IsActive() && FPanner.CanPan()) {
    FLastClickPos = message.Point();
    FInputHooks.StartWheelPanning(FLastClickPos);
    return;
  }
  FInputHooks.StopWheelPanning();
  if (FTree.HasOption(toMiddleClickSelect)) {
    FInputHooks.HandleMouseDown(message, HitTest(message));
  }
}

void TTreeMouse::WMMButtonUp(TMessage& message) {
  LeaveState(tsMiddleButtonDown);
  if (FPanner.IsActive()) {
    FPanner.ReleaseButton();
  } else if (!IsHeaderBusy()) {
    FTree.DispatchInherited(message);
    if (FTree.HasOption(toMiddleClickSelect)) {
      FInputHooks.HandleMouseUp(message, HitTest(message));
    }
  }
}

void TTreeMouse::WMRButtonDown(TMessage& message) {
  EnterState(tsRightButtonDown);
  if (IsHeaderBusy()) {
    return;
  }
  FTree.DispatchInherited(message);
  if (FTree.HasOption(toRightClickSelect)) {
    FInputHooks.HandleMouseDown(message, HitTest(message));
  }
}

void TTreeMouse::WMRButtonUp(TMessage& message) {
  ChangeStates({}, {tsRightButtonDown, tsPopupMenuShown});
  if (IsHeaderBusy()) {
    return;
  }
  Application().CancelHint();
  if (FTree.GetPopupMenu() != nullptr) {
    FRubberBand.Stop();
  }
  FTree.DispatchInherited(message);
  const THitInfo hit = HitTest(message);
  const TNodeWatch node(FStore, hit.HitNode);
  if (FTree.HasOption(toRightClickSelect)) {
    FInputHooks.HandleMouseUp(message, hit);
  }
  if (FTree.GetPopupMenu() == nullptr) {
    FInputHooks.DoPopupMenu(node.Get(), hit.HitColumn, message.Point());
  }
}

// --- Press, release and move -----------------------------------------------------------------------------------------

void TTreeMouse::Press(const TMessage& message, const THitInfo& hit) {
  if (FPanner.IsActive()) {
    FInputHooks.StopWheelPanning();
  } else {
    TMousePress(FTree, FModelHooks, FInputHooks, FExchangeHooks,
                {FStore, *this, FEditor, FCheckPress, FRubberBand, FAutoScroller, FSelection}, message, hit)
        .Run();
  }
}

void TTreeMouse::Release(const TMessage& message, const THitInfo& hit) {
  const TNodeWatch node(FStore, hit.HitNode);
  const auto rowNode = [&] { return hit.HitPositions.Has(hiOnItem) ? node.Get() : nullptr; };
  ::ReleaseCapture();
  if (FDragSource.IsFrameworkDragPending()) {
    return;
  }
  SettleSelection(node);
  DropPendingOnRelease();
  FAutoScroller.Stop();
  FCheckPress.Release(TCheckPress::TBy::Mouse, rowNode());

  if (hit.HitColumn > NoColumn && hit.HitColumn == FTree.GetHeader().GetColumns().GetMarks().ClickIndex) {
    FInputHooks.DoColumnClick(hit.HitColumn, KeysToShiftState(message.WParam));
  }
  if (FEditor.IsPending()) {
    FEditor.ArmFor(rowNode());
  }
}

void TTreeMouse::SettleSelection(const TNodeWatch& hitNode) {
  if (FTree.IsMouseSelecting()) {
    FSelection.DropDeferredToggle();
    FRubberBand.Stop();
  }
  if (FSelection.IsClearDeferred()) {
    const bool keepsFocused = FTree.GetSelected(FTree.GetFocusedNode());
    FTree.ClearSelection();
    if (keepsFocused && FTree.GetFocusedNode() != nullptr) {
      FModelHooks.AddToSelection(FTree.GetFocusedNode());
    }
  }
  if (TTreeNode* node = hitNode.Get();
      FSelection.IsToggleDeferred() && node != nullptr && node == FTree.GetFocusedNode()) {
    FTree.InvalidateNode(node);
    if (node->Has(vsSelected)) {
      FModelHooks.RemoveFromSelection(node);
    } else {
      FModelHooks.AddToSelection(node);
    }
  }
}

void TTreeMouse::DropPendingOnMenu() {
  TTreeStateChange change;
  FSelection.DropDeferredClear(change);
  FDragSource.CancelPending(change);
  ChangeStates(change);
}

void TTreeMouse::DropPendingOnRelease() {
  TTreeStateChange change;
  FSelection.DropDeferred(change);
  FDragSource.Forget(change);
  ChangeStates(change);
}

void TTreeMouse::DoubleClick(const TMessage& message, const THitInfo& hit) {
  const TNodeWatch node(FStore, hit.HitNode);
  if (!FEditor.YieldToMouse()) {
    return;
  }
  if (hit.HitColumn == FTree.GetHeader().GetColumns().GetMarks().ClickIndex) {
    FInputHooks.DoColumnDblClick(hit.HitColumn, KeysToShiftState(message.WParam));
  }
  if (node.IsGone()) {
    return;
  }
  const bool onNode =
      hit.HitPositions.HasAny({hiOnItemLabel, hiOnNormalIcon, hiOnStateIcon}) || FTree.HasOption(toFullRowSelect);
  if (hit.HitPositions.Has(hiOnItemCheckbox)) {
    FCheckPress.Press(node.Get(), TCheckPress::TBy::Mouse);
  } else if (hit.HitPositions.Has(hiOnItemButton) || (onNode && FTree.HasOption(toToggleOnDblClick))) {
    FTree.ToggleNode(node.Get());
  }
}

bool TTreeMouse::HasMoved(TPoint point, int threshold) const {
  const TPoint moved = point - FLastClickPos;
  return std::max(std::abs(moved.x), std::abs(moved.y)) >= threshold;
}

bool TTreeMouse::Move(TShiftState shift, TPoint point) {
  if (FTree.IsMouseSelecting() && !shift.HasAny({ssLeft, ssMiddle, ssRight})) {
    // The release went to another window, such as a dialog that a handler opened.
    FRubberBand.Stop();
    FTree.SetMouseCapture(false);
  }
  if (FRubberBand.IsPending()) {
    FRubberBand.MovePending(point);
    return false;
  }
  if (FPanner.IsUndecided() && HasMoved(point, TScreen::GetDragThreshold())) {
    FPanner.TakeForDrag();
  }
  if (FDragSource.IsPending() && HasMoved(point, FTree.GetDragThreshold())) {
    FExchangeHooks.DoDragging(FLastClickPos);
    return false;
  }
  if (FInputHooks.CanAutoScroll()) {
    FInputHooks.DoAutoScroll(point.x, point.y);
  }
  if (FPanner.IsActive()) {
    FInputHooks.AdjustPanningCursor(point.x, point.y);
  }
  if (!FTree.IsMouseSelecting()) {
    FInputHooks.HandleHotTrack(point.x, point.y);
    return true;
  }
  if (!FAutoScroller.IsScrolling()) {
    FRubberBand.Follow(point);
  }
  return false;
}

// --- Popup menus -----------------------------------------------------------------------------------------------------

TPopupMenu* TTreeMouse::FindPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) {
  TPopupMenu* menu = nullptr;
  bool askParent = true;
  do {
    const TNodeWatch asked(FStore, node);
    FTree.OnGetPopupMenu(&FTree, node, node != nullptr ? column : NoColumn, position, askParent, menu);
    node = asked.IsGone() ? nullptr : FTree.GetNodeParent(node);
  } while (node != nullptr && menu == nullptr && askParent);
  return menu;
}

void TTreeMouse::ShowPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) {
  if (TPopupMenu* menu = FInputHooks.DoGetPopupMenu(node, column, position)) {
    EnterState(tsPopupMenuShown);
    FEditor.Disarm();
    const TPoint place = FTree.ClientToScreen(position);
    menu->SetPopupComponent(&FTree);
    menu->Popup(place.x, place.y);
  }
}

}  // namespace tamsenvue
