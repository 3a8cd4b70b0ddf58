#include "framework/streaming/Reader.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Collection.h"
#include "framework/core/Errors.h"
#include "framework/core/Scope.h"

namespace tamsenvue {
namespace {

// Far above any real form, and far below what the stack holds.
constexpr int kMaxDepth = 100;

// An error whose message already says where it happened.
DECLARE_EXCEPTION(EPlacedReadError, EReadError);

template <class Work>
void AtPlace(const std::string& place, Work work) {
  try {
    work();
  } catch (const EPlacedReadError&) {
    throw;
  } catch (const Exception& error) {
    throw EPlacedReadError(Format(L"Error reading %s: %s", place, error.GetMessage()));
  }
}

// A reference is the name of a component of the root, or of the root itself.
TComponent* FindReferenced(TComponent* root, std::string_view name) {
  if (root == nullptr) {
    return nullptr;
  }
  TComponent* owned = root->FindComponent(name);
  return owned == nullptr && SameText(root->GetName(), name) ? root : owned;
}

}  // namespace

void TReader::RaiseInvalidValue() {
  throw EReadError(L"Invalid property value");
}

int TReader::OrdinalOf(const TEnumNames& names, std::string_view name) {
  const std::optional<int> ordinal = names.Find(name);
  if (!ordinal) {
    RaiseInvalidValue();
  }
  return *ordinal;
}

auto TReader::EnterLevel() {
  if (FDepth >= kMaxDepth) {
    throw EReadError(L"The stream is nested too deeply");
  }
  return TScopedValue(FDepth, FDepth + 1);
}

// --- Values ----------------------------------------------------------------------------------------------------------

TValueType TReader::ReadValue() {
  const auto type = EnumFromOrdinal<TValueType>(GetStream().ReadValue<std::uint8_t>());
  if (!type) {
    RaiseInvalidValue();
  }
  return *type;
}

TValueType TReader::NextValue() {
  const TValueType type = ReadValue();
  GetStream().Seek(-1, soCurrent);
  return type;
}

bool TReader::EndOfList() {
  const auto next = GetStream().ReadValue<std::uint8_t>();
  GetStream().Seek(-1, soCurrent);
  return next == Ord(vaNull);
}

void TReader::CheckValue(TValueType expected) {
  if (ReadValue() != expected) {
    RaiseInvalidValue();
  }
}

std::int64_t TReader::ReadInt64() {
  switch (ReadValue()) {
    case vaInt8:
      return GetStream().ReadValue<std::int8_t>();
    case vaInt16:
      return GetStream().ReadValue<std::int16_t>();
    case vaInt32:
      return GetStream().ReadValue<std::int32_t>();
    case vaInt64:
      return GetStream().ReadValue<std::int64_t>();
    default:
      RaiseInvalidValue();
  }
}

int TReader::ReadInteger() {
  const std::int64_t value = ReadInt64();
  if (!std::in_range<int>(value)) {
    RaiseInvalidValue();
  }
  return static_cast<int>(value);
}

double TReader::ReadFloat() {
  if (NextValue() != vaFloat) {
    return static_cast<double>(ReadInt64());
  }
  ReadValue();
  const auto value = GetStream().ReadValue<double>();
  if (!std::isfinite(value)) {
    RaiseInvalidValue();
  }
  return value;
}

bool TReader::ReadBoolean() {
  const TValueType type = ReadValue();
  if (type != vaTrue && type != vaFalse) {
    RaiseInvalidValue();
  }
  return type == vaTrue;
}

std::string TReader::ReadName() {
  return GetStream().ReadChars(GetStream().ReadValue<std::uint8_t>());
}

std::string TReader::ReadIdent() {
  CheckValue(vaIdent);
  return ReadName();
}

AnsiString TReader::ReadString() {
  if (NextValue() == vaWString) {
    return ToAnsi(ReadWideString());
  }
  switch (ReadValue()) {
    case vaString:
      return ReadName();
    case vaLString:
      return GetStream().ReadChars(GetStream().ReadValue<std::int32_t>());
    default:
      RaiseInvalidValue();
  }
}

WideString TReader::ReadWideString() {
  if (NextValue() != vaWString) {
    return ToWide(ReadString());
  }
  ReadValue();
  return GetStream().ReadWideChars(GetStream().ReadValue<std::int32_t>());
}

std::vector<std::string> TReader::ReadSetNames() {
  CheckValue(vaSet);
  std::vector<std::string> names;
  for (std::string name = ReadName(); !name.empty(); name = ReadName()) {
    names.push_back(name);
  }
  return names;
}

void TReader::SkipValue() {
  const auto level = EnterLevel();
  switch (const TValueType type = NextValue()) {
    case vaList:
    case vaCollection:
      for (ReadValue(); !EndOfList();) {
        if (type == vaList) {
          SkipValue();
        } else {
          SkipProperties();
        }
      }
      ReadListEnd();
      break;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
    case vaFloat:
      ReadFloat();
      break;
    case vaIdent:
      ReadIdent();
      break;
    case vaSet:
      ReadSetNames();
      break;
    case vaString:
    case vaLString:
    case vaWString:
      ReadWideString();
      break;
    case vaBinary:
      ReadValue();
      GetStream().ReadBytes(GetStream().ReadValue<std::int32_t>());
      break;
    default:
      ReadValue();
  }
}

void TReader::SkipProperties() {
  for (ReadListBegin(); !ReadName().empty();) {
    SkipValue();
  }
}

// --- Properties ------------------------------------------------------------------------------------------------------

void TReader::ReadProperties(TPersistent& object) {
  while (!EndOfList()) {
    ReadProperty(object);
  }
  ReadListEnd();
}

void TReader::ReadProperty(TPersistent& object) {
  const auto level = EnterLevel();
  const std::string path = ReadName();
  const TScopedValue place(FPlace, (FPlace.empty() ? std::string(object.ClassName()) : FPlace) + "." + path);
  AtPlace(FPlace, [&] { ReadPropertyValue(object, path); });
}

void TReader::ReadPropertyValue(TPersistent& object, std::string_view path) {
  const std::size_t dot = path.find('.');
  const TPropertyInfo* property = object.ClassType().GetProperties().Find(path.substr(0, dot));
  const bool isPart = property != nullptr && property->Kind == pkObject;
  auto* part = isPart ? static_cast<TPersistent*>(std::get<TObject*>(property->Get(object))) : nullptr;

  if (isPart && dot != std::string_view::npos) {
    ReadPropertyValue(*part, path.substr(dot + 1));
  } else if (auto* collection = dynamic_cast<TCollection*>(part)) {
    CheckValue(vaCollection);
    ReadCollection(*collection);
  } else if (property != nullptr && property->Set && !isPart && dot == std::string_view::npos) {
    ReadPublished(object, *property);
  } else {
    const TScopedValue wanted(FWantedEntry, std::string(path));
    object.DefineProperties(*this);
    if (!FWantedEntry.empty() || path.empty()) {
      throw EReadError(L"Property does not exist");
    }
  }
}

void TReader::ReadPublished(TPersistent& object, const TPropertyInfo& property) {
  if (property.IsOrdinal()) {
    property.Set(object, ReadOrdinal(property));
  } else if (property.Kind == pkFloat) {
    property.Set(object, ReadFloat());
  } else if (property.Kind == pkString) {
    property.Set(object, TPropertyValue(std::in_place_type<WideString>, ReadWideString()));
  } else if (property.Kind == pkEvent) {
    ReadEvent(object, property);
  } else if (NextValue() == vaNil) {
    ReadValue();
    property.Set(object, static_cast<TObject*>(nullptr));
  } else {
    FKeptAlive.emplace_back(&object);
    FFixups.push_back({&object, &property, ReadIdent(), FPlace});
  }
}

std::int64_t TReader::ReadOrdinal(const TPropertyInfo& property) {
  if (property.Kind == pkBoolean) {
    return ReadBoolean() ? 1 : 0;
  }
  if (property.Kind == pkEnumeration) {
    return OrdinalOf(*property.Names, ReadIdent());
  }
  std::int64_t value = 0;
  if (property.Kind == pkSet) {
    for (const std::string& name : ReadSetNames()) {
      value |= std::int64_t{1} << OrdinalOf(*property.Names, name);
    }
    return value;
  }
  if (NextValue() == vaIdent) {
    const std::string name = ReadIdent();
    const auto found = std::ranges::find_if(property.Identifiers, [&](auto id) { return SameText(id.Name, name); });
    if (found == property.Identifiers.end()) {
      RaiseInvalidValue();
    }
    return found->Value;
  }
  if (property.Kind == pkChar && (NextValue() == vaWString || NextValue() == vaString)) {
    const WideString text = ReadWideString();
    value = text.size() == 1 ? text.front() : -1;
  } else {
    value = ReadInt64();
  }
  if (value < property.Min || value > property.Max) {
    RaiseInvalidValue();
  }
  return value;
}

void TReader::ReadEvent(TPersistent& object, const TPropertyInfo& property) {
  std::any handler;
  if (NextValue() == vaNil) {
    ReadValue();
  } else {
    const std::string name = ReadIdent();
    TComponent* root = GetRoot();
    if (const TMethodInfo* method = root != nullptr ? root->ClassType().GetProperties().FindMethod(name) : nullptr) {
      handler = method->Bind(*root);
    } else if (!FIgnoreMissingMethods) {
      throw EReadError(Format(L"There is no handler named %s", name));
    }
  }
  try {
    property.Set(object, TPropertyValue(std::in_place_type<std::any>, handler));
  } catch (const std::bad_any_cast&) {
    throw EReadError(L"The handler does not fit the event");
  }
}

void TReader::ReadCollection(TCollection& collection) {
  const auto update = UpdateScope(collection);
  collection.Clear();
  while (!EndOfList()) {
    ReadListBegin();
    const TScopedValue place(FPlace, Format("%s[%d]", FPlace, collection.GetCount()));
    ReadProperties(*collection.Add());
  }
  ReadListEnd();
}

bool TReader::TakeEntry(std::string_view name) {
  const bool wanted = SameText(FWantedEntry, name);
  if (wanted) {
    FWantedEntry.clear();
  }
  return wanted;
}

void TReader::DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                             const std::function<void(TWriter&)>& /*write*/, bool /*hasData*/) {
  if (read && TakeEntry(name)) {
    read(*this);
  }
}

