#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/core/Component.h"
#include "framework/streaming/Filer.h"

namespace tamsenvue {

class TCollection;

// Writes components, properties and single values.
class TWriter : public TFiler {
 public:
  using TFiler::TFiler;

  void WriteRootComponent(TComponent& root);
  void WriteComponent(TComponent& component);
  // The stored published properties and the defined entries, without an end of list.
  void WriteProperties(TPersistent& object);
  // With its vaCollection marker. The property path is cleared for the items.
  void WriteCollection(TCollection& collection);

  void WriteValue(TValueType type);
  void WriteListBegin() { WriteValue(vaList); }
  void WriteListEnd() { WriteValue(vaNull); }
  // In the smallest form that holds it.
  void WriteInteger(std::int64_t value);
  void WriteFloat(double value);
  void WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }
  void WriteIdent(std::string_view name);
  void WriteString(std::string_view text);
  void WriteWideString(std::wstring_view text);
  void WriteSetNames(std::span<const std::string_view> names);
  void WriteBinary(std::span<const std::uint8_t> bytes);
  // The name of a class, component or property: a length byte and the characters, without a marker.
  void WriteName(std::string_view name);
  void Write(const void* buffer, std::size_t count) { GetStream().WriteBuffer(buffer, count); }

  void DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                      const std::function<void(TWriter&)>& write, bool hasData) override;
  void DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& read,
                            const std::function<void(TStream&)>& write, bool hasData) override;

 private:
  void WritePropertyName(std::string_view name);
  void WriteProperty(TPersistent& object, const TPropertyInfo& property);
  void WriteOrdinal(const TPropertyInfo& property, std::int64_t value);
  void WritePart(std::string_view name, TPersistent& part);
  std::string_view ReferenceTo(const TComponent* component) const;
  std::string_view MethodNameOf(const TPropertyInfo& property, const std::any& handler) const;

  // What precedes each property name: "Font." while a font is written.
  std::string FPropPath;
};

void WriteComponent(TStream& stream, TComponent& root);

}  // namespace tamsenvue
