// The settings store.
#pragma once

#include <memory>

#include "framework/core/Geometry.h"
#include "framework/graphics/GraphicsObjects.h"
#include "framework/system/DateTime.h"
#include "framework/system/IniFile.h"
#include "support/core/OdcComponent.h"
#include "support/system/Paths.h"

namespace tamsenvue {

class TOdcIniCtrl;

// itAuto is the registry.
DECLARE_ENUM(TOdcIniTarget, itIniFile, itRegistry, itAuto);
DECLARE_ENUM(TOdcRegRootKey, rpClassesRoot, rpCurrentUser, rpLocalMachine, rpUsers, rpCurrentConfig, rpDynData);
// icmKey stores scrambled bytes as they are, and so must refuse many values; icmTextKey stores them as plain text.
DECLARE_ENUM(TOdcIniCryptMode, icmKey, icmTextKey, icmCustom);
// Where a control keeps its state: in a store that it is linked to, in the application's, or nowhere.
DECLARE_ENUM(TOdcIniUse, ioUseLink, ioUseGlobal, ioNone);

using TOdcIniCryptEvent = TEvent<void(TObject* sender, WideString& data)>;
// The store is null when there is none.
using TOdcIniCtrlEvent = TEvent<void(TObject* sender, TOdcIniCtrl* store, const WideString& section)>;

HKEY OdcGetRootKey(TOdcRegRootKey root);

// A registry key read and written as an ini file, opened for reading alone or for both.
class TOdcRegIniFile : public TRegIniFile {
  DECLARE_CLASS(TOdcRegIniFile, TRegIniFile);

 public:
  TOdcRegIniFile(HKEY root, std::wstring_view path, bool readOnly)
      : TRegIniFile(root, path, readOnly ? KEY_READ : KEY_ALL_ACCESS) {}
};

// Typed settings in an ini file or in the registry. Each call opens the store and closes it again. A blank section
// stands for the one that was used last. A missing value gives the fallback; one that does not convert raises
// EConvertError.
class TOdcIniCtrl : public TOdcCustomComponent {
  DECLARE_CLASS(TOdcIniCtrl, TOdcCustomComponent);

 public:
  using TOdcCustomComponent::TOdcCustomComponent;

  // --- Where ---------------------------------------------------------------------------------------------------------
  TOdcIniTarget GetTarget() const { return FTarget; }
  void SetTarget(TOdcIniTarget value) { FTarget = value; }
  // A name without an extension gets ".INI". An empty one is the program's.
  const WideString& GetIniFile() const { return FIniFile; }
  void SetIniFile(const WideString& value);
  TOdcPathPrefix GetIniPrefix() const { return FIniPrefix; }
  void SetIniPrefix(TOdcPathPrefix value) { FIniPrefix = value; }
  // The file's full name.
  WideString GetIniName();
  TOdcRegRootKey GetRegRoot() const { return FRegRoot; }
  void SetRegRoot(TOdcRegRootKey value) { FRegRoot = value; }
  // The path that is used, ending in a backslash: the one that was set, or else the application's default.
  WideString GetRegPath() const;
  void SetRegPath(const WideString& value) { FRegPath = value; }

  // --- Names ---------------------------------------------------------------------------------------------------------
  // Unless Common, the sections of an ini file end in "." and User or, with NetUser, the logged-on user's name.
  bool GetCommon() const { return FCommon; }
  void SetCommon(bool value) { FCommon = value; }
  const WideString& GetUser() const { return FUser; }
  void SetUser(const WideString& value) { FUser = value; }
  bool GetNetUser() const { return FNetUser; }
  void SetNetUser(bool value);
  // The name in the store, which is remembered. In the registry "#ROOT" stands for the path's own values.
  WideString GetSectionName(const WideString& section);
  void SetSection(const WideString& section) { GetSectionName(section); }
  // Whether the entries of a list are counted in letters, of which there are 26.
  bool GetAlphaCounter() const { return FAlphaCounter; }
  void SetAlphaCounter(bool value);
  std::uint8_t GetMaxEntries() const { return FMaxEntries; }
  void SetMaxEntries(std::uint8_t value);
  WideString GetCounterIdent(int index) const;

  // --- Encoding of what is stored as text. It is no protection.
  // --------------------------------------------------------
  bool GetEncoded() const { return FEncoded; }
  void SetEncoded(bool value) { FEncoded = value; }
  TOdcIniCryptMode GetCryptMode() const { return FCryptMode; }
  void SetCryptMode(TOdcIniCryptMode value) { FCryptMode = value; }
  std::uint16_t GetEncKey() const { return FEncKey; }
  void SetEncKey(std::uint16_t value) { FEncKey = value; }

