#include "support/appearance/FaceSettings.h"

#include <algorithm>
#include <utility>

#include "framework/streaming/FileStream.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "support/appearance/Bevel.h"
#include "support/appearance/BitmapEffectObject.h"
#include "support/appearance/Caption3D.h"

namespace tamsenvue {
namespace {

// By kind.
std::array<const TClass*, kEnumCount<TOdcCFCSettingObjectKind>> SettingClasses() {
  return {nullptr,
          &TFont::Class(),
          &TOdc3DCaption::Class(),
          &TOdcFxCaption::Class(),
          &TOdcFillObject::Class(),
          &TOdcBitmapEffectObject::Class(),
          &TOdcBevel::Class(),
          &TOdcColorObject::Class(),
          &TOdcCtlSettings::Class()};
}

bool HasPublishedProperties(const TClass& type) {
  return !type.GetProperties().GetPublished().empty();
}

template <class Range, class Predicate>
int IndexWhere(const Range& range, Predicate matches, int start = 0) {
  for (int index = std::max(start, 0); index < static_cast<int>(range.size()); ++index) {
    if (matches(range[index])) {
      return index;
    }
  }
  return -1;
}

}  // namespace

// --- The two small settings ------------------------------------------------------------------------------------------

void TOdcColorObject::Publish(TPropertyTable<TOdcColorObject>& table) {
  table.Add("Color", &TOdcColorObject::GetColor, &TOdcColorObject::SetColor).Default(clBtnFace);
}

void TOdcColorObject::SetColor(TColor value) {
  StoreAndChange(FColor, value);
}

void TOdcColorObject::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TOdcColorObject*>(source)) {
    FColor = other->FColor;
  } else {
    inherited::Assign(source);
  }
}

void TOdcCtlSettings::Publish(TPropertyTable<TOdcCtlSettings>& table) {
  table.Add("Transparent", &TOdcCtlSettings::GetTransparent, &TOdcCtlSettings::SetTransparent).Default(false);
  table.Add("CtlXP", &TOdcCtlSettings::GetCtlXP, &TOdcCtlSettings::SetCtlXP).Default(true);
}

void TOdcCtlSettings::SetTransparent(bool value) {
  StoreAndChange(FTransparent, value);
}

void TOdcCtlSettings::SetCtlXP(bool value) {
  StoreAndChange(FCtlXP, value);
}

WideString TOdcCtlSettings::GetSetStr() const {
  const auto word = [](bool value) { return value ? L"True" : L"False"; };
  return Format(L"Transp.: %s, CtlXP: %s", word(FTransparent), word(FCtlXP));
}

void TOdcCtlSettings::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TOdcCtlSettings*>(source)) {
    FTransparent = other->FTransparent;
    FCtlXP = other->FCtlXP;
  } else {
    inherited::Assign(source);
  }
}

// --- Kinds -----------------------------------------------------------------------------------------------------------

const TClass* OdcCFCGetSettingsClass(TOdcCFCSettingObjectKind kind) {
  return SettingClasses()[Ord(kind)];
}

TOdcCFCSettingObjectKind OdcCFCGetSettingsKindClass(const TClass* type) {
  const int index = IndexWhere(SettingClasses(), [type](const TClass* candidate) { return candidate == type; });
  return EnumFromOrdinal<TOdcCFCSettingObjectKind>(index).value_or(cfcUnknown);
}

TOdcCFCSettingObjectKind OdcCFCGetSettingsKindObject(const TObject& object) {
  return OdcCFCGetSettingsKindClass(&object.ClassType());
}

void RegisterFaceSettingClasses() {
  for (const TClass* type : SettingClasses()) {
    if (type != nullptr) {
      RegisterClass(*type);
    }
  }
}

// --- TOdcCFCSettingObjects -------------------------------------------------------------------------------------------

TOwned<TPersistent> TOdcCFCSettingObjects::CreateCFCObject(const TClass* type) {
  return OdcCFCGetSettingsKindClass(type) != cfcUnknown ? type->CreateObject<TPersistent>() : nullptr;
}

TPersistent* TOdcCFCSettingObjects::GetItem(int index) const {
  CheckIndex(index, GetCount());
  return FEntries[index].Object.get();
}

void TOdcCFCSettingObjects::SetItem(int index, TOwned<TPersistent> object) {
  CheckIndex(index, GetCount());
  const TOwned<TPersistent> released = std::exchange(FEntries[index].Object, std::move(object));
  OnRelease(this);
}

WideString TOdcCFCSettingObjects::GetObjName(int index) const {
  CheckIndex(index, GetCount());
  return FEntries[index].Name;
}

void TOdcCFCSettingObjects::SetObjName(int index, const WideString& name) {
  CheckIndex(index, GetCount());
  const int holder = IndexOf(name);
  FEntries[index].Name = holder < 0 || holder == index ? name : UniqueName(name);
}

WideString TOdcCFCSettingObjects::UniqueName(const WideString& base) const {
  for (int number = 0;; ++number) {
    WideString name = base + std::to_wstring(number);
    if (IndexOf(name) < 0) {
      return name;
    }
  }
}

