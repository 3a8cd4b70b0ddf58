// The part of the system's interface that the units built for this machine use: the records of points, sizes,
// rectangles and local times with the hit-test codes, the code-page conversions, lead bytes, letters and case mappings
// of text, the clock with its conversions and the text of a date and a time, and, for the tree's model, the names of
// windows, messages and timers, where no window is ever made. System.cpp gives the calls meaning
// here, on top of the C library; nothing else of Win32 is declared, so a unit that needs more does not build natively.
#pragma once

#include <cstdint>

using BOOL = int;
using LONG = std::int32_t;
using WORD = std::uint16_t;
using UINT = unsigned;
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;
using LCID = DWORD;
using LCTYPE = DWORD;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using WPARAM = std::uintptr_t;
using UINT_PTR = std::uintptr_t;

struct HWND__;
using HWND = HWND__*;
struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;
using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR id, DWORD time);

struct POINT {
  LONG x;
  LONG y;
};
struct SIZE {
  LONG cx;
  LONG cy;
};
struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

#define MAKELPARAM(low, high) \
  static_cast<LPARAM>(static_cast<DWORD>(static_cast<WORD>(low) | (static_cast<DWORD>(static_cast<WORD>(high)) << 16)))

inline constexpr int HTNOWHERE = 0;
inline constexpr int HTLEFT = 10;
inline constexpr int HTRIGHT = 11;
inline constexpr int HTTOP = 12;
inline constexpr int HTTOPLEFT = 13;
inline constexpr int HTTOPRIGHT = 14;
inline constexpr int HTBOTTOM = 15;
inline constexpr int HTBOTTOMLEFT = 16;
inline constexpr int HTBOTTOMRIGHT = 17;

inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_MEASUREITEM = 0x002C;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;
inline constexpr UINT CP_UTF8 = 65001;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x400;
inline constexpr DWORD NORM_IGNORECASE = 1;
inline constexpr int CSTR_LESS_THAN = 1;
inline constexpr int CSTR_EQUAL = 2;
inline constexpr int CSTR_GREATER_THAN = 3;
inline constexpr LCTYPE LOCALE_SDECIMAL = 0x0E;
inline constexpr LCTYPE LOCALE_SSHORTDATE = 0x1F;
inline constexpr LCTYPE LOCALE_S1159 = 0x28;
inline constexpr LCTYPE LOCALE_S2359 = 0x29;

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, wchar_t* wide, int wideLength);
int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* wide, int wideLength, char* text, int length,
                        const char* defaultChar, BOOL* usedDefaultChar);
BOOL IsDBCSLeadByteEx(UINT codePage, BYTE byte);
void OutputDebugStringW(const wchar_t* text);
DWORD CharUpperBuffW(wchar_t* text, DWORD length);
DWORD CharLowerBuffW(wchar_t* text, DWORD length);
int CompareStringW(LCID locale, DWORD flags, const wchar_t* a, int aLength, const wchar_t* b, int bLength);
int GetLocaleInfoW(LCID locale, LCTYPE item, wchar_t* text, int length);
BOOL IsCharAlphaW(wchar_t character);
void GetSystemTimeAsFileTime(FILETIME* time);
void GetLocalTime(SYSTEMTIME* time);
BOOL SystemTimeToFileTime(const SYSTEMTIME* system, FILETIME* file);
BOOL FileTimeToSystemTime(const FILETIME* file, SYSTEMTIME* system);
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);
int GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* moment, const wchar_t* format, wchar_t* text,
                   int length);
int GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* moment, const wchar_t* format, wchar_t* text,
                   int length);