  // --- Values --------------------------------------------------------------------------------------------------------
  WideString ReadString(const WideString& section, const WideString& ident, const WideString& fallback);
  void WriteString(const WideString& section, const WideString& ident, const WideString& value);
  int ReadInteger(const WideString& section, const WideString& ident, int fallback);
  void WriteInteger(const WideString& section, const WideString& ident, int value);
  bool ReadBool(const WideString& section, const WideString& ident, bool fallback);
  void WriteBool(const WideString& section, const WideString& ident, bool value);
  double ReadFloat(const WideString& section, const WideString& ident, double fallback);
  void WriteFloat(const WideString& section, const WideString& ident, double value);
  TDateTime ReadDate(const WideString& section, const WideString& ident, const TDateTime& fallback);
  void WriteDate(const WideString& section, const WideString& ident, const TDateTime& value);
  TDateTime ReadTime(const WideString& section, const WideString& ident, const TDateTime& fallback);
  void WriteTime(const WideString& section, const WideString& ident, const TDateTime& value);
  TDateTime ReadDateTime(const WideString& section, const WideString& ident, const TDateTime& fallback);
  void WriteDateTime(const WideString& section, const WideString& ident, const TDateTime& value);
  TColor ReadColor(const WideString& section, const WideString& ident, TColor fallback);
  void WriteColor(const WideString& section, const WideString& ident, TColor value);
  TPoint ReadPoint(const WideString& section, const WideString& ident, TPoint fallback);
  void WritePoint(const WideString& section, const WideString& ident, TPoint value);
  TRect ReadRect(const WideString& section, const WideString& ident, const TRect& fallback);
  void WriteRect(const WideString& section, const WideString& ident, const TRect& value);
  // False when no font is stored.
  bool ReadFont(const WideString& section, const WideString& ident, TFont& font);
  void WriteFont(const WideString& section, const WideString& ident, const TFont& font);

  // --- Whole sections ------------------------------------------------------------------------------------------------
  // A list is the keys of the ident with a counter. Writing erases ALL of the section first.
  void ReadStrings(const WideString& section, const WideString& ident, TStrings& list);
  void WriteStrings(const WideString& section, const WideString& ident, const TStrings& list);
  void ReadStringsExt(const WideString& section, const WideString& ident, TStrings& list, int maxCount);
  void WriteStringsExt(const WideString& section, const WideString& ident, const TStrings& list, int maxCount);
  // These two take the section's name as it is.
  void ReadColorList(const WideString& section, TStrings& list);
  void WriteColorList(const WideString& section, const TStrings& list);
  void ReadObject(const WideString& section, TObject& object);
  void WriteObject(const WideString& section, TObject& object);
  void ReadSection(const WideString& section, TStrings& keys);
  void ReadSections(TStrings& sections);
  void ReadSectionValues(const WideString& section, TStrings& lines);
  void EraseSection(const WideString& section);
  void DeleteKey(const WideString& section, const WideString& ident);

  // For icmCustom.
  TOdcIniCryptEvent OnEncodeString;
  TOdcIniCryptEvent OnDecodeString;

 protected:
  static void Publish(TPropertyTable<TOdcIniCtrl>& table);

  virtual WideString GetNetUserName() const;
  virtual WideString DoEncode(const WideString& text);
  virtual WideString DoDecode(const WideString& stored);

 private:
  static constexpr std::uint8_t kDefaultMaxEntries = 16;
  static constexpr std::uint16_t kDefaultEncKey = 29753;

  std::unique_ptr<TCustomIniFile> Open(bool readOnly);
  std::unique_ptr<TCustomIniFile> OpenToRead() { return Open(true); }
  std::unique_ptr<TCustomIniFile> OpenToWrite() { return Open(false); }
  std::optional<WideString> FindString(const WideString& section, const WideString& ident);
  WideString ToStoredForm(const TCustomIniFile& file, const WideString& text);
  int LimitCount(int count) const;

  TOdcIniTarget FTarget = itAuto;
  WideString FIniFile;
  TOdcPathPrefix FIniPrefix = ppWindows;
  TOdcRegRootKey FRegRoot = rpCurrentUser;
  WideString FRegPath;
  bool FCommon = true;
  WideString FUser;
  bool FNetUser = false;
  WideString FSection;
  bool FAlphaCounter = false;
  std::uint8_t FMaxEntries = kDefaultMaxEntries;
  bool FEncoded = false;
  TOdcIniCryptMode FCryptMode = icmKey;
  std::uint16_t FEncKey = kDefaultEncKey;
};

}  // namespace tamsenvue
