#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/Win32.h"
#include "framework/streaming/PropertyInfo.h"

namespace tamsenvue {

// 0x00BBGGRR; 0x02BBGGRR for the nearest palette entry; 0x80000000 + index for a system colour.
enum class TColor : std::uint32_t {};

inline constexpr std::uint32_t kSystemColorFlag = 0x80000000;

constexpr TColor SystemColor(int index) {
  return TColor{kSystemColorFlag | static_cast<std::uint32_t>(index)};
}

constexpr TColor RGBToColor(int red, int green, int blue) {
  return TColor{RGB(red, green, blue)};
}

// The named colours, as X(name, value).
#define TAMSENVUE_COLORS(X)                                        \
  X(clBlack, TColor{0x000000})                                     \
  X(clMaroon, TColor{0x000080})                                    \
  X(clGreen, TColor{0x008000})                                     \
  X(clOlive, TColor{0x008080})                                     \
  X(clNavy, TColor{0x800000})                                      \
  X(clPurple, TColor{0x800080})                                    \
  X(clTeal, TColor{0x808000})                                      \
  X(clGray, TColor{0x808080})                                      \
  X(clSilver, TColor{0xC0C0C0})                                    \
  X(clRed, TColor{0x0000FF})                                       \
  X(clLime, TColor{0x00FF00})                                      \
  X(clYellow, TColor{0x00FFFF})                                    \
  X(clBlue, TColor{0xFF0000})                                      \
  X(clFuchsia, TColor{0xFF00FF})                                   \
  X(clAqua, TColor{0xFFFF00})                                      \
  X(clWhite, TColor{0xFFFFFF})                                     \
  X(clNone, TColor{0x1FFFFFFF})                                    \
  X(clDefault, TColor{0x20000000})                                 \
  X(clScrollBar, SystemColor(COLOR_SCROLLBAR))                     \
  X(clBackground, SystemColor(COLOR_BACKGROUND))                   \
  X(clActiveCaption, SystemColor(COLOR_ACTIVECAPTION))             \
  X(clInactiveCaption, SystemColor(COLOR_INACTIVECAPTION))         \
  X(clMenu, SystemColor(COLOR_MENU))                               \
  X(clWindow, SystemColor(COLOR_WINDOW))                           \
  X(clWindowFrame, SystemColor(COLOR_WINDOWFRAME))                 \
  X(clMenuText, SystemColor(COLOR_MENUTEXT))                       \
  X(clWindowText, SystemColor(COLOR_WINDOWTEXT))                   \
  X(clCaptionText, SystemColor(COLOR_CAPTIONTEXT))                 \
  X(clActiveBorder, SystemColor(COLOR_ACTIVEBORDER))               \
  X(clInactiveBorder, SystemColor(COLOR_INACTIVEBORDER))           \
  X(clAppWorkSpace, SystemColor(COLOR_APPWORKSPACE))               \
  X(clHighlight, SystemColor(COLOR_HIGHLIGHT))                     \
  X(clHighlightText, SystemColor(COLOR_HIGHLIGHTTEXT))             \
  X(clBtnFace, SystemColor(COLOR_BTNFACE))                         \
  X(clBtnShadow, SystemColor(COLOR_BTNSHADOW))                     \
  X(clGrayText, SystemColor(COLOR_GRAYTEXT))                       \
  X(clBtnText, SystemColor(COLOR_BTNTEXT))                         \
  X(clInactiveCaptionText, SystemColor(COLOR_INACTIVECAPTIONTEXT)) \
  X(clBtnHighlight, SystemColor(COLOR_BTNHIGHLIGHT))               \
  X(cl3DDkShadow, SystemColor(COLOR_3DDKSHADOW))                   \
  X(cl3DLight, SystemColor(COLOR_3DLIGHT))                         \
  X(clInfoText, SystemColor(COLOR_INFOTEXT))                       \
  X(clInfoBk, SystemColor(COLOR_INFOBK))

#define TAMSENVUE_DEFINE_COLOR(name, value) inline constexpr TColor name = value;
TAMSENVUE_COLORS(TAMSENVUE_DEFINE_COLOR)
#undef TAMSENVUE_DEFINE_COLOR

// Resolves a system colour; other values pass unchanged.
COLORREF ColorToRGB(TColor color);
// The colour's name, or "$" and eight hexadecimal digits.
WideString ColorToString(TColor color);
// Takes a name or a number; raises EConvertError.
TColor StringToColor(std::wstring_view text);

std::span<const TIdentifier> IdentifiersOf(TColor);

}  // namespace tamsenvue
