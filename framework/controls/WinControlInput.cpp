// How a windowed control takes the focus and the keys, and routes the mouse to its windowless children.
#include "framework/controls/DragManager.h"
#include "framework/controls/Menus.h"
#include "framework/controls/MouseState.h"
#include "framework/controls/WinControl.h"
#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/forms/Form.h"
#include "framework/forms/Screen.h"

namespace tamsenvue {
namespace {

// Null when no installed input method has that description.
HKL FindInputMethod(const WideString& name) {
  std::vector<HKL> layouts(::GetKeyboardLayoutList(0, nullptr));
  ::GetKeyboardLayoutList(CountOf(layouts), layouts.data());
  for (HKL layout : layouts) {
    std::array<wchar_t, MAX_PATH> description{};
    if (::ImmGetDescriptionW(layout, description.data(), description.size() - 1) > 0 && name == description.data()) {
      return layout;
    }
  }
  return nullptr;
}

// The DLGC_* flag with which a control keeps a dialog key for itself; 0 for other keys.
LRESULT DialogCodeOf(WPARAM key) {
  if (key == VK_TAB) {
    return DLGC_WANTTAB;
  }
  if (key >= VK_LEFT && key <= VK_DOWN) {
    return DLGC_WANTARROWS;
  }
  return key == VK_RETURN || key == VK_ESCAPE ? DLGC_WANTALLKEYS : 0;
}

}  // namespace

void TWinControl::WndProc(TMessage& message) {
  TrackMouse(message);
  if (message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_MBUTTONDBLCLK) {
    if (IsFreed()) {
      return;
    }
    if (IsControlMouseMsg(message)) {
      // The system makes WM_CONTEXTMENU of it.
      if (message.Msg == WM_RBUTTONUP) {
        DefaultHandler(message);
      }
      return;
    }
  }
  if (message.Msg == WM_SETFOCUS && !FRecreatingAny && !IsDestroying()) {
    if (TCustomForm* form = GetParentForm(*this); form != nullptr && form != this) {
      form->SetFocusedControl(*this);
    }
  }
  inherited::WndProc(message);
}

bool TWinControl::DispatchInput(TMessage& message) {
  switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
      return DoKey(message);
    case WM_MOUSEWHEEL:
      return Perform(CM_MOUSEWHEEL, message.WParam, message.LParam) != 0;
    case WM_SETCURSOR:
      WMSetCursor(message);
      return true;
    case WM_CONTEXTMENU: {
      TControl* child = ControlAtPos(ScreenToClient(message.Point()), false);
      message.Result = child != nullptr ? child->Perform(message.Msg, message.WParam, message.LParam) : 0;
      return message.Result != 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      SwitchInputMethod(message.Msg == WM_SETFOCUS);
      return false;
    case CM_ENTER:
      DoEnter();
      return true;
    case CM_EXIT:
      DoExit();
      return true;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
      Broadcast(message);
      return true;
    default:
      return false;
  }
}

// --- Mouse -----------------------------------------------------------------------------------------------------------

TControl* TWinControl::MouseTarget(TPoint point) const {
  if (FHandle == nullptr || ::GetCapture() != FHandle) {
    return ControlAtPos(point, false);
  }
  TControl* captor = TMouseState::GetCaptor();
  return captor != nullptr && captor->GetParent() == this ? captor : nullptr;
}

bool TWinControl::IsControlMouseMsg(TMessage& message) {
  TControl* target = MouseTarget(message.Point());
  if (target != nullptr) {
    message.Result =
        target->Perform(message.Msg, message.WParam, (message.Point() - target->GetBoundsRect().TopLeft()).ToLParam());
  }
  return target != nullptr;
}

void TWinControl::TrackMouse(const TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEMOVE: {
      TControl* child = MouseTarget(message.Point());
      const bool onChild = child != nullptr && child->GetBoundsRect().Contains(message.Point());
      TMouseState::SetHovered(onChild ? child : GetClientRect().Contains(message.Point()) ? this : nullptr);
      TMouseState::TrackLeave(FHandle, false);
      break;
    }
    case WM_NCMOUSEMOVE:
      TMouseState::SetHovered(this);
      TMouseState::TrackLeave(FHandle, true);
      break;
    case WM_MOUSELEAVE:
    case WM_NCMOUSELEAVE: {
      // From the client area to the frame, or back, is no leaving; the next move says where the mouse is.
      const TControl* hovered = TMouseState::GetHovered();
      const bool ours = hovered == this || (hovered != nullptr && hovered->GetParent() == this &&
                                            dynamic_cast<const TWinControl*>(hovered) == nullptr);
      if (ours && ::WindowFromPoint(TScreen::GetCursorPos()) != FHandle) {
        TMouseState::SetHovered(nullptr);
      }
      break;
    }
    case WM_CAPTURECHANGED:
      if (TControl* captor = TMouseState::GetCaptor();
          captor != nullptr && captor->GetParent() == this && !FRecreatingAny) {
        TMouseState::SetCaptor(nullptr);
        captor->Perform(WM_CANCELMODE);
      }
      break;
    default:
      break;
  }
}

