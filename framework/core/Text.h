// Text routines that depend on the system's ANSI code page or on the user's locale.
#pragma once

#include <cstddef>
#include <string_view>

#include "framework/core/Strings.h"

namespace tamsenvue {

inline constexpr unsigned kAnsiCodePage = 0;

WideString ToWide(std::string_view text, unsigned codePage = kAnsiCodePage);
AnsiString ToAnsi(std::wstring_view text, unsigned codePage = kAnsiCodePage);

// Whether a character that starts with this byte has a second one.
bool IsLeadByte(char byte, unsigned codePage = kAnsiCodePage);
// The length, 1 or 2, of the character that starts at `offset`.
std::size_t CharLength(std::string_view text, std::size_t offset, unsigned codePage = kAnsiCodePage);
// The greatest offset not above `offset` at which `text` can be cut without parting a double-byte character.
std::size_t CharStart(std::string_view text, std::size_t offset, unsigned codePage = kAnsiCodePage);
// Like string_view::find from the character at `offset`, but never matches the second byte of a character.
std::size_t FindChar(std::string_view text, char wanted, std::size_t offset = 0, unsigned codePage = kAnsiCodePage);

WideString UpperCase(std::wstring_view text);
WideString LowerCase(std::wstring_view text);
AnsiString AnsiUpperCase(std::string_view text);
AnsiString AnsiLowerCase(std::string_view text);

// The user's sort order without regard to case: negative, 0 or positive.
int CompareText(std::wstring_view a, std::wstring_view b);

// One of the LOCALE_* items of the user's locale.
WideString GetLocaleText(unsigned item);

}  // namespace tamsenvue
