#include "framework/core/Text.h"

#include <algorithm>

#include "framework/core/Numbers.h"
#include "framework/core/Win32.h"

namespace tamsenvue {
namespace {

// No code page has a lead byte below this.
constexpr unsigned char kFirstLeadByte = 0x81;

// Characters that the code page cannot express in the other case keep theirs.
AnsiString MapCase(std::string_view text, WideString (*map)(std::wstring_view)) {
  AnsiString result;
  result.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size(); offset += CharLength(text, offset)) {
    const std::string_view character = text.substr(offset, CharLength(text, offset));
    const WideString wide = ToWide(character);
    const WideString mapped = map(wide);
    const AnsiString converted = ToAnsi(mapped);
    const bool usable = mapped != wide && converted.size() == character.size() && ToWide(converted) == mapped;
    result += usable ? std::string_view(converted) : character;
  }
  return result;
}

}  // namespace

WideString ToWide(std::string_view text, unsigned codePage) {
  // No character takes more UTF-16 units than bytes.
  WideString result(text.size(), L'\0');
  const int length = CheckedCast<int>(text.size());
  result.resize(length == 0 ? 0 : ::MultiByteToWideChar(codePage, 0, text.data(), length, result.data(), length));
  return result;
}

AnsiString ToAnsi(std::wstring_view text, unsigned codePage) {
  const auto convert = [&](char* buffer, int size) {
    return ::WideCharToMultiByte(codePage, 0, text.data(), CheckedCast<int>(text.size()), buffer, size, nullptr,
                                 nullptr);
  };
  if (text.empty()) {
    return {};
  }
  AnsiString result(convert(nullptr, 0), '\0');
  convert(result.data(), CountOf(result));
  return result;
}

bool IsLeadByte(char byte, unsigned codePage) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= kFirstLeadByte && ::IsDBCSLeadByteEx(codePage, value) != FALSE;
}

WideString UpperCase(std::wstring_view text) {
  WideString result(text);
  ::CharUpperBuffW(result.data(), CountOf(result));
  return result;
}

WideString LowerCase(std::wstring_view text) {
  WideString result(text);
  ::CharLowerBuffW(result.data(), CountOf(result));
  return result;
}

AnsiString AnsiUpperCase(std::string_view text) {
  return MapCase(text, UpperCase);
}

AnsiString AnsiLowerCase(std::string_view text) {
  return MapCase(text, LowerCase);
}

int CompareText(std::wstring_view a, std::wstring_view b) {
  if (a.empty() || b.empty()) {
    return CountOf(a) - CountOf(b);
  }
  return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), CountOf(a), b.data(), CountOf(b)) -
         CSTR_EQUAL;
}

WideString GetLocaleText(unsigned item) {
  WideString text(::GetLocaleInfoW(LOCALE_USER_DEFAULT, item, nullptr, 0), L'\0');
  text.resize(std::max(::GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text.data(), CountOf(text)) - 1, 0));
  return text;
}

}  // namespace tamsenvue
