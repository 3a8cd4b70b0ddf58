#include "support/appearance/FaceStateObjects.h"

#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"

namespace tamsenvue {

// --- TOdcCFCStateObject ----------------------------------------------------------------------------------------------

void TOdcCFCStateObject::Publish(TPropertyTable<TOdcCFCStateObject>& table) {
  table.Add("Settings", &TOdcCFCStateObject::GetSettings);
}

const TOdcCFCSettingObjects* TOdcCFCStateObject::GetObjects() const {
  const auto* states = dynamic_cast<const TOdcCFCStateObjects*>(GetCollection());
  return states != nullptr ? states->GetObjects() : nullptr;
}

void TOdcCFCStateObject::SetSettings(const TStrings& value) {
  if (&value != &FSettings) {
    FSettings.Assign(&value);
  }
}

int TOdcCFCStateObject::IndexOfInstance(const TClass& type) const {
  for (int index = 0; index < FSettings.GetCount(); ++index) {
    const TObject* setting = FSettings.GetObject(index);
    if (setting != nullptr && setting->ClassType().InheritsFrom(type)) {
      return index;
    }
  }
  return -1;
}

TObject* TOdcCFCStateObject::FindSetting(const TClass& type) const {
  const int index = IndexOfInstance(type);
  return index >= 0 ? FSettings.GetObject(index) : nullptr;
}

int TOdcCFCStateObject::IndexOfSetting(TOdcCFCSettingObjectKind kind) const {
  const TClass* type = OdcCFCGetSettingsClass(kind);
  return type != nullptr ? IndexOfInstance(*type) : -1;
}

bool TOdcCFCStateObject::Add(TPersistent* setting, bool replace) {
  const TOdcCFCSettingObjects* objects = GetObjects();
  if (setting == nullptr || objects == nullptr || objects->IndexOfObject(setting) < 0) {
    return false;
  }
  const WideString name = objects->NameOfObject(setting);
  for (int index = 0; index < FSettings.GetCount(); ++index) {
    const TObject* present = FSettings.GetObject(index);
    if (present != nullptr && &present->ClassType() == &setting->ClassType()) {
      if (replace) {
        FSettings.Put(index, name);
        FSettings.PutObject(index, setting);
      }
      return replace;
    }
  }
  FSettings.AddObject(name, setting);
  return true;
}

void TOdcCFCStateObject::Synchronize() {
  const TOdcCFCSettingObjects* objects = GetObjects();
  for (int index = FSettings.GetCount() - 1; index >= 0; --index) {
    const int found = objects != nullptr ? objects->IndexOf(FSettings.Get(index)) : -1;
    if (found >= 0) {
      FSettings.PutObject(index, objects->GetItem(found));
    } else {
      FSettings.Delete(index);
    }
  }
}

void TOdcCFCStateObject::SynchronizeName() {
  const TOdcCFCSettingObjects* objects = GetObjects();
  for (int index = FSettings.GetCount() - 1; objects != nullptr && index >= 0; --index) {
    if (objects->IndexOf(FSettings.Get(index)) >= 0) {
      continue;
    }
    if (const int found = objects->IndexOfObject(FSettings.GetObject(index)); found >= 0) {
      FSettings.Put(index, objects->GetObjName(found));
    } else {
      FSettings.Delete(index);
    }
  }
}

void TOdcCFCStateObject::Assign(const TPersistent* source) {
  if (const auto* state = dynamic_cast<const TOdcCFCStateObject*>(source)) {
    SetSettings(state->FSettings);
    FKind = state->FKind;
    Synchronize();
  } else {
    inherited::Assign(source);
  }
}

void TOdcCFCStateObject::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      "Kind", [this](TReader& reader) { ReadKind(reader); }, [this](TWriter& writer) { WriteKind(writer); }, true);
}

void TOdcCFCStateObject::ReadKind(TReader& reader) {
  TOdcStateList kind{};
  reader.ReadListBegin();
  for (std::size_t index = 0; !reader.EndOfList(); ++index) {
    const int condition = reader.ReadInteger();
    if (index < kind.size()) {
      kind[index] = static_cast<TOdcCondition>(condition);
    }
  }
  reader.ReadListEnd();
  FKind = OdcCFCFindState(kind);
}

void TOdcCFCStateObject::WriteKind(TWriter& writer) const {
  writer.WriteListBegin();
  for (const TOdcCondition condition : FKind) {
    writer.WriteInteger(Ord(condition));
  }
  writer.WriteListEnd();
}

void TOdcCFCStateObject::ReadSettings(TReader& reader) {
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    reader.ReadInteger();
  }
  reader.ReadListEnd();
}

void TOdcCFCStateObject::WriteSettings(TWriter& writer) {
  writer.WriteListBegin();
  writer.WriteListEnd();
}

// --- TOdcCFCStateObjects ---------------------------------------------------------------------------------------------

TOdcCFCStateObject* TOdcCFCStateObjects::Add() {
  return static_cast<TOdcCFCStateObject*>(inherited::Add());
}

TOdcCFCStateObject* TOdcCFCStateObjects::GetItem(int index) const {
  return static_cast<TOdcCFCStateObject*>(inherited::GetItem(index));
}

int TOdcCFCStateObjects::ItemByKind(const TOdcStateList& state) const {
  for (int index = 0; index < GetCount(); ++index) {
    if (OdcCFCCompareStates(GetItem(index)->getKind(), state)) {
      return index;
    }
  }
  return -1;
}

void TOdcCFCStateObjects::Synchronize() {
  for (int index = 0; index < GetCount(); ++index) {
    GetItem(index)->Synchronize();
  }
}

void TOdcCFCStateObjects::SynchronizeNames() {
  for (int index = 0; index < GetCount(); ++index) {
    GetItem(index)->SynchronizeName();
  }
}

}  // namespace tamsenvue
