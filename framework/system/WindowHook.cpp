#include "framework/system/WindowHook.h"

#include "framework/core/Callback.h"
#include "framework/system/Resources.h"

namespace tamsenvue {

TWindowHook::TWindowHook(HWND window, TWndMethod method) : FWindow(window), FMethod(std::move(method)) {
  Win32Check(
      ::SetWindowSubclass(window, HookProc, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this)));
}

TWindowHook::~TWindowHook() {
  if (FWindow != nullptr) {
    ::RemoveWindowSubclass(FWindow, HookProc, reinterpret_cast<UINT_PTR>(this));
  }
}

void TWindowHook::CallPrevious(HWND window, TMessage& message) {
  message.Result = ::DefSubclassProc(window, message.Msg, message.WParam, message.LParam);
}

LRESULT CALLBACK TWindowHook::HookProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR hook) {
  auto* self = reinterpret_cast<TWindowHook*>(hook);
  TMessage message{msg, wParam, lParam};
  if (msg == WM_NCDESTROY) {
    ::RemoveWindowSubclass(std::exchange(self->FWindow, nullptr), HookProc, id);
    CallPrevious(window, message);
  } else {
    GuardCallback(nullptr, [&] { self->FMethod(message); });
  }
  return message.Result;
}

TUtilityWindow::TUtilityWindow(TMethod method, const wchar_t* className) : FMethod(std::move(method)) {
  FWindow = CreateHiddenWindow(className, UtilityProc, ModuleInstance(), nullptr, WS_POPUP, WS_EX_TOOLWINDOW);
  ::SetWindowLongPtrW(GetHandle(), GWLP_USERDATA, ToLParam(this));
}

// Unlinks the method first: the messages that the window gets while it is destroyed reach no method.
TUtilityWindow::~TUtilityWindow() {
  ::SetWindowLongPtrW(GetHandle(), GWLP_USERDATA, 0);
}

LRESULT CALLBACK TUtilityWindow::UtilityProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam};
  bool taken = false;
  if (auto* self = reinterpret_cast<TUtilityWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA))) {
    taken = !GuardCallback(nullptr, [&] { taken = self->FMethod(message); }) || taken;
  }
  return taken ? message.Result : ::DefWindowProcW(window, msg, wParam, lParam);
}

}  // namespace tamsenvue
