#pragma once

#include "framework/core/StringList.h"
#include "support/appearance/FaceSettings.h"
#include "support/appearance/FaceStates.h"
#include "support/core/OdcObject.h"

namespace tamsenvue {

class TControl;

// Says which setting objects apply in one state. Streams hold only their names; Synchronize finds the objects.
class TOdcCFCStateObject : public TCollectionItem {
  DECLARE_CLASS(TOdcCFCStateObject, TCollectionItem);

 public:
  using TCollectionItem::TCollectionItem;

  const TOdcStateList& getKind() const { return FKind; }
  void setKind(const TOdcStateList& value) { FKind = value; }
  // The names, each with its object.
  TStringList& GetSettings() { return FSettings; }
  void SetSettings(const TStrings& value);

  // The first object of the class or of a descendant; null or -1 when there is none.
  TObject* FindSetting(const TClass& type) const;
  int IndexOfSetting(TOdcCFCSettingObjectKind kind) const;
  // A state has one object of each class. False when the container lacks the object, or when the state has one of its
  // class and may not replace it.
  bool Add(TPersistent* setting, bool replace);
  // Binds the names to the container's objects, and drops those that it lacks.
  void Synchronize();
  // Follows the objects that were renamed.
  void SynchronizeName();

  // Whether the state has painted the control itself, which none does.
  bool Paint(const TControl* /*control*/) const { return false; }
  // A list of integers without meaning: reading skips it, and writing leaves it empty.
  static void ReadSettings(TReader& reader);
  static void WriteSettings(TWriter& writer);

  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  static void Publish(TPropertyTable<TOdcCFCStateObject>& table);

 private:
  const TOdcCFCSettingObjects* GetObjects() const;
  int IndexOfInstance(const TClass& type) const;
  void ReadKind(TReader& reader);
  void WriteKind(TWriter& writer) const;

  TOdcStateList FKind{};
  TStringList FSettings;
};

// The states of a face controller.
class TOdcCFCStateObjects : public TOdcCollection {
  DECLARE_CLASS(TOdcCFCStateObjects, TOdcCollection);

 public:
  explicit TOdcCFCStateObjects(TComponent* owner) : inherited(owner, ItemsOf<TOdcCFCStateObject>()) {}

  TOdcCFCStateObject* Add();
  TOdcCFCStateObject* GetItem(int index) const;
  // -1 when there is none.
  int ItemByKind(const TOdcStateList& state) const;

  // The container that the names refer to. It is not owned.
  const TOdcCFCSettingObjects* GetObjects() const { return FObjects; }
  void SetObjects(const TOdcCFCSettingObjects* value) { FObjects = value; }
  void Synchronize();
  void SynchronizeNames();

 private:
  const TOdcCFCSettingObjects* FObjects = nullptr;
};

}  // namespace tamsenvue