void TWinControl::WMSetCursor(TMessage& message) {
  TCursor cursor = crDefault;
  if (message.WParamAs<HWND>() == FHandle && LOWORD(message.LParam) == HTCLIENT) {
    const TControl* child = ControlAtPos(ScreenToClient(TScreen::GetCursorPos()), false);
    for (const TCursor candidate :
         {GetCursor(), child != nullptr ? child->GetCursor() : crDefault, Screen().GetCursor()}) {
      cursor = candidate != crDefault ? candidate : cursor;
    }
  }
  if (cursor == crDefault) {
    DefaultHandler(message);
  } else {
    ::SetCursor(Screen().GetCursorHandle(cursor));
    message.Result = TRUE;
  }
}

// --- Focus -----------------------------------------------------------------------------------------------------------

bool TWinControl::CanFocus() const {
  const TCustomForm* form = GetParentForm(*this);
  for (const TWinControl* control = this; control != form && form != nullptr; control = control->GetParent()) {
    if (!control->GetVisible() || !control->GetEnabled() || control->IsDestroying()) {
      return false;
    }
  }
  return form != nullptr;
}

bool TWinControl::Focused() const {
  return FHandle != nullptr && ::GetFocus() == FHandle;
}

void TWinControl::SetFocus() {
  TCustomForm* form = GetParentForm(*this);
  if (form == nullptr && FHandle != nullptr) {
    ::SetFocus(FHandle);
  } else if (CanFocus()) {
    const TLifeGuard guard(this);
    form->SetActiveControl(this);
    if (FShowing && !Focused() && form->GetActiveControl() == this) {
      ::SetFocus(GetHandle());
    }
  }
}

void TWinControl::SetTabStop(bool value) {
  if (Store(FTabStop, value) && FHandle != nullptr) {
    ::SetWindowLongW(FHandle, GWL_STYLE,
                     (::GetWindowLongW(FHandle, GWL_STYLE) & ~WS_TABSTOP) | (value ? WS_TABSTOP : 0));
  }
}

int TWinControl::GetTabOrder() const {
  return GetParent() == nullptr
             ? -1
             : static_cast<int>(std::ranges::find(GetParent()->FTabList, this) - GetParent()->FTabList.begin());
}

void TWinControl::SetTabOrder(int value) {
  if (GetComponentState().Has(csReading)) {
    FLoadedTabOrder = value;
  } else if (GetParent() != nullptr) {
    auto& list = GetParent()->FTabList;
    std::erase(list, this);
    list.insert(list.begin() + std::clamp(value, 0, CountOf(list)), this);
  }
}

