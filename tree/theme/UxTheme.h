// The system's theme library, bound at run time so that the program also runs without it.
#pragma once

#include "framework/core/Win32.h"

// clang-format off
#include <uxtheme.h>
// clang-format on

namespace tamsenvue {

#define TAMSENVUE_THEME_FUNCTIONS(X)       \
  X(OpenThemeData)                         \
  X(CloseThemeData)                        \
  X(DrawThemeBackground)                   \
  X(DrawThemeText)                         \
  X(GetThemeBackgroundContentRect)         \
  X(GetThemeBackgroundExtent)              \
  X(GetThemePartSize)                      \
  X(GetThemeTextExtent)                    \
  X(GetThemeTextMetrics)                   \
  X(GetThemeBackgroundRegion)              \
  X(HitTestThemeBackground)                \
  X(DrawThemeEdge)                         \
  X(DrawThemeIcon)                         \
  X(IsThemePartDefined)                    \
  X(IsThemeBackgroundPartiallyTransparent) \
  X(GetThemeColor)                         \
  X(GetThemeMetric)                        \
  X(GetThemeString)                        \
  X(GetThemeBool)                          \
  X(GetThemeInt)                           \
  X(GetThemeEnumValue)                     \
  X(GetThemePosition)                      \
  X(GetThemeFont)                          \
  X(GetThemeRect)                          \
  X(GetThemeMargins)                       \
  X(GetThemeIntList)                       \
  X(GetThemePropertyOrigin)                \
  X(SetWindowTheme)                        \
  X(GetThemeFilename)                      \
  X(GetThemeSysColor)                      \
  X(GetThemeSysColorBrush)                 \
  X(GetThemeSysBool)                       \
  X(GetThemeSysSize)                       \
  X(GetThemeSysFont)                       \
  X(GetThemeSysString)                     \
  X(GetThemeSysInt)                        \
  X(IsThemeActive)                         \
  X(IsAppThemed)                           \
  X(GetWindowTheme)                        \
  X(EnableThemeDialogTexture)              \
  X(IsThemeDialogTextureEnabled)           \
  X(GetThemeAppProperties)                 \
  X(SetThemeAppProperties)                 \
  X(GetCurrentThemeName)                   \
  X(GetThemeDocumentationProperty)         \
  X(DrawThemeParentBackground)             \
  X(EnableTheming)

// The library's entry points; null while it is not loaded, and for those that it lacks.
struct TThemeApi {
#define TAMSENVUE_DECLARE_THEME_FUNCTION(name) decltype(&::name) name = nullptr;
  TAMSENVUE_THEME_FUNCTIONS(TAMSENVUE_DECLARE_THEME_FUNCTION)
#undef TAMSENVUE_DECLARE_THEME_FUNCTION
};

// To be used only while holding a reference.
const TThemeApi& ThemeApi();

// Takes a reference, also when loading fails, and answers whether the library is loaded.
bool InitThemeLibrary();
// Drops a reference, if there is one. The last unloads the library.
void FreeThemeLibrary();
// Drops all references, at shut-down.
void FinalizeThemeLibrary();
// Whether the library is loaded and this program is themed now.
bool UseThemes();

}  // namespace tamsenvue