void TReader::DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& read,
                                   const std::function<void(TStream&)>& /*write*/, bool /*hasData*/) {
  if (read && TakeEntry(name)) {
    CheckValue(vaBinary);
    TMemoryStream data(GetStream().ReadBytes(GetStream().ReadValue<std::int32_t>()));
    read(data);
  }
}

// --- Components ------------------------------------------------------------------------------------------------------

TComponent* TReader::ReadRootComponent(TComponent* root) {
  if (GetStream().ReadChars(kComponentSignature.size()) != kComponentSignature) {
    throw EReadError(L"Invalid stream format");
  }
  TScopeExit undo([this] {
    for (TComponent* component : FLoaded) {
      component->FState -= {csLoading, csReading};
    }
    std::for_each(FCreated.rbegin(), FCreated.rend(), std::mem_fn(&TComponent::Free));
  });
  root = ReadInstance(root, true);
  ResolveReferences();
  for (TComponent* component : FLoaded) {
    if (!component->IsFreed()) {
      component->Loaded();
    }
  }
  undo.Dismiss();
  FLoaded.clear();
  FCreated.clear();
  FKeptAlive.clear();
  return root;
}

TComponent* TReader::ReadComponent(TComponent* component) {
  return ReadInstance(component, false);
}

TComponent* TReader::ReadInstance(TComponent* component, bool isRoot) {
  const auto level = EnterLevel();
  const std::string className = ReadName();
  const std::string name = ReadName();
  const TScopedValue place(FPlace, name.empty() ? className : name);
  AtPlace(FPlace, [&] {
    const bool isNew = component == nullptr;
    if (isNew) {
      component = CreateComponent(className, isRoot ? nullptr : FOwner);
    }
    FKeptAlive.emplace_back(component);
    FLoaded.push_back(component);
    component->FState += {csLoading, csReading};
    if (isRoot) {
      SetRoot(component);
    }
    // A second instance of a form under one owner stays nameless.
    const TComponent* owner = component->GetOwner();
    if (!name.empty() && !(isRoot && owner != nullptr && owner->FindComponent(name) != nullptr)) {
      component->SetName(name);
    }
    if (isNew && !isRoot) {
      component->SetParentComponent(FParent);
    }
    component->ReadState(*this);
    component->FState.Exclude(csReading);
  });
  return component;
}

