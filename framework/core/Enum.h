// Scoped enumerations that know the names of their values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares a scoped enumeration with the ordinals 0, 1, 2, ... and its name table. Values must be qualified: this is
// the form for an enumeration that shares a value name with another one.
#define DECLARE_QUALIFIED_ENUM(Type, ...)                        \
  enum class Type : std::uint8_t { __VA_ARGS__ };                \
  [[maybe_unused]] constexpr std::string_view EnumSource(Type) { \
    return #__VA_ARGS__;                                         \
  }                                                              \
  static_assert(EnumSource(Type{}).find('=') == std::string_view::npos, "ordinals are implicit")

// The usual form: the values can also be written without their type, as forms write them.
#define DECLARE_ENUM(Type, ...)              \
  DECLARE_QUALIFIED_ENUM(Type, __VA_ARGS__); \
  using enum Type

namespace tamsenvue {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumSource(E{});
};

template <class E>
constexpr int Ord(E value) {
  return static_cast<int>(value);
}

template <NamedEnum E>
inline constexpr int kEnumCount = [] {
  int count = 1;
  for (const char c : EnumSource(E{})) {
    count += c == ',' ? 1 : 0;
  }
  return count;
}();

// The name table of one enumeration.
class TEnumNames {
 public:
  explicit TEnumNames(std::string_view commaSeparated);

  int GetCount() const { return static_cast<int>(FNames.size()); }
  std::string_view NameOf(int ordinal) const;
  // Ignores ASCII case.
  std::optional<int> Find(std::string_view name) const;

 private:
  std::vector<std::string_view> FNames;
};

template <NamedEnum E>
const TEnumNames& EnumNames() {
  static const TEnumNames names(EnumSource(E{}));
  return names;
}

template <NamedEnum E>
std::string_view EnumName(E value) {
  return EnumNames<E>().NameOf(Ord(value));
}

// Empty when the enumeration has no such value: the check for an ordinal that comes from outside.
template <NamedEnum E>
constexpr std::optional<E> EnumFromOrdinal(std::int64_t ordinal) {
  return ordinal >= 0 && ordinal < kEnumCount<E> ? std::optional(static_cast<E>(ordinal)) : std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  return EnumFromOrdinal<E>(EnumNames<E>().Find(name).value_or(-1));
}

}  // namespace tamsenvue
