// The system calls of windows.h as this machine can answer them. The code pages are the C library's, and the ANSI
// code page is 949, as on the desktop that the other tests run on. Letters and case follow the C library's Unicode
// tables, and the user's sort order is that of the characters' upper case. The clock is the C library's; a date reads
// as 2026-03-07 and a time as 09:05:02, in 24 hours and without marks for before and after noon.
#include <iconv.h>
#include <windows.h>

#include <locale.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cwctype>
#include <string>
#include <string_view>

namespace {

constexpr UINT kTestDesktopCodePage = 949;
constexpr wchar_t kWideDefault = L'?';
constexpr char kDefault = '?';

UINT Resolved(UINT codePage) {
  return codePage == 0 ? kTestDesktopCodePage : codePage;
}

// The code pages that the tests name; any other is read as 1252.
const char* CharsetOf(UINT codePage) {
  switch (Resolved(codePage)) {
    case 932:
      return "CP932";
    case 936:
      return "GBK";
    case 949:
      return "UHC";
    case 950:
      return "BIG5";
    case 65001:
      return "UTF-8";
    default:
      return "CP1252";
  }
}

// One conversion between a code page and the wide characters, a character at a time, so that a character that the
// other side lacks becomes the default one and the rest still converts.
class TConverter {
 public:
  TConverter(const char* to, const char* from) : FHandle(iconv_open(to, from)) {}
  ~TConverter() { iconv_close(FHandle); }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  // Appends the converted bytes of `character` to `out`; false, with nothing appended, when it has none.
  bool Convert(std::string_view character, std::string& out) {
    char buffer[16];
    char* in = const_cast<char*>(character.data());
    std::size_t inLeft = character.size();
    char* target = buffer;
    std::size_t targetLeft = sizeof(buffer);
    iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
    if (iconv(FHandle, &in, &inLeft, &target, &targetLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
      return false;
    }
    out.append(buffer, target);
    return true;
  }

 private:
  iconv_t FHandle;
};

locale_t UnicodeLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

// Copies `result` into the caller's buffer the way the system does: its size when there is no buffer, 0 when it does
// not fit.
template <class Char>
int Answer(const std::basic_string<Char>& result, Char* buffer, int size) {
  if (size == 0) {
    return static_cast<int>(result.size());
  }
  if (result.size() > static_cast<std::size_t>(size)) {
    return 0;
  }
  result.copy(buffer, result.size());
  return static_cast<int>(result.size());
}

// The system's clock counts units of 100 nanoseconds from the start of 1601, in UTC, up to the end of 30827.
using TUnits = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::chrono::sys_days kFirstDay{std::chrono::year(1601) / 1 / 1};
constexpr int kLastYear = 30827;
constexpr int kYearsBefore = 1900;
constexpr int kMonthsBefore = 1;
constexpr int kLastSecond = 59;
constexpr int kUnitBits = 32;

FILETIME FileTimeOf(TUnits units) {
  const auto count = static_cast<std::uint64_t>(units.count());
  return {static_cast<DWORD>(count), static_cast<DWORD>(count >> kUnitBits)};
}

TUnits UnitsOf(const FILETIME& time) {
  return TUnits(
      static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << kUnitBits) | time.dwLowDateTime));
}

// The locale's text of a moment: its date or its time, with its terminating zero.
template <class... Fields>
int AnswerMoment(const wchar_t* format, wchar_t* text, int length, Fields... fields) {
  std::wstring result(32, L'\0');
  result.resize(static_cast<std::size_t>(std::swprintf(result.data(), result.size(), format, fields...)) + 1);
  return Answer(result, text, length);
}

std::wstring_view ViewOf(const wchar_t* text, int length) {
  return length < 0 ? std::wstring_view(text) : std::wstring_view(text, length);
}

}  // namespace

BOOL IsDBCSLeadByteEx(UINT codePage, BYTE byte) {
  switch (Resolved(codePage)) {
    case 932:
      return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
      return byte >= 0x81 && byte <= 0xFE;
    default:
      return FALSE;
  }
}

int MultiByteToWideChar(UINT codePage, DWORD, const char* text, int length, wchar_t* wide, int wideLength) {
  const std::string_view bytes =
      length < 0 ? std::string_view(text, std::char_traits<char>::length(text) + 1) : std::string_view(text, length);
  TConverter converter("WCHAR_T", CharsetOf(codePage));
  std::wstring result;
  for (std::size_t offset = 0; offset < bytes.size();) {
    const bool isPair = offset + 1 < bytes.size() && IsDBCSLeadByteEx(codePage, bytes[offset]) != FALSE;
    const std::size_t size = isPair ? 2 : 1;
    std::string converted;
    if (converter.Convert(bytes.substr(offset, size), converted)) {
      result.append(reinterpret_cast<const wchar_t*>(converted.data()), converted.size() / sizeof(wchar_t));
    } else {
      result += kWideDefault;
    }
    offset += size;
  }
  return Answer(result, wide, wideLength);
}

int WideCharToMultiByte(UINT codePage, DWORD, const wchar_t* wide, int wideLength, char* text, int length, const char*,
                        BOOL* usedDefaultChar) {
  const std::wstring_view characters =
      wideLength < 0 ? std::wstring_view(wide, std::wcslen(wide) + 1) : std::wstring_view(wide, wideLength);
  TConverter converter(CharsetOf(codePage), "WCHAR_T");
  std::string result;
  bool usedDefault = false;
  for (const wchar_t character : characters) {
    const std::string_view bytes(reinterpret_cast<const char*>(&character), sizeof(character));
    if (!converter.Convert(bytes, result)) {
      result += kDefault;
      usedDefault = true;
    }
  }
  if (usedDefaultChar != nullptr) {
    *usedDefaultChar = usedDefault ? TRUE : FALSE;
  }
  return Answer(result, text, length);
}