int TOdcCFCSettingObjects::IndexOf(const WideString& name) const {
  return IndexWhere(FEntries, [&](const TEntry& entry) { return CompareText(entry.Name, name) == 0; });
}

int TOdcCFCSettingObjects::IndexOfObject(const TObject* object) const {
  return IndexWhere(FEntries, [&](const TEntry& entry) { return entry.Object.get() == object; });
}

WideString TOdcCFCSettingObjects::NameOfObject(const TObject* object) const {
  const int index = IndexOfObject(object);
  return index >= 0 ? FEntries[index].Name : WideString();
}

int TOdcCFCSettingObjects::FindInstanceOf(const TClass& type, bool exact, int start) const {
  const auto matches = [&](const TEntry& entry) {
    return entry.Object && (exact ? &entry.Object->ClassType() == &type : entry.Object->ClassType().InheritsFrom(type));
  };
  return IndexWhere(FEntries, matches, start);
}

int TOdcCFCSettingObjects::Add(TOwned<TPersistent> object, const WideString& name) {
  if (!object) {
    return -1;
  }
  const WideString usedName = name.empty() ? UniqueName(FromUtf8(object->ClassName())) : name;
  Insert(GetCount(), std::move(object), usedName);
  return GetCount() - 1;
}

int TOdcCFCSettingObjects::Add(TOdcCFCSettingObjectKind kind) {
  return Add(CreateCFCObject(OdcCFCGetSettingsClass(kind)));
}

void TOdcCFCSettingObjects::Insert(int index, TOwned<TPersistent> object, const WideString& name) {
  CheckIndex(index, GetCount() + 1);
  FEntries.insert(FEntries.begin() + index, {name, std::move(object)});
}

int TOdcCFCSettingObjects::Remove(const TObject* object) {
  const int index = IndexOfObject(object);
  if (index >= 0) {
    const TEntry released = std::move(FEntries[index]);
    FEntries.erase(FEntries.begin() + index);
    OnRelease(this);
  }
  return index;
}

void TOdcCFCSettingObjects::Clear() {
  Replace({});
}

void TOdcCFCSettingObjects::TakeFrom(TOdcCFCSettingObjects& source) {
  Replace(std::exchange(source.FEntries, {}));
  source.OnRelease(&source);
}

void TOdcCFCSettingObjects::Replace(std::vector<TEntry> entries) {
  FEntries.swap(entries);
  OnRelease(this);
}

void TOdcCFCSettingObjects::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TOdcCFCSettingObjects*>(source);
  if (other == nullptr) {
    inherited::Assign(source);
    return;
  }
  if (other == this) {
    return;
  }
  std::vector<TEntry> copies;
  for (const TEntry& entry : other->FEntries) {
    if (entry.Object) {
      copies.push_back({entry.Name, entry.Object->ClassType().CreateObject<TPersistent>()});
      copies.back().Object->Assign(entry.Object.get());
    }
  }
  Replace(std::move(copies));
}

void TOdcCFCSettingObjects::SaveToStream(TStream& stream) {
  WriteComponent(stream, *this);
}

void TOdcCFCSettingObjects::LoadFromStream(TStream& stream) {
  const auto loaded = MakeOwned<TOdcCFCSettingObjects>(nullptr);
  ReadComponent(stream, loaded.get());
  TakeFrom(*loaded);
}

void TOdcCFCSettingObjects::SaveToFile(const WideString& fileName) {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

void TOdcCFCSettingObjects::LoadFromFile(const WideString& fileName) {
  TFileStream file(fileName, fmOpenRead);
  LoadFromStream(file);
}

void TOdcCFCSettingObjects::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      "Settings", [this](TReader& reader) { ReadSettings(reader); }, [this](TWriter& writer) { WriteSettings(writer); },
      !FEntries.empty());
}

void TOdcCFCSettingObjects::ReadSettings(TReader& reader) {
  std::vector<TEntry> entries;
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    reader.ReadListBegin();
    const TClass* type = FindClass(reader.ReadString());
    TEntry entry{reader.ReadWideString(), CreateCFCObject(type)};
    reader.ReadListEnd();

    if (entry.Object) {
      reader.ReadListBegin();
      reader.ReadProperties(*entry.Object);
      entries.push_back(std::move(entry));
    } else if (type == nullptr || HasPublishedProperties(*type)) {
      reader.SkipProperties();
    }
  }
  reader.ReadListEnd();
  Replace(std::move(entries));
}

void TOdcCFCSettingObjects::WriteSettings(TWriter& writer) const {
  writer.WriteListBegin();
  for (const auto& [name, object] : FEntries) {
    if (!object) {
      continue;
    }
    writer.WriteListBegin();
    writer.WriteString(object->ClassName());
    writer.WriteWideString(name);
    writer.WriteListEnd();
    if (HasPublishedProperties(object->ClassType())) {
      writer.WriteListBegin();
      writer.WriteProperties(*object);
      writer.WriteListEnd();
    }
  }
  writer.WriteListEnd();
}

}  // namespace tamsenvue
