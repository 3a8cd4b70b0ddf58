// The setting objects that a face controller hands to its controls, and their container.
#pragma once

#include <vector>

#include "framework/core/Component.h"
#include "framework/graphics/Color.h"
#include "support/core/OdcObject.h"

namespace tamsenvue {

class TStream;
class TWriter;

// A background colour. Assign notifies nobody.
class TOdcColorObject : public TOdcObject {
  DECLARE_CLASS(TOdcColorObject, TOdcObject);

 public:
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);

  WideString GetSetStr() const override { return ColorToString(FColor); }
  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcColorObject>& table);

 private:
  TColor FColor = clBtnFace;
};

// The switches of a control. Assign notifies nobody.
class TOdcCtlSettings : public TOdcObject {
  DECLARE_CLASS(TOdcCtlSettings, TOdcObject);

 public:
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool GetCtlXP() const { return FCtlXP; }
  void SetCtlXP(bool value);

  WideString GetSetStr() const override;
  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcCtlSettings>& table);

 private:
  bool FTransparent = false;
  bool FCtlXP = true;
};

DECLARE_ENUM(TOdcCFCSettingObjectKind, cfcUnknown, cfcFont, cfcFont3D, cfcFontFX, cfcFillObject, cfcBitmapEffect,
             cfcBevel, cfcColor, cfcCtlSettings);

// Null for cfcUnknown.
const TClass* OdcCFCGetSettingsClass(TOdcCFCSettingObjectKind kind);
// A descendant of a setting class is cfcUnknown.
TOdcCFCSettingObjectKind OdcCFCGetSettingsKindClass(const TClass* type);
TOdcCFCSettingObjectKind OdcCFCGetSettingsKindObject(const TObject& object);
// For the library's start-up.
void RegisterFaceSettingClasses();

// Owns named setting objects. Names are looked up without regard to case; a bad index raises EListError.
class TOdcCFCSettingObjects : public TComponent {
  DECLARE_CLASS(TOdcCFCSettingObjects, TComponent);

 public:
  using TComponent::TComponent;

  // Null unless the class is exactly a setting class.
  static TOwned<TPersistent> CreateCFCObject(const TClass* type);

  int GetCount() const { return static_cast<int>(FEntries.size()); }
  TPersistent* GetItem(int index) const;
  // Frees the object that had the name.
  void SetItem(int index, TOwned<TPersistent> object);
  WideString GetObjName(int index) const;
  // A name that another object has gets a number.
  void SetObjName(int index, const WideString& name);
  WideString UniqueName(const WideString& base) const;

  // -1, or an empty name, when there is none.
  int IndexOf(const WideString& name) const;
  int IndexOfObject(const TObject* object) const;
  WideString NameOfObject(const TObject* object) const;
  int FindInstanceOf(const TClass& type, bool exact, int start) const;

  // These return the index, or -1 when there is no object. Without a name, one is made from the class's.
  int Add(TOwned<TPersistent> object, const WideString& name = {});
  int Add(TOdcCFCSettingObjectKind kind);
  void Insert(int index, TOwned<TPersistent> object, const WideString& name);
  // Frees the object and returns the index that it had, or -1.
  int Remove(const TObject* object);
  void Clear();

  // Loading replaces the content; an error leaves it as it was.
  void SaveToStream(TStream& stream);
  void LoadFromStream(TStream& stream);
  void SaveToFile(const WideString& fileName);
  void LoadFromFile(const WideString& fileName);
  // Takes all objects of another container in place of its own.
  void TakeFrom(TOdcCFCSettingObjects& source);

  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  // Fired when objects have left the container, before they are freed.
  TNotifyEvent OnRelease;

 private:
  struct TEntry {
    WideString Name;
    TOwned<TPersistent> Object;
  };

  void Replace(std::vector<TEntry> entries);
  void ReadSettings(TReader& reader);
  void WriteSettings(TWriter& writer) const;

  std::vector<TEntry> FEntries;
};

}  // namespace tamsenvue
