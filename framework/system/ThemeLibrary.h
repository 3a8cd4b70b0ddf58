// The system's theme library, bound by name at run time so that a program also runs without it.
#pragma once

#include "framework/core/Handle.h"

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

// The library's entry points; each is null where the library is not loaded, or lacks it.
struct TThemeApi {
#define TAMSENVUE_DECLARE_THEME_FUNCTION(name) decltype(&::name) name = nullptr;
  TAMSENVUE_THEME_FUNCTIONS(TAMSENVUE_DECLARE_THEME_FUNCTION)
#undef TAMSENVUE_DECLARE_THEME_FUNCTION

  // Binds the entry points of `module`; without one, clears them all.
  void Bind(HMODULE module);
};

// Null where the system has no theme library.
TModuleHandle LoadThemeLibrary();

}  // namespace tamsenvue
