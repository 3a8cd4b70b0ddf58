// The viewer's columns: what each one shows, and what "trace.ini" keeps of it. Needs no Win32.
#pragma once

#include <array>
#include <string_view>

#include "app/Records.h"

namespace tamsenvue {

struct TTraceColumn {
  const wchar_t* Caption;
  int DefaultWidth;
  // The key under which "trace.ini" keeps its width.
  const wchar_t* WidthKey;
  // The field of the record that it shows; null for the time of arrival.
  std::string_view TRecordFields::*Field;
};

// In their order on screen. "Trace1.2" shows them all, "Trace1.0" the first kShortLayoutColumns, with the whole record
// as its text.
inline constexpr std::array kTraceColumns{
    TTraceColumn{L"Time", 120, L"Col_W1", nullptr},
    TTraceColumn{L"Trace 정보", 500, L"Col_W2", &TRecordFields::Text},
    TTraceColumn{L"라인", 50, L"Col_W3", &TRecordFields::Line},
    TTraceColumn{L"함수명", 200, L"Col_W4", &TRecordFields::Function},
    TTraceColumn{L"소스파일 패스", 300, L"Col_W5", &TRecordFields::SourcePath},
};
inline constexpr int kTraceColumnCount = static_cast<int>(kTraceColumns.size());
inline constexpr int kShortLayoutColumns = 2;

// Each field of a record has its column, after the time's.
static_assert(sizeof(TRecordFields) == (kTraceColumnCount - 1) * sizeof(std::string_view));
static_assert(kTraceColumns[0].Field == nullptr && kTraceColumns[1].Field == &TRecordFields::Text);

using TColumnWidths = std::array<int, kTraceColumnCount>;

constexpr TColumnWidths DefaultColumnWidths() {
  TColumnWidths widths{};
  for (int column = 0; column < kTraceColumnCount; ++column) {
    widths[column] = kTraceColumns[column].DefaultWidth;
  }
  return widths;
}

}  // namespace tamsenvue
