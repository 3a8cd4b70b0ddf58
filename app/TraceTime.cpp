#include "app/TraceTime.h"

#include <bit>

#include "framework/core/Scope.h"

namespace tamsenvue {

TTraceTime FormatTraceTime(const TDateTime& moment) {
  TTraceTime time;
  Format("%2.2d-%2.2d %2.2d:%2.2d:%2.2d:%3.3d", moment.wMonth, moment.wDay, moment.wHour, moment.wMinute,
         moment.wSecond, moment.wMilliseconds)
      .copy(time.Text.data(), time.Text.size());
  return time;
}

WideString FormatFileStamp(const TDateTime& moment) {
  return Format(L"%2.2d_%2.2d_%2.2d_%2.2d", moment.wMonth, moment.wDay, moment.wHour, moment.wMinute);
}

const TTraceTime& TTraceClock::Read() {
  constexpr std::uint64_t kUnitsPerMillisecond = 10'000;
  FILETIME now;
  ::GetSystemTimeAsFileTime(&now);
  if (Store(FMillisecond, std::bit_cast<std::uint64_t>(now) / kUnitsPerMillisecond)) {
    FTime = FormatTraceTime(Now());
  }
  return FTime;
}

}  // namespace tamsenvue