TComponent* TReader::CreateComponent(const std::string& className, TComponent* owner) {
  const TClass* type = FindClass(className);
  if (type == nullptr) {
    throw EReadError(Format(L"Class %s not found", className));
  }
  return FCreated.emplace_back(type->CreateComponent(owner));
}

void TReader::ReadComponentData(TComponent& component) {
  TComponent* childOwner = component.GetChildOwner();
  const TScopedValue owner(FOwner, childOwner != nullptr ? childOwner : GetRoot());
  ReadProperties(component);
  const TScopedValue parent(FParent, &component);
  while (!EndOfList()) {
    ReadInstance(nullptr, false);
  }
  ReadListEnd();
}

void TReader::ResolveReferences() {
  for (const TFixup& fixup : std::exchange(FFixups, {})) {
    AtPlace(fixup.Place, [&] {
      TComponent* target = FindReferenced(GetRoot(), fixup.Target);
      if (target == nullptr || !target->ClassType().InheritsFrom(fixup.Property->Class())) {
        throw EReadError(Format(L"There is no %s named %s", fixup.Property->Class().GetName(), fixup.Target));
      }
      if (!fixup.Object->IsFreed()) {
        fixup.Property->Set(*fixup.Object, static_cast<TObject*>(target));
      }
    });
  }
}

TComponent* ReadComponent(TStream& stream, TComponent* root) {
  return TReader(stream).ReadRootComponent(root);
}

}  // namespace tamsenvue
