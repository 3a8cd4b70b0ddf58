// A trace record: the bytes that a sender passes, in the system's ANSI code page. Reading one needs no Win32.
#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

#include "framework/core/Text.h"

namespace tamsenvue {

// The records that were received and not yet handled, oldest first.
using TRecordQueue = std::deque<AnsiString>;

// The record in the data of a WM_COPYDATA block: up to the first NUL, or all of it. No data is an empty record.
std::string_view RecordOf(const void* data, std::size_t size);

// The four fields of a "Trace1.2" record.
struct TRecordFields {
  std::string_view Text;
  std::string_view Line;
  std::string_view Function;
  std::string_view SourcePath;
};

// Cuts a "Trace1.2" record at its first three bars. What is left after the last cut is the source path.
TRecordFields SplitRecord(std::string_view record, unsigned codePage = kAnsiCodePage);

AnsiString BarsToTabs(std::string_view record, unsigned codePage = kAnsiCodePage);

}  // namespace tamsenvue
