// What a class's property table holds, as the reader, the writer and other users of the metadata see it.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/core/Enum.h"
#include "framework/core/Object.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

class TPersistent;

// pkObject is a part that is stored with its owner, under dotted names; pkReference names another component.
DECLARE_ENUM(TPropertyKind, pkInteger, pkChar, pkBoolean, pkEnumeration, pkSet, pkFloat, pkString, pkObject,
             pkReference, pkEvent);

// An integer for the first five kinds; null or an object for pkObject and pkReference; a TEvent for pkEvent.
using TPropertyValue = std::variant<std::int64_t, double, WideString, TObject*, std::any>;

// A name that an integer type's value has in streams, as colours and cursors do. The type provides them through a
// function `std::span<const TIdentifier> IdentifiersOf(Type)`.
struct TIdentifier {
  std::string_view Name;
  std::int64_t Value;
};

// One published property: its name, type, accessors and default.
struct TPropertyInfo {
  bool IsOrdinal() const { return Kind <= pkSet; }
  bool IsStored(const TObject& object) const { return !Stored || Stored(object); }

  std::string_view Name;
  TPropertyKind Kind = pkInteger;
  bool Published = false;
  std::function<TPropertyValue(TObject&)> Get;
  // Empty for a read-only property and for pkObject.
  std::function<void(TObject&, const TPropertyValue&)> Set;
  std::function<bool(const TObject&)> Stored;
  std::optional<std::int64_t> Default;
  // The values that a stream may give an integer or a character.
  std::int64_t Min = 0;
  std::int64_t Max = 0;
  const TEnumNames* Names = nullptr;         // pkEnumeration, pkSet
  std::span<const TIdentifier> Identifiers;  // pkInteger
  const TClass& (*Class)() = nullptr;        // pkReference
  bool (*SameEvent)(const std::any&, const std::any&) = nullptr;
};

// A handler that a form can name.
struct TMethodInfo {
  std::string_view Name;
  std::function<std::any(TObject&)> Bind;
};

// A pointer member that follows the owned component of the same name.
struct TFieldInfo {
  std::string_view Name;
  std::function<void(TObject&, TObject*)> Set;
};

// Names are looked up without regard to ASCII case; null means that there is none.
class TPropertyList {
 public:
  // In the order of publication, which is the order in streams.
  std::vector<const TPropertyInfo*> GetPublished() const;
  const TPropertyInfo* Find(std::string_view name) const;
  std::span<const TMethodInfo> GetMethods() const { return FMethods; }
  const TMethodInfo* FindMethod(std::string_view name) const;
  const TFieldInfo* FindField(std::string_view name) const;

 private:
  template <class T>
  friend class TPropertyTable;

  TPropertyInfo& Declare(TPropertyInfo property);
  TPropertyInfo& Declared(std::string_view name);
  TPropertyInfo& Expose(std::string_view name);

  std::deque<TPropertyInfo> FProperties;
  std::vector<std::size_t> FPublished;
  std::vector<TMethodInfo> FMethods;
  std::vector<TFieldInfo> FFields;
};

}  // namespace tamsenvue
