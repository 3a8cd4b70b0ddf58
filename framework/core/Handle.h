// Ownership of Win32 handles, and the error for a failed Win32 call.
#pragma once

#include <memory>
#include <type_traits>

#include "framework/core/Errors.h"
#include "framework/core/Win32.h"

namespace tamsenvue {

// A function object instead of a function pointer, since the address of an imported function is no constant.
#define DECLARE_HANDLE_OWNER(Type, Handle, Close)                    \
  struct Type##Closer {                                              \
    void operator()(Handle handle) const noexcept { Close(handle); } \
  };                                                                 \
  using Type = std::unique_ptr<std::remove_pointer_t<Handle>, Type##Closer>

// A window that is no control; a control's window belongs to its TWinControl.
DECLARE_HANDLE_OWNER(TWindowHandle, HWND, ::DestroyWindow);
DECLARE_HANDLE_OWNER(TKernelHandle, HANDLE, ::CloseHandle);
DECLARE_HANDLE_OWNER(TGlobalMemory, HGLOBAL, ::GlobalFree);
DECLARE_HANDLE_OWNER(TModuleHandle, HMODULE, ::FreeLibrary);
DECLARE_HANDLE_OWNER(TRegistryKey, HKEY, ::RegCloseKey);
DECLARE_HANDLE_OWNER(TMenuHandle, HMENU, ::DestroyMenu);
DECLARE_HANDLE_OWNER(TIconHandle, HICON, ::DestroyIcon);
DECLARE_HANDLE_OWNER(TImageListHandle, HIMAGELIST, ::ImageList_Destroy);
DECLARE_HANDLE_OWNER(TBitmapHandle, HBITMAP, ::DeleteObject);
DECLARE_HANDLE_OWNER(TBrushHandle, HBRUSH, ::DeleteObject);
DECLARE_HANDLE_OWNER(TFontHandle, HFONT, ::DeleteObject);
DECLARE_HANDLE_OWNER(TPaletteHandle, HPALETTE, ::DeleteObject);
DECLARE_HANDLE_OWNER(TPenHandle, HPEN, ::DeleteObject);
DECLARE_HANDLE_OWNER(TRegionHandle, HRGN, ::DeleteObject);
DECLARE_HANDLE_OWNER(TMemoryDC, HDC, ::DeleteDC);

// A window that is no control, of a class of its own that this registers for the procedure, once: a second window of
// the class finds it registered. `parent` is HWND_MESSAGE for a window that only gets what is sent or posted to it.
TWindowHandle CreateHiddenWindow(const wchar_t* className, WNDPROC procedure, HINSTANCE instance, HWND parent,
                                 DWORD style = 0, DWORD exStyle = 0);

WideString SysErrorMessage(DWORD code);
// Raises EOSError for GetLastError.
[[noreturn]] void RaiseLastOSError();

// Passes on a result of Win32 that is zero on failure, or raises EOSError.
template <class T>
T Win32Check(T result) {
  if (!result) {
    RaiseLastOSError();
  }
  return result;
}

}  // namespace tamsenvue
