// How a control turns mouse messages into clicks, events and drags.
#include "framework/controls/Control.h"
#include "framework/controls/DragManager.h"
#include "framework/controls/Menus.h"
#include "framework/controls/MouseState.h"
#include "framework/forms/Application.h"

namespace tamsenvue {

void TControl::WndProc(TMessage& message) {
  if (message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_MBUTTONDBLCLK) {
    if (IsDesigning() && Perform(CM_DESIGNHITTEST, message.WParam, message.LParam) == 0) {
      return;
    }
    const bool isDouble =
        message.Msg == WM_LBUTTONDBLCLK || message.Msg == WM_RBUTTONDBLCLK || message.Msg == WM_MBUTTONDBLCLK;
    if (isDouble && !FControlStyle.Has(csDoubleClicks)) {
      message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    }
  }
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      Application().HintMouseMessage(this, message);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (FDragMode == dmAutomatic && FDragKind == dkDrag) {
        BeginDrag(true);
        return;
      }
      FControlState.Include(csLButtonDown);
      break;
    case WM_LBUTTONUP:
      FControlState.Exclude(csLButtonDown);
      break;
    default:
      break;
  }
  Dispatch(message);
}

bool TControl::DispatchMouse(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      ButtonDown(message, mbLeft, message.Msg == WM_LBUTTONDBLCLK);
      return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      ButtonDown(message, mbRight, message.Msg == WM_RBUTTONDBLCLK);
      return true;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      ButtonDown(message, mbMiddle, message.Msg == WM_MBUTTONDBLCLK);
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      ButtonUp(message, message.Msg == WM_LBUTTONUP ? mbLeft : message.Msg == WM_RBUTTONUP ? mbRight : mbMiddle);
      return true;
    case WM_MOUSEMOVE:
      DefaultHandler(message);
      MouseMove(KeysToShiftState(message.WParam), message.Point().x, message.Point().y);
      return true;
    case CM_MOUSEWHEEL:
      message.Result = static_cast<LRESULT>(DoMouseWheel(KeysToShiftState(GET_KEYSTATE_WPARAM(message.WParam)),
                                                         GET_WHEEL_DELTA_WPARAM(message.WParam), message.Point()));
      return true;
    case WM_CANCELMODE:
      WMCancelMode(message);
      return true;
    case WM_CONTEXTMENU:
      WMContextMenu(message);
      return true;
    case CM_DRAG:
      CMDrag(message);
      return true;
    default:
      return false;
  }
}

void TControl::ButtonDown(TMessage& message, TMouseButton button, bool isDouble) {
  const TCustomForm* form = GetParentForm(*this);
  if (TWinControl* active = form != nullptr ? form->GetActiveControl() : nullptr; active != nullptr && active != this) {
    active->Perform(CM_CANCELMODE, 0, ToLParam(this));
  }
  DefaultHandler(message);
  if (button == mbLeft && FControlStyle.Has(csCaptureMouse)) {
    SetMouseCapture(true);
  }
  if (button == mbLeft && FControlStyle.Has(csClickEvents)) {
    FControlState.Set(csClicked, !isDouble);
    if (isDouble) {
      DblClick();
    }
  }
  TShiftState shift = KeysToShiftState(message.WParam);
  shift.Set(ssDouble, isDouble);
  if (!IsFreed()) {
    MouseDown(button, shift, message.Point().x, message.Point().y);
  }
}

void TControl::ButtonUp(TMessage& message, TMouseButton button) {
  DefaultHandler(message);
  if (button == mbLeft) {
    const bool clicked = FControlState.Has(csClicked);
    FControlState.Exclude(csClicked);
    if (FControlStyle.Has(csCaptureMouse)) {
      SetMouseCapture(false);
    }
    if (clicked && !IsFreed() && GetClientRect().Contains(message.Point())) {
      Click();
    }
  }
  if (!IsFreed()) {
    MouseUp(button, KeysToShiftState(message.WParam), message.Point().x, message.Point().y);
  }
}

// A press that is cut short ends as a release outside the control.
void TControl::WMCancelMode(TMessage& message) {
  DefaultHandler(message);
  SetMouseCapture(false);
  if (FControlState.Has(csLButtonDown)) {
    Perform(WM_LBUTTONUP, 0, TPoint(-1, -1).ToLParam());
  }
}

