#include "support/system/IniCtrl.h"

#include "framework/core/Scope.h"
#include "framework/system/Files.h"
#include "support/core/Conversions.h"
#include "support/core/Encodings.h"
#include "support/core/OdcApplication.h"
#include "support/core/OdcStrings.h"
#include "support/system/IniObjects.h"
#include "support/system/SystemInfo.h"

namespace tamsenvue {
namespace {

constexpr std::uint8_t kLetterCount = 26;
constexpr wchar_t kIniExtension[] = L".INI";

[[noreturn]] void RaiseUnstorable() {
  throw EIniFileError(L"The value cannot be stored in this form");
}

}  // namespace

HKEY OdcGetRootKey(TOdcRegRootKey root) {
  const std::array keys{HKEY_CLASSES_ROOT, HKEY_CURRENT_USER,   HKEY_LOCAL_MACHINE,
                        HKEY_USERS,        HKEY_CURRENT_CONFIG, HKEY_DYN_DATA};
  return static_cast<std::size_t>(root) < keys.size() ? keys[Ord(root)] : nullptr;
}

void TOdcIniCtrl::Publish(TPropertyTable<TOdcIniCtrl>& table) {
  using T = TOdcIniCtrl;
  table.Add("Common", &T::GetCommon, &T::SetCommon).Default(true);
  table.Add("NetUser", &T::GetNetUser, &T::SetNetUser).Default(false);
  table.Add("IniFile", &T::GetIniFile, &T::SetIniFile);
  table.Add("User", &T::GetUser, &T::SetUser);
  table.Add("IniPrefix", &T::GetIniPrefix, &T::SetIniPrefix).Default(ppWindows);
  table.Add("RegRoot", &T::GetRegRoot, &T::SetRegRoot).Default(rpCurrentUser);
  table.Add("RegPath", &T::FRegPath, &T::SetRegPath);  // GetRegPath answers the default for an empty one.
  table.Add("AlphaCounter", &T::GetAlphaCounter, &T::SetAlphaCounter).Default(false);
  table.Add("MaxEntries", &T::GetMaxEntries, &T::SetMaxEntries).Default(kDefaultMaxEntries);
  table.Add("Target", &T::GetTarget, &T::SetTarget).Default(itAuto);
  table.Add("EncKey", &T::GetEncKey, &T::SetEncKey).Default(kDefaultEncKey);
  table.Add("Encoded", &T::GetEncoded, &T::SetEncoded).Default(false);
  table.Add("CryptMode", &T::GetCryptMode, &T::SetCryptMode).Default(icmKey);
  table.Add("OnEncodeString", &T::OnEncodeString);
  table.Add("OnDecodeString", &T::OnDecodeString);
  table.Expose("About");
}

// --- Places and names ------------------------------------------------------------------------------------------------

void TOdcIniCtrl::SetIniFile(const WideString& value) {
  FIniFile = value.empty() || !ExtractFileExt(value).empty() ? value : value + kIniExtension;
}

WideString TOdcIniCtrl::GetIniName() {
  if (FIniFile.empty()) {
    FIniFile = ChangeFileExt(ProgramFileName(), kIniExtension);
  }
  return OdcApplyPathPrefix(FIniPrefix, FIniFile);
}

WideString TOdcIniCtrl::GetRegPath() const {
  return OdcEmpty(FRegPath) ? OdcApplication().GetDefaultRegPath() : OdcSlashAdd(FRegPath);
}

std::unique_ptr<TCustomIniFile> TOdcIniCtrl::Open(bool readOnly) {
  if (FTarget == itIniFile) {
    return std::make_unique<TIniFile>(GetIniName());
  }
  return std::make_unique<TOdcRegIniFile>(OdcGetRootKey(FRegRoot), GetRegPath(), readOnly);
}

void TOdcIniCtrl::SetNetUser(bool value) {
  if (Store(FNetUser, value) && value) {
    FUser = GetNetUserName();
  }
}

WideString TOdcIniCtrl::GetNetUserName() const {
  return OdcSIUserName();
}

WideString TOdcIniCtrl::GetSectionName(const WideString& section) {
  if (OdcEmpty(section)) {
    return FSection.empty() ? L"Common" : FSection;
  }
  if (FTarget != itIniFile) {
    FSection = section == L"#ROOT" ? WideString() : section;
  } else {
    FSection = FCommon ? section : section + L'.' + (FNetUser ? GetNetUserName() : FUser);
  }
  return FSection;
}

void TOdcIniCtrl::SetAlphaCounter(bool value) {
  if (Store(FAlphaCounter, value)) {
    FMaxEntries = std::min(FMaxEntries, kLetterCount);
  }
}

void TOdcIniCtrl::SetMaxEntries(std::uint8_t value) {
  if (LimitCount(value) == value) {
    FMaxEntries = value;
  }
}

int TOdcIniCtrl::LimitCount(int count) const {
  return FAlphaCounter ? std::min<int>(count, kLetterCount) : count;
}

WideString TOdcIniCtrl::GetCounterIdent(int index) const {
  return FAlphaCounter ? WideString(1, static_cast<wchar_t>(L'A' + index)) : std::to_wstring(index);
}

// --- Encoding --------------------------------------------------------------------------------------------------------

WideString TOdcIniCtrl::DoEncode(const WideString& text) {
  if (FCryptMode == icmCustom) {
    WideString data = text;
    OnEncodeString(this, data);
    return data;
  }
  const std::string bytes = OdcEncode(ToAnsi(text), FEncKey);
  WideString stored = ToWide(FCryptMode == icmTextKey ? OdcEncode64(bytes) : bytes);
  // The code page may lack a character of the text, or one for the scrambled bytes.
  if (TOdcIniCtrl::DoDecode(stored) != text) {
    RaiseUnstorable();
  }
  return stored;
}

WideString TOdcIniCtrl::DoDecode(const WideString& stored) {
  if (FCryptMode == icmCustom) {
    WideString data = stored;
    OnDecodeString(this, data);
    return data;
  }
  const std::string bytes = ToAnsi(stored);
  return ToWide(OdcDecode(FCryptMode == icmTextKey ? OdcDecode64(bytes) : bytes, FEncKey));
}

// A plain text may lose the blanks or quotes around it, but an encoded one must come back exactly.
WideString TOdcIniCtrl::ToStoredForm(const TCustomIniFile& file, const WideString& text) {
  WideString stored = FEncoded ? DoEncode(text) : text;
  if (!file.CanKeep(FEncoded ? stored : L'<' + stored + L'>')) {
    RaiseUnstorable();
  }
  return stored;
}

// --- Values ----------------------------------------------------------------------------------------------------------

std::optional<WideString> TOdcIniCtrl::FindString(const WideString& section, const WideString& ident) {
  const std::optional<WideString> stored = OpenToRead()->FindValue(GetSectionName(section), ident);
  return stored && FEncoded ? DoDecode(*stored) : stored;
}

WideString TOdcIniCtrl::ReadString(const WideString& section, const WideString& ident, const WideString& fallback) {
  return FindString(section, ident).value_or(fallback);
}

void TOdcIniCtrl::WriteString(const WideString& section, const WideString& ident, const WideString& value) {
  const auto file = OpenToWrite();
  file->WriteString(GetSectionName(section), ident, ToStoredForm(*file, value));
}

int TOdcIniCtrl::ReadInteger(const WideString& section, const WideString& ident, int fallback) {
  return OpenToRead()->ReadInteger(GetSectionName(section), ident, fallback);
}

void TOdcIniCtrl::WriteInteger(const WideString& section, const WideString& ident, int value) {
  OpenToWrite()->WriteInteger(GetSectionName(section), ident, value);
}

bool TOdcIniCtrl::ReadBool(const WideString& section, const WideString& ident, bool fallback) {
  return OpenToRead()->ReadBool(GetSectionName(section), ident, fallback);
}

void TOdcIniCtrl::WriteBool(const WideString& section, const WideString& ident, bool value) {
  OpenToWrite()->WriteBool(GetSectionName(section), ident, value);
}

double TOdcIniCtrl::ReadFloat(const WideString& section, const WideString& ident, double fallback) {
  const std::optional<WideString> text = FindString(section, ident);
  return text ? StrToFloat(*text) : fallback;
}

void TOdcIniCtrl::WriteFloat(const WideString& section, const WideString& ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}

TDateTime TOdcIniCtrl::ReadDate(const WideString& section, const WideString& ident, const TDateTime& fallback) {
  const std::optional<WideString> text = FindString(section, ident);
  return text ? StrToDate(*text) : fallback;
}

void TOdcIniCtrl::WriteDate(const WideString& section, const WideString& ident, const TDateTime& value) {
  WriteString(section, ident, DateToStr(value));
}

TDateTime TOdcIniCtrl::ReadTime(const WideString& section, const WideString& ident, const TDateTime& fallback) {
  const std::optional<WideString> text = FindString(section, ident);
  return text ? StrToTime(*text) : fallback;
}

void TOdcIniCtrl::WriteTime(const WideString& section, const WideString& ident, const TDateTime& value) {
  WriteString(section, ident, TimeToStr(value));
}

TDateTime TOdcIniCtrl::ReadDateTime(const WideString& section, const WideString& ident, const TDateTime& fallback) {
  const std::optional<WideString> text = FindString(section, ident);
  return text ? StrToDateTime(*text) : fallback;
}

void TOdcIniCtrl::WriteDateTime(const WideString& section, const WideString& ident, const TDateTime& value) {
  WriteString(section, ident, DateTimeToStr(value));
}

TColor TOdcIniCtrl::ReadColor(const WideString& section, const WideString& ident, TColor fallback) {
  const std::optional<WideString> text = FindString(section, ident);
  return text ? StringToColor(*text) : fallback;
}

void TOdcIniCtrl::WriteColor(const WideString& section, const WideString& ident, TColor value) {
  WriteString(section, ident, ColorToString(value));
}

TPoint TOdcIniCtrl::ReadPoint(const WideString& section, const WideString& ident, TPoint fallback) {
  const std::optional<WideString> text = FindString(section, ident);
  return text ? OdcStringToPoint(*text) : fallback;
}

void TOdcIniCtrl::WritePoint(const WideString& section, const WideString& ident, TPoint value) {
  WriteString(section, ident, OdcPointToString(value));
}

TRect TOdcIniCtrl::ReadRect(const WideString& section, const WideString& ident, const TRect& fallback) {
  const std::optional<WideString> text = FindString(section, ident);
  return text ? OdcStringToRect(*text) : fallback;
}

void TOdcIniCtrl::WriteRect(const WideString& section, const WideString& ident, const TRect& value) {
  WriteString(section, ident, OdcRectToString(value));
}

bool TOdcIniCtrl::ReadFont(const WideString& section, const WideString& ident, TFont& font) {
  const WideString text = ReadString(section, ident, {});
  OdcStringToFont(text, font);
  return !text.empty();
}

void TOdcIniCtrl::WriteFont(const WideString& section, const WideString& ident, const TFont& font) {
  WriteString(section, ident, OdcFontToString(font));
}

// --- Whole sections --------------------------------------------------------------------------------------------------

void TOdcIniCtrl::ReadStrings(const WideString& section, const WideString& ident, TStrings& list) {
  ReadStringsExt(section, ident, list, FMaxEntries);
}

void TOdcIniCtrl::WriteStrings(const WideString& section, const WideString& ident, const TStrings& list) {
  WriteStringsExt(section, ident, list, FMaxEntries);
}

void TOdcIniCtrl::ReadStringsExt(const WideString& section, const WideString& ident, TStrings& list, int maxCount) {
  TStringList lines;
  for (int index = 0; index < LimitCount(maxCount); ++index) {
    const std::optional<WideString> line = FindString(section, ident + GetCounterIdent(index));
    if (!line) {
      break;
    }
    lines.Add(*line);
  }
  list.Assign(&lines);
}

void TOdcIniCtrl::WriteStringsExt(const WideString& section, const WideString& ident, const TStrings& list,
                                  int maxCount) {
  const auto file = OpenToWrite();
  // A line that is refused must be found before the old ones are erased.
  std::vector<WideString> lines;
  for (int index = 0; index < std::min(list.GetCount(), LimitCount(maxCount)); ++index) {
    lines.push_back(ToStoredForm(*file, list.Get(index)));
  }
  const WideString name = GetSectionName(section);
  file->EraseSection(name);
  for (int index = 0; const WideString& line : lines) {
    file->WriteString(name, ident + GetCounterIdent(index++), line);
  }
}

void TOdcIniCtrl::ReadColorList(const WideString& section, TStrings& list) {
  OdcLoadCustomColorList(*OpenToRead(), section, list);
}

void TOdcIniCtrl::WriteColorList(const WideString& section, const TStrings& list) {
  OdcSaveCustomColorList(*OpenToWrite(), section, list);
}

void TOdcIniCtrl::ReadObject(const WideString& section, TObject& object) {
  OdcLoadObjectProperties(*OpenToRead(), GetSectionName(section), object);
}

void TOdcIniCtrl::WriteObject(const WideString& section, TObject& object) {
  OdcSaveObjectProperties(*OpenToWrite(), GetSectionName(section), object);
}

void TOdcIniCtrl::ReadSection(const WideString& section, TStrings& keys) {
  OpenToRead()->ReadSection(GetSectionName(section), keys);
}

void TOdcIniCtrl::ReadSections(TStrings& sections) {
  OpenToRead()->ReadSections(sections);
}

void TOdcIniCtrl::ReadSectionValues(const WideString& section, TStrings& lines) {
  OpenToRead()->ReadSectionValues(GetSectionName(section), lines);
}

void TOdcIniCtrl::EraseSection(const WideString& section) {
  OpenToWrite()->EraseSection(GetSectionName(section));
}

void TOdcIniCtrl::DeleteKey(const WideString& section, const WideString& ident) {
  OpenToWrite()->DeleteKey(GetSectionName(section), ident);
}

}  // namespace tamsenvue