void TWinControl::AppendTabOrder(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : FTabList) {
    list.push_back(child);
    child->AppendTabOrder(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
  std::vector<TWinControl*> order;
  AppendTabOrder(order);
  if (!forward) {
    std::ranges::reverse(order);
  }
  if (const auto at = std::ranges::find(order, current); at != order.end()) {
    std::ranges::rotate(order, at + 1);
  }
  const auto next = std::ranges::find_if(
      order, [=](auto* control) { return control->CanFocus() && (!checkTabStop || control->FTabStop); });
  return next != order.end() ? *next : nullptr;
}

void TWinControl::DoEnter() {
  OnEnter(this);
}

void TWinControl::DoExit() {
  OnExit(this);
}

void TWinControl::SwitchInputMethod(bool entering) {
  if (!entering) {
    if (FLayoutBeforeFocus != nullptr) {
      ::ActivateKeyboardLayout(std::exchange(FLayoutBeforeFocus, nullptr), 0);
    }
    return;
  }
  if (HKL layout = FImeName.empty() ? nullptr : FindInputMethod(FImeName)) {
    FLayoutBeforeFocus = ::ActivateKeyboardLayout(layout, 0);
  }
  if (FImeMode != imDontCare) {
    ::ImmAssociateContextEx(FHandle, nullptr, FImeMode == imDisable ? 0 : IACE_DEFAULT);
    if (HIMC context = ::ImmGetContext(FHandle)) {
      ::ImmSetOpenStatus(context, FImeMode == imOpen ? TRUE : FALSE);
      ::ImmReleaseContext(FHandle, context);
    }
  }
}

// --- Keys ------------------------------------------------------------------------------------------------------------

bool TWinControl::PreprocessKey(const MSG& msg) {
  const TLifeGuard guard(this);
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE && TDragManager::GetSource() != nullptr) {
    TDragManager::End(false);
    return true;
  }
  return !IsDesigning() && (IsShortCut(msg) || IsDialogKey(msg));
}

bool TWinControl::IsShortCut(const MSG& msg) const {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) {
    return false;
  }
  const TShortCut shortCut{static_cast<WORD>(msg.wParam), KeyDataToShiftState(msg.lParam)};
  for (const TControl* control = this; control != nullptr; control = control->GetParent()) {
    if (TPopupMenu* menu = control->GetPopupMenu(); menu != nullptr && menu->DispatchShortCut(shortCut)) {
      return true;
    }
  }
  return false;
}

bool TWinControl::IsDialogKey(const MSG& msg) {
  TCustomForm* form = GetParentForm(*this);
  const auto wants = [&](LRESULT code) { return (Perform(WM_GETDLGCODE, msg.wParam) & code) != 0; };
  if (form == nullptr) {
    return false;
  }
  if (msg.message == WM_KEYDOWN) {
    const LRESULT code = DialogCodeOf(msg.wParam);
    return code != 0 && !wants(code) && form->Perform(CM_DIALOGKEY, msg.wParam, msg.lParam) != 0;
  }
  const bool mayAccelerate = msg.message == WM_SYSCHAR || (msg.message == WM_CHAR && !wants(DLGC_WANTCHARS));
  return mayAccelerate && form->Perform(CM_DIALOGCHAR, msg.wParam, msg.lParam) != 0;
}

bool TWinControl::DoKey(TMessage& message) {
  const TLifeGuard guard(this);
  if (TWinControl* form = GetParentForm(*this);
      form != nullptr && form != this && GetParentForm(*this)->GetKeyPreview()) {
    form->CallKeyMethod(message);
    if (message.WParam == 0 || IsFreed()) {
      return true;
    }
  }
  CallKeyMethod(message);
  return message.WParam == 0 || IsFreed();
}

void TWinControl::CallKeyMethod(TMessage& message) {
  const TLifeGuard guard(this);
  if (message.Msg == WM_CHAR) {
    auto character = static_cast<wchar_t>(message.WParam);
    KeyPress(character);
    message.WParam = character;
    return;
  }
  auto key = static_cast<WORD>(message.WParam);
  if (message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN) {
    KeyDown(key, KeyDataToShiftState(message.LParam));
  } else {
    KeyUp(key, KeyDataToShiftState(message.LParam));
  }
  message.WParam = key;
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
  OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
  OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(wchar_t& key) {
  OnKeyPress(this, key);
}

}  // namespace tamsenvue
