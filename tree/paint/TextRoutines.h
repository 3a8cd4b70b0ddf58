// Measuring, shortening and drawing text on a DC.
#pragma once

#include <string_view>

#include "framework/core/Geometry.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

inline constexpr std::wstring_view kEllipsis = L"...";

// The width of the text as one line, and the height of a line, in the DC's font.
int MeasureTextWidth(HDC dc, std::wstring_view text);
int MeasureLineHeight(HDC dc);

// The longest proper prefix that fits into `width` with "..." after it; empty when there is no room beside the
// ellipsis. An `ellipsisWidth` of 0 is measured.
WideString ShortenString(HDC dc, std::wstring_view text, int width, int ellipsisWidth = 0);

// A subset of the system's routine, for systems that lack it: it breaks lines only where the text does, and adds no
// ellipsis. DT_CALCRECT sets the bottom of `bounds` and, with `adjustRight`, its right.
void DrawTextW(HDC dc, std::wstring_view text, TRect& bounds, UINT format, bool adjustRight);

// The system's DrawTextW on the NT family, and ours elsewhere.
void DrawWideText(HDC dc, std::wstring_view text, TRect& bounds, UINT format, bool adjustRight = false);

}  // namespace tamsenvue
