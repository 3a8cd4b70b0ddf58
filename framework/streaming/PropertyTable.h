// How a class publishes its properties. Reading, writing and listing all derive from this one table:
//
//   void TGauge::Publish(TPropertyTable<TGauge>& table) {
//     table.Add("Position", &TGauge::GetPosition, &TGauge::SetPosition).Default(0).Range(0, 100);
//     table.Add("Pen", &TGauge::GetPen);         // A part: stored as "Pen.Color", "Pen.Width", ...
//     table.Add("OnChange", &TGauge::OnChange);  // An event, or any other data member.
//     table.Expose({"Align", "Font"});           // Declared by an ancestor.
//     table.Expose("Color").Default(clWindow);
//   }
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <limits>
#include <type_traits>

#include "framework/core/Event.h"
#include "framework/core/Set.h"
#include "framework/core/Text.h"
#include "framework/streaming/PropertyInfo.h"

namespace tamsenvue {
namespace detail {

template <class V>
inline constexpr bool kIsSet = false;
template <class E>
inline constexpr bool kIsSet<TSet<E>> = true;
template <class V>
inline constexpr bool kIsEvent = false;
template <class S>
inline constexpr bool kIsEvent<TEvent<S>> = true;

template <class V>
TPropertyValue ToPropertyValue(const V& value) {
  if constexpr (std::same_as<V, char>) {
    return std::int64_t{static_cast<unsigned char>(value)};
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (kIsSet<V>) {
    return static_cast<std::int64_t>(value.ToBits());
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<double>(value);
  } else if constexpr (std::same_as<V, AnsiString>) {
    return TPropertyValue(std::in_place_type<WideString>, ToWide(value));
  } else if constexpr (std::same_as<V, WideString>) {
    return TPropertyValue(std::in_place_type<WideString>, value);
  } else if constexpr (kIsEvent<V>) {
    return TPropertyValue(std::in_place_type<std::any>, value ? std::any(value) : std::any());
  } else if constexpr (std::is_pointer_v<V>) {
    return static_cast<TObject*>(value);
  } else {
    return static_cast<TObject*>(const_cast<V*>(&value));
  }
}

template <class V>
V FromPropertyValue(const TPropertyValue& value) {
  if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    return static_cast<V>(std::get<std::int64_t>(value));
  } else if constexpr (kIsSet<V>) {
    return V::FromBits(static_cast<std::uint64_t>(std::get<std::int64_t>(value)));
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<V>(std::get<double>(value));
  } else if constexpr (std::same_as<V, AnsiString>) {
    return ToAnsi(std::get<WideString>(value));
  } else if constexpr (std::same_as<V, WideString>) {
    return std::get<WideString>(value);
  } else if constexpr (kIsEvent<V>) {
    const auto& handler = std::get<std::any>(value);
    return handler.has_value() ? std::any_cast<V>(handler) : V();
  } else {
    return static_cast<V>(std::get<TObject*>(value));
  }
}

template <class Integer>
void DescribeInteger(TPropertyInfo& info, TPropertyKind kind) {
  info.Kind = kind;
  info.Min = std::numeric_limits<Integer>::min();
  info.Max = std::numeric_limits<Integer>::max();
}

template <class V>
void DescribeType(TPropertyInfo& info) {
  if constexpr (std::same_as<V, bool>) {
    info.Kind = pkBoolean;
  } else if constexpr (std::same_as<V, char> || std::same_as<V, wchar_t>) {
    DescribeInteger<std::make_unsigned_t<V>>(info, pkChar);
  } else if constexpr (std::is_integral_v<V>) {
    DescribeInteger<V>(info, pkInteger);
  } else if constexpr (NamedEnum<V>) {
    info.Kind = pkEnumeration;
    info.Names = &EnumNames<V>();
  } else if constexpr (std::is_enum_v<V>) {
    DescribeInteger<std::underlying_type_t<V>>(info, pkInteger);
    info.Identifiers = IdentifiersOf(V{});
  } else if constexpr (kIsSet<V>) {
    info.Kind = pkSet;
    info.Names = &EnumNames<typename V::TElement>();
  } else if constexpr (std::is_floating_point_v<V>) {
    info.Kind = pkFloat;
  } else if constexpr (std::same_as<V, AnsiString> || std::same_as<V, WideString>) {
    info.Kind = pkString;
  } else if constexpr (kIsEvent<V>) {
    info.Kind = pkEvent;
    info.SameEvent = [](const std::any& a, const std::any& b) {
      return a.type() == b.type() && *std::any_cast<V>(&a) == *std::any_cast<V>(&b);
    };
  } else if constexpr (std::is_pointer_v<V>) {
    static_assert(std::is_convertible_v<V, TComponent*>, "the getter of a part returns a reference");
    info.Kind = pkReference;
    info.Class = &std::remove_pointer_t<V>::Class;
  } else {
    static_assert(std::is_convertible_v<V*, TPersistent*>, "this type cannot be published");
    info.Kind = pkObject;
  }
}

}  // namespace detail

// Refines one line of a table.
template <class T>
class TPropertyBuilder {
 public:
  explicit TPropertyBuilder(TPropertyInfo& info) : FInfo(info) {}