void OutputDebugStringW(const wchar_t* text) {
  std::fprintf(stderr, "%ls", text);
}

DWORD CharUpperBuffW(wchar_t* text, DWORD length) {
  for (DWORD index = 0; index < length; ++index) {
    text[index] = static_cast<wchar_t>(towupper_l(static_cast<wint_t>(text[index]), UnicodeLocale()));
  }
  return length;
}

DWORD CharLowerBuffW(wchar_t* text, DWORD length) {
  for (DWORD index = 0; index < length; ++index) {
    text[index] = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(text[index]), UnicodeLocale()));
  }
  return length;
}

int CompareStringW(LCID, DWORD flags, const wchar_t* a, int aLength, const wchar_t* b, int bLength) {
  std::wstring left(ViewOf(a, aLength)), right(ViewOf(b, bLength));
  if ((flags & NORM_IGNORECASE) != 0) {
    CharUpperBuffW(left.data(), static_cast<DWORD>(left.size()));
    CharUpperBuffW(right.data(), static_cast<DWORD>(right.size()));
  }
  const int order = left.compare(right);
  return order < 0 ? CSTR_LESS_THAN : order == 0 ? CSTR_EQUAL : CSTR_GREATER_THAN;
}

// The decimal separator and the pattern of a short date; the marks for before and after noon are empty.
int GetLocaleInfoW(LCID, LCTYPE item, wchar_t* text, int length) {
  switch (item) {
    case LOCALE_SDECIMAL:
      return Answer(std::wstring(L".", 2), text, length);
    case LOCALE_SSHORTDATE:
      return Answer(std::wstring(L"yyyy-MM-dd", 11), text, length);
    default:
      return 0;
  }
}

BOOL IsCharAlphaW(wchar_t character) {
  return iswalpha_l(static_cast<wint_t>(character), UnicodeLocale()) != 0 ? TRUE : FALSE;
}

void GetSystemTimeAsFileTime(FILETIME* time) {
  // In units before the difference, which counts more nanoseconds than fit.
  *time = FileTimeOf(std::chrono::floor<TUnits>(std::chrono::system_clock::now()) - kFirstDay);
}

void GetLocalTime(SYSTEMTIME* time) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto milliseconds =
      std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch()) % std::chrono::seconds(1);
  *time = {static_cast<WORD>(local.tm_year + kYearsBefore),
           static_cast<WORD>(local.tm_mon + kMonthsBefore),
           static_cast<WORD>(local.tm_wday),
           static_cast<WORD>(local.tm_mday),
           static_cast<WORD>(local.tm_hour),
           static_cast<WORD>(local.tm_min),
           static_cast<WORD>(std::min(local.tm_sec, kLastSecond)),
           static_cast<WORD>(milliseconds.count())};
}

// The day of the week is not read.
BOOL SystemTimeToFileTime(const SYSTEMTIME* system, FILETIME* file) {
  using namespace std::chrono;
  const year_month_day date{year(system->wYear), month(system->wMonth), day(system->wDay)};
  const hh_mm_ss<milliseconds> time(hours(system->wHour) + minutes(system->wMinute) + seconds(system->wSecond) +
                                    milliseconds(system->wMilliseconds));
  const bool isValid = date.ok() && date >= year_month_day(kFirstDay) && system->wYear <= kLastYear &&
                       time.hours() < days(1) && system->wMinute < 60 && system->wSecond < 60 &&
                       system->wMilliseconds < 1000;
  if (!isValid) {
    return FALSE;
  }
  *file = FileTimeOf(sys_days(date) - kFirstDay + time.to_duration());
  return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* file, SYSTEMTIME* system) {
  using namespace std::chrono;
  const TUnits units = UnitsOf(*file);
  if (units < TUnits::zero()) {
    return FALSE;
  }
  const sys_time<TUnits> moment = kFirstDay + units;
  const sys_days day = floor<days>(moment);
  const year_month_day date(day);
  const hh_mm_ss time(floor<milliseconds>(moment - day));
  *system = {static_cast<WORD>(static_cast<int>(date.year())), static_cast<WORD>(static_cast<unsigned>(date.month())),
             static_cast<WORD>(weekday(day).c_encoding()),     static_cast<WORD>(static_cast<unsigned>(date.day())),
             static_cast<WORD>(time.hours().count()),          static_cast<WORD>(time.minutes().count()),
             static_cast<WORD>(time.seconds().count()),        static_cast<WORD>(time.subseconds().count())};
  return TRUE;
}

// No window is made here, so no timer can run on one.
UINT_PTR SetTimer(HWND, UINT_PTR, UINT, TIMERPROC) {
  return 0;
}

BOOL KillTimer(HWND, UINT_PTR) {
  return FALSE;
}

// Only the locale's own formats are asked for, so `format` is not read.
int GetDateFormatW(LCID, DWORD, const SYSTEMTIME* moment, const wchar_t*, wchar_t* text, int length) {
  return AnswerMoment(L"%04d-%02d-%02d", text, length, moment->wYear, moment->wMonth, moment->wDay);
}

int GetTimeFormatW(LCID, DWORD, const SYSTEMTIME* moment, const wchar_t*, wchar_t* text, int length) {
  return AnswerMoment(L"%02d:%02d:%02d", text, length, moment->wHour, moment->wMinute, moment->wSecond);
}
