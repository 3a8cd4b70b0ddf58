#include "framework/core/Handle.h"

#include <array>

namespace tamsenvue {

TWindowHandle CreateHiddenWindow(const wchar_t* className, WNDPROC procedure, HINSTANCE instance, HWND parent,
                                 DWORD style, DWORD exStyle) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = className;
  ::RegisterClassW(&windowClass);
  return TWindowHandle(
      Win32Check(::CreateWindowExW(exStyle, className, L"", style, 0, 0, 0, 0, parent, nullptr, instance, nullptr)));
}

WideString SysErrorMessage(DWORD code) {
  std::array<wchar_t, 512> text{};
  const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        text.data(), text.size(), nullptr);
  return Trim(std::wstring_view(text.data(), length));
}

void RaiseLastOSError() {
  const DWORD code = ::GetLastError();
  throw EOSError(Format(L"System error %d: %s", code, SysErrorMessage(code)), code);
}

}  // namespace tamsenvue
