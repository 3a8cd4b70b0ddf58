#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "framework/core/Enum.h"

namespace tamsenvue {

// A set of the values of one enumeration. Bit n stands for ordinal n, in the smallest integer that holds them all.
template <NamedEnum E>
class TSet {
  static constexpr int kCount = kEnumCount<E>;
  static_assert(kCount < 64);

 public:
  using TElement = E;
  using TStorage = std::conditional_t<
      kCount <= 8, std::uint8_t,
      std::conditional_t<kCount <= 16, std::uint16_t, std::conditional_t<kCount <= 32, std::uint32_t, std::uint64_t>>>;

  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> elements) {
    for (const E element : elements) {
      Include(element);
    }
  }

  // Bits that stand for no value are dropped.
  static constexpr TSet FromBits(std::uint64_t bits) {
    TSet result;
    result.FBits = static_cast<TStorage>(bits & ((std::uint64_t{1} << kCount) - 1));
    return result;
  }
  static constexpr TSet All() { return FromBits(~std::uint64_t{0}); }

  constexpr TStorage ToBits() const { return FBits; }
  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr bool Has(E element) const { return (FBits & Bit(element)) != 0; }
  constexpr bool HasAny(TSet other) const { return (FBits & other.FBits) != 0; }
  constexpr bool HasAll(TSet other) const { return (FBits & other.FBits) == other.FBits; }

  constexpr void Include(E element) { FBits |= Bit(element); }
  constexpr void Exclude(E element) { FBits &= static_cast<TStorage>(~Bit(element)); }
  constexpr void Set(E element, bool included) { included ? Include(element) : Exclude(element); }

  // Union, difference, intersection, and the elements that are in exactly one of the two.
  constexpr TSet operator+(TSet other) const { return FromBits(FBits | other.FBits); }
  constexpr TSet operator-(TSet other) const { return FromBits(FBits & ~std::uint64_t{other.FBits}); }
  constexpr TSet operator*(TSet other) const { return FromBits(FBits & other.FBits); }
  constexpr TSet operator^(TSet other) const { return FromBits(FBits ^ other.FBits); }
  constexpr TSet operator+(E element) const { return *this + TSet{element}; }
  constexpr TSet operator-(E element) const { return *this - TSet{element}; }
  constexpr TSet& operator+=(TSet other) { return *this = *this + other; }
  constexpr TSet& operator-=(TSet other) { return *this = *this - other; }
  constexpr bool operator==(const TSet&) const = default;

 private:
  static constexpr TStorage Bit(E element) { return static_cast<TStorage>(std::uint64_t{1} << Ord(element)); }

  TStorage FBits = 0;
};

}  // namespace tamsenvue
