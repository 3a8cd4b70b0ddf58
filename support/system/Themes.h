// The system's theme library, which is bound at run time.
#pragma once

#include <optional>

#include "framework/core/Geometry.h"
#include "framework/system/ThemeLibrary.h"

// clang-format off
#include <vssym32.h>
// clang-format on

namespace tamsenvue {

// The controls' binding of the library, made at start-up; each function is null while it is not loaded, or lacks it.
struct TOdcXPStyles : TThemeApi {
  TModuleHandle Module;
};

TOdcXPStyles& OdcXPStyles();
bool OdcXPThemesLoaded();
void OdcLoadXPStyles();
void OdcFreeXPStyles();

// Null when there is no such theme.
HTHEME OdcOpenThemeData(HWND window, const wchar_t* classList);
// Paints what the window's parent has behind it.
void OdcDrawThemeParentBackground(HWND window, HDC dc);

// The theme of one class of controls, open while this object lives. Without a theme it draws nothing.
class TOdcTheme {
 public:
  TOdcTheme(HWND window, const wchar_t* classList) : FHandle(OdcOpenThemeData(window, classList)) {}
  ~TOdcTheme();
  TOdcTheme(const TOdcTheme&) = delete;
  TOdcTheme& operator=(const TOdcTheme&) = delete;

  explicit operator bool() const { return FHandle != nullptr; }
  HTHEME GetHandle() const { return FHandle; }

  void DrawBackground(HDC dc, int part, int state, const TRect& bounds, const TRect* clip = nullptr) const;
  // What the part's border leaves of `bounds`.
  TRect GetContentRect(HDC dc, int part, int state, const TRect& bounds) const;
  std::optional<TSize> GetPartSize(int part, int state) const;

 private:
  HTHEME FHandle;
};

}  // namespace tamsenvue
