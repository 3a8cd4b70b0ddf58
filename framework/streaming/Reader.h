#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/streaming/Filer.h"

namespace tamsenvue {

class TCollection;

// Reads what TWriter wrote. Anything damaged, unknown or out of range raises EReadError; inside a component or a
// property the message says which.
class TReader : public TFiler {
 public:
  using TFiler::TFiler;

  // Reads a whole component into `root`, or into a new one when that is null, resolves the references and calls
  // Loaded. After an error the components made so far are freed.
  TComponent* ReadRootComponent(TComponent* root);
  // Reads a nested component into `component`, or into a new one when that is null.
  TComponent* ReadComponent(TComponent* component);
  // For TComponent::ReadState: the properties, then the children.
  void ReadComponentData(TComponent& component);
  // Properties up to and including the end of their list.
  void ReadProperties(TPersistent& object);
  void ReadProperty(TPersistent& object);
  // A list of properties, with its markers.
  void SkipProperties();
  // Replaces the items. The vaCollection marker has been taken with ReadValue.
  void ReadCollection(TCollection& collection);

  // The component that new components are put into.
  TComponent* GetParent() const { return FParent; }
  void SetParent(TComponent* value) { FParent = value; }
  // For a layout that is loaded without its class's handlers: events with unknown names stay unassigned.
  void SetIgnoreMissingMethods(bool value) { FIgnoreMissingMethods = value; }

  // NextValue leaves the marker in the stream; ReadValue takes it; CheckValue takes it and requires its type.
  TValueType NextValue();
  TValueType ReadValue();
  void CheckValue(TValueType expected);
  void SkipValue();
  void ReadListBegin() { CheckValue(vaList); }
  void ReadListEnd() { CheckValue(vaNull); }
  // Also true at the end of a list of properties or components.
  bool EndOfList();

  int ReadInteger();
  std::int64_t ReadInt64();
  double ReadFloat();
  bool ReadBoolean();
  std::string ReadIdent();
  // Each of these two takes a string of either width.
  AnsiString ReadString();
  WideString ReadWideString();
  // The element names of a set value.
  std::vector<std::string> ReadSetNames();
  // Bytes without a marker.
  void Read(void* buffer, std::size_t count) { GetStream().ReadBuffer(buffer, count); }

  // An identifier that must name a value of E.
  template <NamedEnum E>
  E ReadEnum() {
    return static_cast<E>(OrdinalOf(EnumNames<E>(), ReadIdent()));
  }
  [[noreturn]] static void RaiseInvalidValue();

  void DefineProperty(std::string_view name, const std::function<void(TReader&)>& read,
                      const std::function<void(TWriter&)>& write, bool hasData) override;
  void DefineBinaryProperty(std::string_view name, const std::function<void(TStream&)>& read,
                            const std::function<void(TStream&)>& write, bool hasData) override;

 private:
  struct TFixup {
    TPersistent* Object;
    const TPropertyInfo* Property;
    std::string Target;
    std::string Place;
  };

  static int OrdinalOf(const TEnumNames& names, std::string_view name);
  auto EnterLevel();
  std::string ReadName();
  TComponent* ReadInstance(TComponent* component, bool isRoot);
  TComponent* CreateComponent(const std::string& className, TComponent* owner);
  void ReadPropertyValue(TPersistent& object, std::string_view path);
  void ReadPublished(TPersistent& object, const TPropertyInfo& property);
  std::int64_t ReadOrdinal(const TPropertyInfo& property);
  void ReadEvent(TPersistent& object, const TPropertyInfo& property);
  void ResolveReferences();
  bool TakeEntry(std::string_view name);

  TComponent* FParent = nullptr;
  TComponent* FOwner = nullptr;
  bool FIgnoreMissingMethods = false;
  int FDepth = 0;
  std::string FPlace;
  std::string FWantedEntry;
  std::vector<TFixup> FFixups;
  std::vector<TComponent*> FLoaded;
  std::vector<TComponent*> FCreated;
  std::vector<TLifeGuard> FKeptAlive;
};

// Reads a component that WriteComponent wrote; see TReader::ReadRootComponent.
TComponent* ReadComponent(TStream& stream, TComponent* root);

}  // namespace tamsenvue
