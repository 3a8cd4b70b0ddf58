// The two string types, and the routines on them that need no code page or locale (those are in Text.h).
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tamsenvue {

// UTF-16: everything that is shown, and file names.
using WideString = std::wstring;
// Bytes in the system's ANSI code page: only what is bytes by contract. Identifiers (the names of classes, components
// and properties) are plain ASCII std::string.
using AnsiString = std::string;

// Lone surrogates are dropped.
std::string ToUtf8(std::wstring_view text);
// Bytes that are not UTF-8 become U+FFFD.
WideString FromUtf8(std::string_view text);

// Equality without regard to ASCII case.
bool SameText(std::string_view a, std::string_view b);
bool SameText(std::wstring_view a, std::wstring_view b);

// These remove blanks and control characters.
std::string Trim(std::string_view text);
WideString Trim(std::wstring_view text);

// Optional leading blanks and sign, then decimal digits, or hexadecimal ones after "$" or "0x".
std::optional<int> TryStrToInt(std::wstring_view text);
int StrToIntDef(std::wstring_view text, int fallback);
// Raises EConvertError.
int StrToInt(std::wstring_view text);

// One argument of Format.
struct TFormatArgument {
  template <std::integral T>
  TFormatArgument(T value) : Value(static_cast<std::int64_t>(value)) {}
  TFormatArgument(double value) : Value(value) {}
  TFormatArgument(const void* value) : Value(value) {}
  template <std::convertible_to<std::string_view> T>
  TFormatArgument(const T& value) : Value(std::string_view(value)) {}
  template <std::convertible_to<std::wstring_view> T>
  TFormatArgument(const T& value) : Value(std::wstring_view(value)) {}

  std::variant<std::int64_t, double, const void*, std::string_view, std::wstring_view> Value;
};

WideString FormatArguments(std::wstring_view pattern, std::initializer_list<TFormatArgument> arguments);
std::string FormatArguments(std::string_view pattern, std::initializer_list<TFormatArgument> arguments);

// Replaces each "%[index:][-][width][.precision]type" by an argument; the types are d, x, f, p and s, and "%%" is a
// percent sign. The precision of an integer is its least number of digits. A string argument of the other width than
// the pattern is converted as UTF-8. A missing or mismatched argument raises EConvertError.
template <class... Args>
WideString Format(std::wstring_view pattern, const Args&... args) {
  return FormatArguments(pattern, {TFormatArgument(args)...});
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatArguments(pattern, {TFormatArgument(args)...});
}

}  // namespace tamsenvue
