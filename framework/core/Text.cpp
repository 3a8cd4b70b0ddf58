#include "framework/core/Text.h"

#include <algorithm>

#include "framework/core/Numbers.h"
#include "framework/core/Win32.h"

namespace tamsenvue {
namespace {

// No code page has a lead byte below this.
constexpr unsigned char kFirstLeadByte = 0x81;
// Nor a trail byte.
constexpr unsigned char kFirstTrailByte = 0x31;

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

std::size_t CharLength(std::string_view text, std::size_t offset, unsigned codePage) {
  const bool isPair = offset + 1 < text.size() && IsLeadByte(text[offset], codePage) &&
                      static_cast<unsigned char>(text[offset + 1]) >= kFirstTrailByte;
  return isPair ? 2 : 1;
}

std::size_t CharStart(std::string_view text, std::size_t offset, unsigned codePage) {
  if (offset >= text.size()) {
    return text.size();
  }
  // A byte that cannot lead ends a character; from there on the bytes pair up.
  std::size_t start = offset;
  while (start > 0 && CharLength(text, start - 1, codePage) == 2) {
    --start;
  }
  return offset - (offset - start) % 2;
}

std::size_t FindChar(std::string_view text, char wanted, std::size_t offset, unsigned codePage) {
  text.remove_prefix(std::min(offset, text.size()));
  std::size_t found = text.find(wanted);
  while (found != std::string_view::npos && CharStart(text, found, codePage) != found) {
    text.remove_prefix(found + 1);
    offset += found + 1;
    found = text.find(wanted);
  }
  return found == std::string_view::npos ? found : offset + found;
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
