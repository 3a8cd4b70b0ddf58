#include <bit>

#include "app/TraceTime.h"
#include "framework/core/Scope.h"

namespace tamsenvue {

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