  // An ordinal property with this value is not written; it must be the value that the constructor gives. Without a
  // default it is always written. Empty strings are never written, and floats of 0 only when Stored says so.
  template <class V>
  TPropertyBuilder& Default(V value) {
    FInfo.Default = std::get<std::int64_t>(detail::ToPropertyValue(value));
    return *this;
  }
  TPropertyBuilder& NoDefault() {
    FInfo.Default.reset();
    return *this;
  }
  // A stream with a value outside this range is refused.
  TPropertyBuilder& Range(std::int64_t min, std::int64_t max) {
    FInfo.Min = min;
    FInfo.Max = max;
    return *this;
  }
  // Written only while the predicate, called with a const T, holds.
  template <class Predicate>
  TPropertyBuilder& Stored(Predicate predicate) {
    FInfo.Stored = [predicate](const TObject& object) { return std::invoke(predicate, static_cast<const T&>(object)); };
    return *this;
  }
  TPropertyBuilder& NotStored() {
    return Stored([](const T&) { return false; });
  }

 private:
  TPropertyInfo& FInfo;
};

// Accessors are methods, data members, or callables that take the object first (for indexed accessors).
// A name that an ancestor already uses is replaced, in its place.
template <class T>
class TPropertyTable {
 public:
  explicit TPropertyTable(TPropertyList& list) : FList(list) {}

  // Declares and publishes.
  template <class... Accessors>
  TPropertyBuilder<T> Add(std::string_view name, Accessors... accessors) {
    Declare(name, accessors...);
    return Expose(name);
  }

  // Declares a property for descendants to publish with Expose.
  template <class Getter, class Setter>
  TPropertyBuilder<T> Declare(std::string_view name, Getter getter, Setter setter) {
    TPropertyInfo& info = DeclareGetter(name, getter);
    info.Set = [setter](TObject& object, const TPropertyValue& value) {
      std::invoke(setter, static_cast<T&>(object), detail::FromPropertyValue<TValueOf<Getter>>(value));
    };
    return TPropertyBuilder<T>(info);
  }

  // For a data member, a part, or a read-only property.
  template <class Getter>
  TPropertyBuilder<T> Declare(std::string_view name, Getter getter) {
    using V = TValueOf<Getter>;
    if constexpr (std::is_member_object_pointer_v<Getter> && !std::is_base_of_v<TObject, V>) {
      return Declare(name, getter, [getter](T& object, V value) { object.*getter = std::move(value); });
    } else {
      return TPropertyBuilder<T>(DeclareGetter(name, getter));
    }
  }

  // Publishes what this class or an ancestor declared.
  TPropertyBuilder<T> Expose(std::string_view name) { return TPropertyBuilder<T>(FList.Expose(name)); }
  void Expose(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      FList.Expose(name);
    }
  }
  // Changes the default or the storing of an inherited property without publishing it.
  TPropertyBuilder<T> Redeclare(std::string_view name) { return TPropertyBuilder<T>(FList.Declared(name)); }

  // For the root of a form: a handler that the layout may name, and a pointer to one of its components.
  template <class R, class... Args>
  void Method(std::string_view name, R (T::*method)(Args...)) {
    FList.FMethods.push_back(
        {name, [method](TObject& object) { return std::any(TEvent<R(Args...)>(&static_cast<T&>(object), method)); }});
  }
  template <class Component>
  void Field(std::string_view name, Component* T::*field) {
    FList.FFields.push_back({name, [field](TObject& object, TObject* value) {
                               static_cast<T&>(object).*field = dynamic_cast<Component*>(value);
                             }});
  }

 private:
  template <class Getter>
  using TValueOf = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

  template <class Getter>
  TPropertyInfo& DeclareGetter(std::string_view name, Getter getter) {
    TPropertyInfo info;
    info.Name = name;
    detail::DescribeType<TValueOf<Getter>>(info);
    info.Get = [getter](TObject& object) {
      return detail::ToPropertyValue(std::invoke(getter, static_cast<T&>(object)));
    };
    return FList.Declare(std::move(info));
  }

  TPropertyList& FList;
};

}  // namespace tamsenvue
