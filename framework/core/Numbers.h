// Arithmetic that raises an error where the built-in operators would wrap.
#pragma once

#include <cmath>
#include <concepts>
#include <utility>

#include "framework/core/Errors.h"

namespace tamsenvue {

// The result has the type of `a`; `b` may be of any integer type and sign. These raise EIntOverflow.
template <std::integral T, std::integral U>
T CheckedAdd(T a, U b) {
  T result{};
  if (__builtin_add_overflow(a, b, &result)) {
    RaiseOverflowError();
  }
  return result;
}

template <std::integral T, std::integral U>
T CheckedSub(T a, U b) {
  T result{};
  if (__builtin_sub_overflow(a, b, &result)) {
    RaiseOverflowError();
  }
  return result;
}

template <std::integral T, std::integral U>
T CheckedMul(T a, U b) {
  T result{};
  if (__builtin_mul_overflow(a, b, &result)) {
    RaiseOverflowError();
  }
  return result;
}

// Raises ERangeError when the value does not fit.
template <std::integral T, std::integral U>
T CheckedCast(U value) {
  if (!std::in_range<T>(value)) {
    RaiseRangeError();
  }
  return static_cast<T>(value);
}

// The nearest integer; a half goes to the even neighbour.
inline int Round(double value) {
  return static_cast<int>(std::lrint(value));
}

// The size of a container as the int that indexes are counted in.
template <class Container>
int CountOf(const Container& container) {
  return static_cast<int>(std::size(container));
}

}  // namespace tamsenvue
