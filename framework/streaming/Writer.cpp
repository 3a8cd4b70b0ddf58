#include "framework/streaming/Writer.h"

#include <algorithm>

#include "framework/core/Collection.h"
#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"

namespace tamsenvue {

// --- Values ----------------------------------------------------------------------------------------------------------

void TWriter::WriteValue(TValueType type) {
  GetStream().WriteValue(type);
}

void TWriter::WriteInteger(std::int64_t value) {
  const auto tryAs = [&]<class Integer>(TValueType type, Integer) {
    if (std::in_range<Integer>(value)) {
      WriteValue(type);
      GetStream().WriteValue(static_cast<Integer>(value));
    }
    return std::in_range<Integer>(value);
  };
  tryAs(vaInt8, std::int8_t{}) || tryAs(vaInt16, std::int16_t{}) || tryAs(vaInt32, std::int32_t{}) ||
      tryAs(vaInt64, std::int64_t{});
}

void TWriter::WriteFloat(double value) {
  WriteValue(vaFloat);
  GetStream().WriteValue(value);
}

void TWriter::WriteName(std::string_view name) {
  GetStream().WriteValue(CheckedCast<std::uint8_t>(name.size()));
  Write(name.data(), name.size());
}

void TWriter::WriteIdent(std::string_view name) {
  WriteValue(vaIdent);
  WriteName(name);
}

void TWriter::WriteString(std::string_view text) {
  if (std::in_range<std::uint8_t>(text.size())) {
    WriteValue(vaString);
    WriteName(text);
  } else {
    WriteValue(vaLString);
    GetStream().WriteValue(CheckedCast<std::int32_t>(text.size()));
    Write(text.data(), text.size());
  }
}

void TWriter::WriteWideString(std::wstring_view text) {
  WriteValue(vaWString);
  GetStream().WriteValue(CheckedCast<std::int32_t>(text.size()));
  Write(text.data(), text.size() * sizeof(wchar_t));
}

void TWriter::WriteSetNames(std::span<const std::string_view> names) {
  WriteValue(vaSet);
  for (const std::string_view name : names) {
    WriteName(name);
  }
  WriteName("");
}

void TWriter::WriteBinary(std::span<const std::uint8_t> bytes) {
  WriteValue(vaBinary);
  GetStream().WriteValue(CheckedCast<std::int32_t>(bytes.size()));
  GetStream().WriteBytes(bytes);
}

// --- Properties ------------------------------------------------------------------------------------------------------

void TWriter::WritePropertyName(std::string_view name) {
  WriteName(FPropPath + std::string(name));
}

void TWriter::WriteProperties(TPersistent& object) {
  for (const TPropertyInfo* property : object.ClassType().GetProperties().GetPublished()) {
    if ((property->Set || property->Kind == pkObject) && property->IsStored(object)) {
      WriteProperty(object, *property);
    }
  }
  object.DefineProperties(*this);
}

void TWriter::WriteProperty(TPersistent& object, const TPropertyInfo& property) {
  const TPropertyValue value = property.Get(object);
  if (property.IsOrdinal()) {
    if (property.Default != std::get<std::int64_t>(value)) {
      WritePropertyName(property.Name);
      WriteOrdinal(property, std::get<std::int64_t>(value));
    }
  } else if (property.Kind == pkFloat) {
    // Where a predicate has chosen to store the value, 0 need not be what the constructor gives.
    if (std::get<double>(value) != 0 || property.Stored) {
      WritePropertyName(property.Name);
      WriteFloat(std::get<double>(value));
    }
  } else if (property.Kind == pkString) {
    if (!std::get<WideString>(value).empty()) {
      WritePropertyName(property.Name);
      WriteWideString(std::get<WideString>(value));
    }
  } else if (property.Kind == pkObject) {
    WritePart(property.Name, *static_cast<TPersistent*>(std::get<TObject*>(value)));
  } else {
    const std::string_view target = property.Kind == pkEvent
                                        ? MethodNameOf(property, std::get<std::any>(value))
                                        : ReferenceTo(static_cast<TComponent*>(std::get<TObject*>(value)));
    if (!target.empty()) {
      WritePropertyName(property.Name);
      WriteIdent(target);
    }
  }
}

void TWriter::WriteOrdinal(const TPropertyInfo& property, std::int64_t value) {
  const auto identifier = std::ranges::find(property.Identifiers, value, &TIdentifier::Value);
  if (property.Kind == pkBoolean) {
    WriteBoolean(value != 0);
  } else if (property.Kind == pkEnumeration) {
    WriteIdent(property.Names->NameOf(static_cast<int>(value)));
  } else if (property.Kind == pkSet) {
    std::vector<std::string_view> names;
    for (int ordinal = 0; ordinal < property.Names->GetCount(); ++ordinal) {
      if (((value >> ordinal) & 1) != 0) {
        names.push_back(property.Names->NameOf(ordinal));
      }
    }
    WriteSetNames(names);
  } else if (identifier != property.Identifiers.end()) {
    WriteIdent(identifier->Name);
  } else {
    WriteInteger(value);
  }
}

void TWriter::WritePart(std::string_view name, TPersistent& part) {
  auto* collection = dynamic_cast<TCollection*>(&part);
  if (collection != nullptr && collection->GetCount() > 0) {
    WritePropertyName(name);
    WriteCollection(*collection);
  }
  const TScopedValue path(FPropPath, FPropPath + std::string(name) + ".");
  TPersistent* ancestor = GetAncestor();
  const TScopeExit restore([&] { SetAncestor(ancestor); });
  SetAncestor(nullptr);
  WriteProperties(part);
}

void TWriter::WriteCollection(TCollection& collection) {
  const TScopedValue path(FPropPath, "");
  WriteValue(vaCollection);
  for (TCollectionItem* item : collection.GetItems()) {
    WriteListBegin();
    WriteProperties(*item);
    WriteListEnd();
  }
  WriteListEnd();
}

// Empty for a component outside the stream: a reader could not find it.
std::string_view TWriter::ReferenceTo(const TComponent* component) const {
  const TComponent* root = GetRoot();
  const bool inside = component != nullptr && root != nullptr && (component == root || component->GetOwner() == root);
  return inside ? std::string_view(component->GetName()) : std::string_view();
}

// Empty for a handler that is not a published method of the root.
std::string_view TWriter::MethodNameOf(const TPropertyInfo& property, const std::any& handler) const {
  if (handler.has_value() && GetRoot() != nullptr) {
    for (const TMethodInfo& method : GetRoot()->ClassType().GetProperties().GetMethods()) {
      if (property.SameEvent(handler, method.Bind(*GetRoot()))) {
        return method.Name;
      }
    }
  }
  return {};
}

void TWriter::DefineProperty(std::string_view name, const std::function<void(TReader&)>& /*read*/,
                             const std::function<void(TWriter&)>& write, bool hasData) {
  if (hasData && write) {
    WritePropertyName(name);
    const TScopedValue path(FPropPath, "");
    write(*this);
  }
}

void TWriter::DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& /*read*/,
                                   const std::function<void(TStream&)>& write, bool hasData) {
  if (hasData && write) {
    TMemoryStream data;
    write(data);
    WritePropertyName(name);
    WriteBinary(data.GetBytes());
  }
}

// --- Components ------------------------------------------------------------------------------------------------------

void TWriter::WriteRootComponent(TComponent& root) {
  SetRoot(&root);
  Write(kComponentSignature.data(), kComponentSignature.size());
  WriteComponent(root);
}

void TWriter::WriteComponent(TComponent& component) {
  const TScopedValue path(FPropPath, "");
  WriteName(component.ClassName());
  WriteName(component.GetName());
  WriteProperties(component);
  WriteListEnd();
  component.GetChildren([this](TComponent& child) { WriteComponent(child); },
                        GetRoot() != nullptr ? *GetRoot() : component);
  WriteListEnd();
}

void WriteComponent(TStream& stream, TComponent& root) {
  TWriter(stream).WriteRootComponent(root);
}

}  // namespace tamsenvue
