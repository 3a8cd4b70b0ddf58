#include "framework/system/IniFile.h"

#include <charconv>

#include "framework/core/Scope.h"
#include "framework/core/Text.h"

namespace tamsenvue {
namespace {

using namespace std::string_view_literals;

constexpr std::wstring_view kLineEnds = L"\r\n\0"sv;
// No line of a file can hold this.
constexpr wchar_t kMissingValue[] = L"?\n?";
constexpr std::size_t kFirstBufferSize = 256;
constexpr std::size_t kMaxRegistryName = 16384;

bool HasAnyOf(std::wstring_view text, std::wstring_view characters) {
  return text.find_first_of(characters) != std::wstring_view::npos;
}

// The names are each followed by a null.
void SplitNames(std::wstring_view names, TStrings& strings) {
  const auto update = UpdateScope(strings);
  strings.Clear();
  while (!names.empty()) {
    const std::size_t end = std::min(names.find(L'\0'), names.size());
    strings.Add(WideString(names.substr(0, end)));
    names.remove_prefix(std::min(end + 1, names.size()));
  }
}

// A key or value that is not there is as good as deleted.
void CheckRegistry(LSTATUS status) {
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
    throw EIniFileError(L"Unable to write to the registry: " + SysErrorMessage(status));
  }
}

// `enumerate` takes an index, a buffer and its size, as the registry's enumeration functions do.
template <class Enumerate>
void ListNames(TStrings& strings, Enumerate enumerate) {
  const auto update = UpdateScope(strings);
  strings.Clear();
  WideString name(kMaxRegistryName, L'\0');
  for (DWORD index = 0;; ++index) {
    DWORD length = kMaxRegistryName;
    if (enumerate(index, name.data(), &length) != ERROR_SUCCESS) {
      return;
    }
    strings.Add(name.substr(0, length));
  }
}

}  // namespace

WideString FloatToStr(double value) {
  std::array<char, 32> text{};
  std::to_chars(text.data(), text.data() + text.size() - 1, value);
  return FromUtf8(text.data());
}

double StrToFloat(std::wstring_view text) {
  WideString number = Trim(text);
  const WideString separator = GetLocaleText(LOCALE_SDECIMAL);
  if (const std::size_t offset = number.find(separator); !separator.empty() && offset != WideString::npos) {
    number.replace(offset, separator.size(), L".");
  }
  const std::string digits = ToUtf8(number);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) {
    throw EConvertError(Format(L"'%s' is not a valid floating point value", text));
  }
  return value;
}

// --- TCustomIniFile --------------------------------------------------------------------------------------------------

void TCustomIniFile::ReadSectionValues(const WideString& section, TStrings& lines) const {
  TStringList keys;
  ReadSection(section, keys);
  const auto update = UpdateScope(lines);
  lines.Clear();
  for (const WideString& key : keys.ToVector()) {
    lines.Add(key + L'=' + ReadString(section, key, {}));
  }
}

WideString TCustomIniFile::ReadString(const WideString& section, const WideString& key,
                                      const WideString& fallback) const {
  return FindValue(section, key).value_or(fallback);
}

int TCustomIniFile::ReadInteger(const WideString& section, const WideString& key, int fallback) const {
  return StrToIntDef(ReadString(section, key, {}), fallback);
}

void TCustomIniFile::WriteInteger(const WideString& section, const WideString& key, int value) {
  WriteString(section, key, std::to_wstring(value));
}

bool TCustomIniFile::ReadBool(const WideString& section, const WideString& key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const WideString& section, const WideString& key, bool value) {
  WriteInteger(section, key, value ? 1 : 0);
}

double TCustomIniFile::ReadFloat(const WideString& section, const WideString& key, double fallback) const {
  const WideString text = ReadString(section, key, {});
  return text.empty() ? fallback : StrToFloat(text);
}

void TCustomIniFile::WriteFloat(const WideString& section, const WideString& key, double value) {
  WriteString(section, key, FloatToStr(value));
}

// --- TIniFile --------------------------------------------------------------------------------------------------------

WideString TIniFile::Query(const wchar_t* section, const wchar_t* key, const wchar_t* fallback) const {
  for (WideString text(kFirstBufferSize, L'\0');; text.resize(2 * text.size())) {
    const DWORD size = static_cast<DWORD>(text.size());
    const DWORD length = ::GetPrivateProfileStringW(section, key, fallback, text.data(), size, FFileName.c_str());
    // A text that was cut leaves room for one null, and a list of names for two.
    if (length + 2 < size) {
      return text.substr(0, length);
    }
  }
}

