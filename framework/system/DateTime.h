// Local time, and its text in the user's locale.
#pragma once

#include "framework/core/Strings.h"
#include "framework/core/Win32.h"

namespace tamsenvue {

using TDateTime = SYSTEMTIME;

TDateTime Now();
WideString DateToStr(const TDateTime& moment);
WideString TimeToStr(const TDateTime& moment);
WideString DateTimeToStr(const TDateTime& moment);

// These read what the three above write, and raise EConvertError. A date alone is at midnight, and a time alone on the
// first day that the system can count.
TDateTime StrToDate(std::wstring_view text);
TDateTime StrToTime(std::wstring_view text);
TDateTime StrToDateTime(std::wstring_view text);

}  // namespace tamsenvue
