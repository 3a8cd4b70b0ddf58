#include "framework/system/DateTime.h"

#include <array>

namespace tamsenvue {
namespace {

template <class Formatter>
WideString FormatMoment(Formatter formatter, const TDateTime& moment) {
  std::array<wchar_t, 128> text{};
  formatter(LOCALE_USER_DEFAULT, 0, &moment, nullptr, text.data(), text.size());
  return text.data();
}

}  // namespace

TDateTime Now() {
  TDateTime moment{};
  ::GetLocalTime(&moment);
  return moment;
}

WideString DateToStr(const TDateTime& moment) {
  return FormatMoment(::GetDateFormatW, moment);
}

WideString TimeToStr(const TDateTime& moment) {
  return FormatMoment(::GetTimeFormatW, moment);
}

WideString DateTimeToStr(const TDateTime& moment) {
  return DateToStr(moment) + L' ' + TimeToStr(moment);
}

}  // namespace tamsenvue
