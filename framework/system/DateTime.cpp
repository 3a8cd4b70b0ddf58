#include "framework/system/DateTime.h"

#include <algorithm>
#include <array>

#include "framework/core/Errors.h"
#include "framework/core/Text.h"

namespace tamsenvue {
namespace {

template <class Formatter>
WideString FormatMoment(Formatter formatter, const TDateTime& moment) {
  std::array<wchar_t, 128> text{};
  formatter(LOCALE_USER_DEFAULT, 0, &moment, nullptr, text.data(), text.size());
  return text.data();
}

constexpr std::size_t kDateFields = 3;
constexpr std::size_t kTimeFields = 3;
constexpr WORD kFirstYear = 1601;
constexpr WORD kNoon = 12;

// Takes the locale's mark for before or after noon out of the text; false when it is not there.
bool TakeMark(WideString& text, unsigned item) {
  const WideString mark = GetLocaleText(item);
  const std::size_t offset = mark.empty() ? WideString::npos : text.find(mark);
  if (offset != WideString::npos) {
    text.replace(offset, mark.size(), L" ");
  }
  return offset != WideString::npos;
}

// None when the text holds letters or a number that is too large.
std::vector<WORD> NumbersIn(std::wstring_view text) {
  constexpr std::wstring_view kDigits = L"0123456789";
  constexpr std::size_t kMaxDigits = 4;
  std::vector<WORD> numbers;
  while (!text.empty()) {
    const std::size_t digits = std::min(text.find_first_not_of(kDigits), text.size());
    if (digits > kMaxDigits || ::IsCharAlphaW(text.front()) != FALSE) {
      return {};
    }
    if (digits > 0) {
      numbers.push_back(static_cast<WORD>(StrToInt(text.substr(0, digits))));
    }
    text.remove_prefix(std::max<std::size_t>(digits, 1));
  }
  return numbers;
}

// The three numbers stand in the order of the locale's short date.
void TakeDate(TDateTime& moment, const std::vector<WORD>& numbers) {
  constexpr WORD kCentury = 100;
  constexpr WORD kPresentCentury = 2000;
  const WideString pattern = GetLocaleText(LOCALE_SSHORTDATE);
  const auto field = [&](wchar_t letter) {
    const auto isBefore = [&](wchar_t other) { return pattern.find(other) < pattern.find(letter); };
    return numbers[std::ranges::count_if(std::wstring_view(L"yMd"), isBefore)];
  };
  moment.wYear = static_cast<WORD>(field(L'y') + (field(L'y') < kCentury ? kPresentCentury : 0));
  moment.wMonth = field(L'M');
  moment.wDay = field(L'd');
}

TDateTime ParseMoment(std::wstring_view text, bool hasDate, bool hasTime) {
  WideString rest(text);
  const bool isAfternoon = hasTime && TakeMark(rest, LOCALE_S2359);
  const bool isMorning = hasTime && TakeMark(rest, LOCALE_S1159);
  std::vector<WORD> numbers = NumbersIn(rest);
  const std::size_t timeStart = hasDate ? kDateFields : 0;
  const bool isComplete =
      !numbers.empty() && numbers.size() >= timeStart && numbers.size() <= timeStart + (hasTime ? kTimeFields : 0);

  numbers.resize(timeStart + kTimeFields);
  TDateTime moment{kFirstYear, 1, 0, 1, numbers[timeStart], numbers[timeStart + 1], numbers[timeStart + 2], 0};
  if (hasDate) {
    TakeDate(moment, numbers);
  }
  if ((isMorning || isAfternoon) && moment.wHour <= kNoon) {
    moment.wHour = static_cast<WORD>(moment.wHour % kNoon + (isAfternoon ? kNoon : 0));
  }
  // The way there and back checks the fields and fills in the day of the week.
  FILETIME counted;
  if (!isComplete || ::SystemTimeToFileTime(&moment, &counted) == FALSE) {
    throw EConvertError(Format(L"'%s' is not a valid date or time", text));
  }
  ::FileTimeToSystemTime(&counted, &moment);
  return moment;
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

TDateTime StrToDate(std::wstring_view text) {
  return ParseMoment(text, true, false);
}

TDateTime StrToTime(std::wstring_view text) {
  return ParseMoment(text, false, true);
}

TDateTime StrToDateTime(std::wstring_view text) {
  return ParseMoment(text, true, true);
}

}  // namespace tamsenvue