void TIniFile::Write(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
  if (::WritePrivateProfileStringW(section, key, value, FFileName.c_str()) == FALSE) {
    throw EIniFileError(L"Unable to write to " + FFileName);
  }
}

std::optional<WideString> TIniFile::FindValue(const WideString& section, const WideString& key) const {
  WideString value = Query(section.c_str(), key.c_str(), kMissingValue);
  return value != kMissingValue ? std::optional(std::move(value)) : std::nullopt;
}

void TIniFile::WriteString(const WideString& section, const WideString& key, const WideString& value) {
  if (HasAnyOf(section + key + value, kLineEnds) || HasAnyOf(section, L"]") || HasAnyOf(key, L"=") ||
      Trim(key).starts_with(L'[')) {
    throw EIniFileError(L"The name or value cannot be kept in " + FFileName);
  }
  Write(section.c_str(), key.c_str(), value.c_str());
}

bool TIniFile::CanKeep(std::wstring_view value) const {
  const bool isQuoted = value.size() > 1 && value.front() == value.back() && HasAnyOf(value.substr(0, 1), L"\"'");
  return !HasAnyOf(value, kLineEnds) && !isQuoted && Trim(value) == value;
}

void TIniFile::DeleteKey(const WideString& section, const WideString& key) {
  if (FindValue(section, key)) {
    Write(section.c_str(), key.c_str(), nullptr);
  }
}

void TIniFile::EraseSection(const WideString& section) {
  Write(section.c_str(), nullptr, nullptr);
}

void TIniFile::ReadSection(const WideString& section, TStrings& keys) const {
  SplitNames(Query(section.c_str(), nullptr, L""), keys);
}

void TIniFile::ReadSections(TStrings& sections) const {
  SplitNames(Query(nullptr, nullptr, L""), sections);
}

// --- TRegIniFile -----------------------------------------------------------------------------------------------------

TRegIniFile::TRegIniFile(HKEY root, std::wstring_view path, REGSAM access) {
  const WideString name(path.substr(path.starts_with(L'\\') ? 1 : 0));
  HKEY key = nullptr;
  if ((access & KEY_SET_VALUE) != 0) {
    CheckRegistry(::RegCreateKeyExW(root, name.c_str(), 0, nullptr, 0, access, nullptr, &key, nullptr));
  } else if (::RegOpenKeyExW(root, name.c_str(), 0, access, &key) != ERROR_SUCCESS) {
    key = nullptr;
  }
  FKey.reset(key);
}

std::optional<WideString> TRegIniFile::FindValue(const WideString& section, const WideString& key) const {
  WideString value(kFirstBufferSize, L'\0');
  for (LSTATUS status = ERROR_MORE_DATA; FKey && status == ERROR_MORE_DATA;) {
    DWORD bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    status = ::RegGetValueW(FKey.get(), section.c_str(), key.c_str(), RRF_RT_REG_SZ, nullptr, value.data(), &bytes);
    if (status == ERROR_SUCCESS) {
      return value.c_str();
    }
    value.resize(bytes / sizeof(wchar_t) + 1);
  }
  return std::nullopt;
}

void TRegIniFile::WriteString(const WideString& section, const WideString& key, const WideString& value) {
  if (!CanKeep(section + key + value)) {
    throw EIniFileError(L"The name or value cannot be kept in the registry");
  }
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  CheckRegistry(::RegSetKeyValueW(FKey.get(), section.c_str(), key.c_str(), REG_SZ, value.c_str(), bytes));
}

void TRegIniFile::DeleteKey(const WideString& section, const WideString& key) {
  CheckRegistry(::RegDeleteKeyValueW(FKey.get(), section.c_str(), key.c_str()));
}

void TRegIniFile::EraseSection(const WideString& section) {
  if (!section.empty()) {
    CheckRegistry(::RegDeleteTreeW(FKey.get(), section.c_str()));
    return;
  }
  TStringList keys;
  ReadSection(section, keys);
  for (const WideString& key : keys.ToVector()) {
    DeleteKey(section, key);
  }
}

void TRegIniFile::ReadSection(const WideString& section, TStrings& keys) const {
  const TRegIniFile subkey(FKey.get(), section, KEY_READ);
  ListNames(keys, [&](DWORD index, wchar_t* name, DWORD* length) {
    return ::RegEnumValueW(subkey.FKey.get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
  });
}

void TRegIniFile::ReadSections(TStrings& sections) const {
  ListNames(sections, [this](DWORD index, wchar_t* name, DWORD* length) {
    return ::RegEnumKeyExW(FKey.get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
  });
}

}  // namespace tamsenvue
