#include "tree/paint/TextRoutines.h"

#include <vector>

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "tree/Platform.h"

namespace tamsenvue {
namespace {

std::vector<std::wstring_view> SplitLines(std::wstring_view text) {
  std::vector<std::wstring_view> lines;
  text = text.substr(0, text.find(L'\0'));
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find_first_of(L"\r\n")));
    text.remove_prefix(lines.back().size());
    for (const wchar_t lineEnd : {L'\r', L'\n'}) {
      text.remove_prefix(text.starts_with(lineEnd) ? 1 : 0);
    }
  }
  return lines;
}

// Draws one line at the height `y`, aligned in and clipped to `bounds`.
void DrawLine(HDC dc, std::wstring_view line, const TRect& bounds, int y, UINT format) {
  UINT alignment = TA_LEFT;
  int x = bounds.left;
  if ((format & DT_RIGHT) != 0) {
    alignment = TA_RIGHT;
    x = bounds.right;
  } else if ((format & DT_CENTER) != 0) {
    alignment = TA_CENTER;
    x = (bounds.left + bounds.right) / 2;
  }
  const UINT previous = ::SetTextAlign(dc, TA_TOP | alignment);
  const TScopeExit restore([&] { ::SetTextAlign(dc, previous); });
  const UINT flags =
      ((format & DT_NOCLIP) == 0 ? ETO_CLIPPED : 0) | ((format & DT_RTLREADING) != 0 ? ETO_RTLREADING : 0);
  ::ExtTextOutW(dc, x, y, flags, &bounds, line.data(), CountOf(line), nullptr);
}

}  // namespace

int MeasureTextWidth(HDC dc, std::wstring_view text) {
  TSize size;
  ::GetTextExtentPoint32W(dc, text.data(), CountOf(text), &size);
  return size.cx;
}

int MeasureLineHeight(HDC dc) {
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(dc, &metrics);
  return metrics.tmHeight;
}

WideString ShortenString(HDC dc, std::wstring_view text, int width, int ellipsisWidth) {
  if (text.empty() || width <= 0) {
    return {};
  }
  if (ellipsisWidth == 0) {
    ellipsisWidth = MeasureTextWidth(dc, kEllipsis);
  }
  if (width <= ellipsisWidth) {
    return {};
  }
  std::size_t low = 0;
  std::size_t high = text.size() - 1;
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (MeasureTextWidth(dc, text.substr(0, middle)) + ellipsisWidth <= width) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  if (low > 0 && IS_SURROGATE_PAIR(text[low - 1], text[low])) {
    --low;
  }
  return WideString(text.substr(0, low)).append(kEllipsis);
}

void DrawTextW(HDC dc, std::wstring_view text, TRect& bounds, UINT format, bool adjustRight) {
  const int lineHeight = MeasureLineHeight(dc);
  const bool singleLine = (format & DT_SINGLELINE) != 0;
  const std::vector<std::wstring_view> lines = singleLine ? std::vector{text} : SplitLines(text);

  if ((format & DT_CALCRECT) != 0) {
    bounds.bottom = bounds.top + CountOf(lines) * lineHeight;
    if (adjustRight) {
      int widest = 0;
      for (const std::wstring_view line : lines) {
        widest = std::max(widest, MeasureTextWidth(dc, line));
      }
      bounds.right = bounds.left + widest;
    }
  } else if (singleLine) {
    const int y = (format & DT_VCENTER) != 0 ? (bounds.top + bounds.bottom - lineHeight) / 2 : bounds.top;
    DrawLine(dc, text, bounds, y, format);
  } else {
    TRect row(bounds.left, bounds.top, bounds.right, bounds.top + lineHeight);
    for (const std::wstring_view line : lines) {
      DrawLine(dc, line, row, row.top, format);
      row.Offset(0, lineHeight);
      if (row.top >= bounds.bottom) {
        break;
      }
    }
  }
}

void DrawWideText(HDC dc, std::wstring_view text, TRect& bounds, UINT format, bool adjustRight) {
  if (Platform().IsWinNT) {
    ::DrawTextW(dc, text.empty() ? L"" : text.data(), CountOf(text), &bounds, format);
  } else {
    DrawTextW(dc, text, bounds, format, adjustRight);
  }
}

}  // namespace tamsenvue