void TControl::WMContextMenu(TMessage& message) {
  const bool byKeyboard = message.Point() == TPoint(-1, -1);
  const TPoint position = byKeyboard ? message.Point() : ScreenToClient(message.Point());
  bool handled = false;
  if (!IsDesigning() && (byKeyboard || GetClientRect().Contains(position))) {
    DoContextPopup(position, handled);
    if (TPopupMenu* menu = GetPopupMenu(); menu != nullptr && !handled && !IsFreed()) {
      const TPoint at = ClientToScreen(byKeyboard ? TPoint() : position);
      menu->SetPopupComponent(this);
      menu->Popup(at.x, at.y);
      handled = true;
    }
  }
  message.Result = handled ? 1 : 0;
  if (!handled) {
    DefaultHandler(message);
  }
}

bool TControl::GetMouseCapture() const {
  const auto* windowed = dynamic_cast<const TWinControl*>(this);
  const TWinControl* holder = windowed != nullptr ? windowed : FParent;
  return holder != nullptr && holder->HandleAllocated() && ::GetCapture() == holder->GetWindowHandle() &&
         TMouseState::GetCaptor() == (windowed != nullptr ? nullptr : this);
}

void TControl::SetMouseCapture(bool value) {
  if (value == GetMouseCapture()) {
    return;
  }
  auto* windowed = dynamic_cast<TWinControl*>(this);
  TWinControl* holder = windowed != nullptr ? windowed : FParent;
  if (!value) {
    TMouseState::SetCaptor(nullptr);
    ::ReleaseCapture();
  } else if (holder != nullptr) {
    ::SetCapture(holder->GetHandle());
    TMouseState::SetCaptor(windowed != nullptr ? nullptr : this);
  }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseUp(this, button, shift, x, y);
}

void TControl::DblClick() {
  OnDblClick(this);
}

bool TControl::DoMouseWheel(TShiftState shift, int delta, TPoint position) {
  bool handled = false;
  OnMouseWheel(this, shift, delta, position, handled);
  FWheelRemainder += handled ? 0 : delta;
  while (std::abs(FWheelRemainder) >= WHEEL_DELTA) {
    const bool up = FWheelRemainder > 0;
    FWheelRemainder -= up ? WHEEL_DELTA : -WHEEL_DELTA;
    handled = up ? DoMouseWheelUp(shift, position) : DoMouseWheelDown(shift, position);
  }
  return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift, TPoint position) {
  bool handled = false;
  OnMouseWheelDown(this, shift, position, handled);
  return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, TPoint position) {
  bool handled = false;
  OnMouseWheelUp(this, shift, position, handled);
  return handled;
}

void TControl::DoContextPopup(TPoint position, bool& handled) {
  OnContextPopup(this, position, handled);
}

// --- Dragging --------------------------------------------------------------------------------------------------------

void TControl::BeginDrag(bool immediate, int threshold) {
  FControlState -= {csLButtonDown, csClicked};
  TDragManager::Begin(*this, immediate, threshold);
}

void TControl::EndDrag(bool drop) {
  if (Dragging()) {
    TDragManager::End(drop);
  }
}

bool TControl::Dragging() const {
  return TDragManager::GetSource() == this;
}

void TControl::DoStartDrag(TDragObject*& dragObject) {
  (FDragKind == dkDock ? OnStartDock : OnStartDrag)(this, dragObject);
}

void TControl::DoEndDrag(TObject* target, int x, int y) {
  (FDragKind == dkDock ? OnEndDock : OnEndDrag)(this, target, x, y);
}

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  accept = static_cast<bool>(OnDragOver);
  OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) {
  OnDragDrop(this, source, x, y);
}

void TControl::CMDrag(TMessage& message) {
  const TDragRec& drag = *message.LParamAs<TDragRec>();
  const auto kind = static_cast<TDragMessage>(message.WParam);
  const TPoint point = ScreenToClient(drag.ScreenPos);
  TObject* source = drag.Source;
  if (source->ClassType().InheritsFrom(TDragDockObject::Class())) {
    return;
  }
  if (&source->ClassType() == &TDragControlObject::Class()) {
    source = static_cast<TDragControlObject*>(source)->GetControl();
  }
  if (kind == dmFindTarget) {
    const auto* container = dynamic_cast<TWinControl*>(this);
    TControl* child = container != nullptr ? container->ControlAtPos(point, false) : nullptr;
    message.Result = ToLParam(child != nullptr ? child : this);
  } else if (kind == dmDragDrop) {
    DragDrop(source, point.x, point.y);
  } else if (kind != dmDragCancel) {
    static_assert(Ord(dmDragEnter) == Ord(dsDragEnter) && Ord(dmDragMove) == Ord(dsDragMove));
    bool accept = true;
    DragOver(source, point.x, point.y, static_cast<TDragState>(kind), accept);
    message.Result = accept ? 1 : 0;
  }
}

}  // namespace tamsenvue
