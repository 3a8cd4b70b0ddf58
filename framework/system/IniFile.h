// Settings as named values in sections: in an ini file, or under a registry key.
#pragma once

#include <optional>

#include "framework/core/Handle.h"
#include "framework/core/StringList.h"

namespace tamsenvue {

DECLARE_EXCEPTION(EIniFileError, Exception);

// Every value is kept as text, and nothing is cached. A write that fails raises EIniFileError.
class TCustomIniFile : public TObject {
  DECLARE_CLASS(TCustomIniFile, TObject);

 public:
  // Empty when there is no such value.
  virtual std::optional<WideString> FindValue(const WideString& section, const WideString& key) const = 0;
  virtual void WriteString(const WideString& section, const WideString& key, const WideString& value) = 0;
  // Whether reading would give back exactly this text.
  virtual bool CanKeep(std::wstring_view value) const = 0;
  virtual void DeleteKey(const WideString& section, const WideString& key) = 0;
  virtual void EraseSection(const WideString& section) = 0;
  // These three replace the strings: by the section's keys, by the sections, and by the section's "key=value" lines.
  virtual void ReadSection(const WideString& section, TStrings& keys) const = 0;
  virtual void ReadSections(TStrings& sections) const = 0;
  void ReadSectionValues(const WideString& section, TStrings& lines) const;

  // A missing value gives the fallback, and so does an integer or boolean that is no number.
  WideString ReadString(const WideString& section, const WideString& key, const WideString& fallback) const;
  int ReadInteger(const WideString& section, const WideString& key, int fallback) const;
  void WriteInteger(const WideString& section, const WideString& key, int value);
  bool ReadBool(const WideString& section, const WideString& key, bool fallback) const;
  void WriteBool(const WideString& section, const WideString& key, bool value);
  double ReadFloat(const WideString& section, const WideString& key, double fallback) const;
  void WriteFloat(const WideString& section, const WideString& key, double value);
};

// Refuses the names and values that would add lines of their own to the file. Blanks and a pair of quotes around a
// value are lost.
class TIniFile : public TCustomIniFile {
  DECLARE_CLASS(TIniFile, TCustomIniFile);

 public:
  explicit TIniFile(WideString fileName) : FFileName(std::move(fileName)) {}

  std::optional<WideString> FindValue(const WideString& section, const WideString& key) const override;
  void WriteString(const WideString& section, const WideString& key, const WideString& value) override;
  bool CanKeep(std::wstring_view value) const override;
  void DeleteKey(const WideString& section, const WideString& key) override;
  void EraseSection(const WideString& section) override;
  void ReadSection(const WideString& section, TStrings& keys) const override;
  void ReadSections(TStrings& sections) const override;

 private:
  WideString Query(const wchar_t* section, const wchar_t* key, const wchar_t* fallback) const;
  void Write(const wchar_t* section, const wchar_t* key, const wchar_t* value);

  WideString FFileName;
};

// Sections are the subkeys of one key; the empty section is that key's own values.
class TRegIniFile : public TCustomIniFile {
  DECLARE_CLASS(TRegIniFile, TCustomIniFile);

 public:
  // With KEY_SET_VALUE in `access` a missing key is created; otherwise it just has no values.
  TRegIniFile(HKEY root, std::wstring_view path, REGSAM access = KEY_ALL_ACCESS);

  std::optional<WideString> FindValue(const WideString& section, const WideString& key) const override;
  void WriteString(const WideString& section, const WideString& key, const WideString& value) override;
  bool CanKeep(std::wstring_view value) const override { return value.find(L'\0') == std::wstring_view::npos; }
  void DeleteKey(const WideString& section, const WideString& key) override;
  // Erasing the empty section leaves the other sections alone.
  void EraseSection(const WideString& section) override;
  void ReadSection(const WideString& section, TStrings& keys) const override;
  void ReadSections(TStrings& sections) const override;

 private:
  TRegistryKey FKey;
};

// The shortest text that gives the number back, with a decimal point. Reading also takes the locale's separator, and
// raises EConvertError.
WideString FloatToStr(double value);
double StrToFloat(std::wstring_view text);

}  // namespace tamsenvue
