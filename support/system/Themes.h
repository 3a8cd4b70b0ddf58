// The system's theme library, which is bound at run time.
#pragma once

#include <optional>

#include "framework/core/Geometry.h"
#include "framework/core/Handle.h"

// clang-format off
#include <uxtheme.h>
#include <vssym32.h>
// clang-format on

namespace tamsenvue {

#define TAMSENVUE_THEME_FUNCTIONS(X)       \
  X(DrawThemeEdge)                         \
  X(DrawThemeBackground)                   \
  X(DrawThemeParentBackground)             \
  X(DrawThemeText)                         \
  X(DrawThemeIcon)                         \
  X(OpenThemeData)                         \
  X(CloseThemeData)                        \
  X(IsThemeBackgroundPartiallyTransparent) \
  X(GetThemeBackgroundContentRect)         \
  X(SetWindowTheme)                        \
  X(SetThemeAppProperties)                 \
  X(IsThemePartDefined)                    \
  X(GetThemeColor)                         \
  X(GetThemeMetric)                        \
  X(GetThemeString)                        \
  X(GetThemeBool)                          \
  X(GetThemeInt)                           \
  X(GetThemeEnumValue)                     \
  X(GetThemePosition)                      \
  X(GetThemeFont)                          \
  X(GetThemeRect)                          \
  X(GetThemeFilename)                      \
  X(GetThemeSysColor)                      \
  X(GetThemeSysColorBrush)                 \
  X(GetThemeSysBool)                       \
  X(IsThemeActive)                         \
  X(IsAppThemed)                           \
  X(GetWindowTheme)                        \
  X(EnableThemeDialogTexture)              \
  X(IsThemeDialogTextureEnabled)           \
  X(EnableTheming)                         \
  X(GetCurrentThemeName)                   \
  X(GetThemePartSize)

// Each function is null while the library is not loaded, or lacks it.
struct TOdcXPStyles {
#define TAMSENVUE_DECLARE_FUNCTION(name) decltype(&::name) name = nullptr;
  TAMSENVUE_THEME_FUNCTIONS(TAMSENVUE_DECLARE_FUNCTION)
#undef TAMSENVUE_DECLARE_FUNCTION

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
