#pragma once

#include <array>
#include <string_view>

#include "framework/system/DateTime.h"

namespace tamsenvue {

// As "03-07 09:05:02:045". Of a fixed length, so that a row needs no allocation for it.
struct TTraceTime {
  std::string_view View() const { return {Text.data(), Text.size()}; }

  std::array<char, 18> Text{};
};

TTraceTime FormatTraceTime(const TDateTime& moment);
// As "03_07_09_05".
WideString FormatFileStamp(const TDateTime& moment);
// "trace_03_07_09_05.txt" for the first file of a minute, then "trace_03_07_09_05_2.txt", "_3", and so on.
WideString TraceFileName(const TDateTime& moment, int number = 1);

// The time stamp of this moment. The records of a burst share the work of formatting it. In app/TraceClock.cpp, which
// asks the system.
class TTraceClock {
 public:
  const TTraceTime& Read();

 private:
  std::uint64_t FMillisecond = 0;
  TTraceTime FTime;
};

}  // namespace tamsenvue
