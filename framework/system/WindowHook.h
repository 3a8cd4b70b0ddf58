// Methods as the window procedures of windows that are not controls. What a method throws is reported, and a method
// may destroy the object that is calling it.
#pragma once

#include "framework/core/Handle.h"
#include "framework/core/Messages.h"

namespace tamsenvue {

// Sees the messages of an existing window of this thread first, until either of the two is destroyed.
class TWindowHook {
 public:
  TWindowHook(HWND window, TWndMethod method);
  ~TWindowHook();
  TWindowHook(const TWindowHook&) = delete;
  TWindowHook& operator=(const TWindowHook&) = delete;

  // Null once the window is gone.
  HWND GetHandle() const { return FWindow; }
  // For the method: hands the message on to the window's own procedure.
  static void CallPrevious(HWND window, TMessage& message);

 private:
  static LRESULT CALLBACK HookProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR hook);

  HWND FWindow;
  TWndMethod FMethod;
};

// A hidden top-level window, for timers and notifications.
class TUtilityWindow {
 public:
  // The method returns whether it took the message; the system handles the others.
  using TMethod = TEvent<bool(TMessage& message)>;

  explicit TUtilityWindow(TMethod method, const wchar_t* className = L"TUtilityWindow");
  ~TUtilityWindow();
  TUtilityWindow(const TUtilityWindow&) = delete;
  TUtilityWindow& operator=(const TUtilityWindow&) = delete;

  HWND GetHandle() const { return FWindow.get(); }

 private:
  static LRESULT CALLBACK UtilityProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  TMethod FMethod;
  TWindowHandle FWindow;
};

}  // namespace tamsenvue
