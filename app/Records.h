// A trace record: the bytes that a sender passes, in the system's ANSI code page.
#pragma once

#include <deque>
#include <string_view>

#include "framework/core/Text.h"
#include "framework/core/Win32.h"

namespace tamsenvue {

// The records that were received and not yet handled, oldest first.
using TRecordQueue = std::deque<AnsiString>;

// The record in a WM_COPYDATA block: up to the first NUL, or all of it.
std::string_view RecordOf(const COPYDATASTRUCT* block);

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
