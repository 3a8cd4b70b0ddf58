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

}  // namespace tamsenvue
