#include "support/core/OdcStrings.h"

#include <algorithm>

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/core/StringList.h"
#include "framework/core/Text.h"

namespace tamsenvue {
namespace {

constexpr std::size_t kNotFound = std::wstring_view::npos;
constexpr std::size_t kMaxSecondLength = 255;

bool IsPadding(wchar_t character) {
  return character <= L' ';
}

int PositionOf(std::size_t offset) {
  return offset == kNotFound ? 0 : static_cast<int>(offset) + 1;
}

std::size_t OffsetOf(int position, std::wstring_view text) {
  return std::clamp(position, 1, CountOf(text) + 1) - 1;
}

// kNotFound when there is no such field.
std::size_t FieldStart(std::wstring_view text, wchar_t separator, int index) {
  std::size_t start = index >= 0 ? 0 : kNotFound;
  for (; index > 0 && start != kNotFound; --index) {
    const std::size_t end = text.find(separator, start);
    start = end == kNotFound ? kNotFound : end + 1;
  }
  return start;
}

}  // namespace

WideString OdcFillString(int count, wchar_t character) {
  return WideString(std::max(count, 0), character);
}

WideString OdcSpace(int count) {
  return OdcFillString(count, L' ');
}

WideString OdcAddCharL(std::wstring_view text, int length, wchar_t character) {
  return OdcFillString(std::max(length, 0) - CountOf(text), character).append(text);
}

WideString OdcAddCharR(std::wstring_view text, int length, wchar_t character) {
  return WideString(text) + OdcFillString(std::max(length, 0) - CountOf(text), character);
}

WideString OdcAddSpaceL(std::wstring_view text, int length) {
  return OdcAddCharL(text, length, L' ');
}

WideString OdcAddSpaceR(std::wstring_view text, int length) {
  return OdcAddCharR(text, length, L' ');
}

WideString OdcAddZeroL(std::wstring_view text, int length) {
  return OdcAddCharL(text, length, L'0');
}

WideString OdcAddZeroR(std::wstring_view text, int length) {
  return OdcAddCharR(text, length, L'0');
}

bool OdcEmpty(std::wstring_view text) {
  return text.find_first_not_of(L' ') == kNotFound;
}

WideString OdcTrimL(std::wstring_view text) {
  return {std::ranges::find_if_not(text, IsPadding), text.end()};
}

WideString OdcTrimR(std::wstring_view text) {
  return {text.begin(), std::find_if_not(text.rbegin(), text.rend(), IsPadding).base()};
}

WideString OdcTrim(std::wstring_view text) {
  return Trim(text);
}

WideString OdcUpperCase(std::wstring_view text) {
  return UpperCase(text);
}

WideString OdcLowerCase(std::wstring_view text) {
  return LowerCase(text);
}

int OdcCount(std::wstring_view text, wchar_t character) {
  return static_cast<int>(std::ranges::count(text, character));
}

int OdcBackPos(wchar_t character, std::wstring_view text) {
  return PositionOf(text.rfind(character));
}

int OdcScanToNumber(std::wstring_view text) {
  return PositionOf(text.find_first_of(L"0123456789"));
}

WideString OdcReplaceChar(std::wstring_view text, wchar_t from, wchar_t to) {
  WideString result(text);
  std::ranges::replace(result, from, to);
  return result;
}

WideString OdcCopy(std::wstring_view text, int index, int count) {
  return WideString(text.substr(OffsetOf(index, text), std::max(count, 0)));
}

void OdcInsert(std::wstring_view source, WideString& text, int index) {
  text.insert(OffsetOf(index, text), source);
}

WideString OdcGetFirstString(std::wstring_view text, wchar_t separator) {
  return WideString(text.substr(0, text.find(separator)));
}

WideString OdcGetSecondString(std::wstring_view text, wchar_t separator) {
  const std::size_t offset = text.find(separator);
  return WideString(offset == kNotFound ? text : text.substr(offset + 1, kMaxSecondLength));
}

const wchar_t* int_Ref(const WideString& text) {
  return text.empty() ? nullptr : text.c_str();
}

WideString OdcSlashAdd(std::wstring_view path) {
  return OdcSlashRemove(path) + L'\\';
}

WideString OdcAddSlash(std::wstring_view path) {
  return path.empty() ? WideString() : OdcSlashAdd(path);
}

WideString OdcSlashRemove(std::wstring_view path) {
  path.remove_suffix(path.ends_with(L'\\') ? 1 : 0);
  return WideString(path);
}

WideString OdcCodeString(const std::vector<WideString>& values, wchar_t separator) {
  WideString text;
  for (const WideString& value : values) {
    text += value + separator;
  }
  return text.substr(0, text.size() - 1);
}

WideString OdcCodeInt(const std::vector<int>& values, wchar_t separator) {
  std::vector<WideString> texts;
  texts.reserve(values.size());
  for (const int value : values) {
    texts.push_back(std::to_wstring(value));
  }
  return OdcCodeString(texts, separator);
}

int OdcGetCodedCount(std::wstring_view text, wchar_t separator) {
  return text.empty() ? 0 : OdcCount(text, separator) + 1;
}

WideString OdcGetCodedString(std::wstring_view text, wchar_t separator, int index) {
  const std::size_t start = FieldStart(text, separator, index);
  return start == kNotFound ? WideString() : OdcGetFirstString(text.substr(start), separator);
}

int OdcGetCodedInt(std::wstring_view text, wchar_t separator, int index) {
  const WideString field = OdcGetCodedString(text, separator, index);
  return field.empty() ? -1 : StrToInt(field);
}

void OdcSetCodedString(WideString& text, std::wstring_view value, wchar_t separator, int index) {
  if (index < 0) {
    return;
  }
  text += OdcFillString(index - OdcCount(text, separator), separator);
  const std::size_t start = FieldStart(text, separator, index);
  text.replace(start, text.find(separator, start) - start, value);
}

void OdcParseToStrList(std::wstring_view text, wchar_t separator, TStrings& strings) {
  const auto update = UpdateScope(strings);
  strings.Clear();
  while (!text.empty()) {
    const WideString field = OdcGetFirstString(text, separator);
    strings.Add(field);
    text.remove_prefix(std::min(field.size() + 1, text.size()));
  }
}

}  // namespace tamsenvue
