#include "support/core/Arithmetic.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "framework/core/Numbers.h"

namespace tamsenvue {
namespace {

template <class T>
std::ranges::minmax_result<T> Extremes(std::span<const T> values) {
  CheckIndex(0, CountOf(values));
  return std::ranges::minmax(values);
}

unsigned BitMask(int bit) {
  return bit >= 0 && bit < CHAR_BIT ? 1U << bit : 0;
}

}  // namespace

int OdcMax(std::span<const int> values) {
  return Extremes(values).max;
}

int OdcMin(std::span<const int> values) {
  return Extremes(values).min;
}

long double OdcMaxR(std::span<const long double> values) {
  return Extremes(values).max;
}

long double OdcMinR(std::span<const long double> values) {
  return Extremes(values).min;
}

int OdcMidI(int a, int b) {
  return static_cast<int>((std::int64_t{a} + b) / 2);
}

std::int64_t OdcExp(std::int64_t base, int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) {
    power = CheckedMul(power, base);
  }
  return power;
}

void OdcSwapInt(int& a, int& b) {
  std::swap(a, b);
}

void OdcSwapString(WideString& a, WideString& b) {
  a.swap(b);
}

int OdcInc(int& value) {
  return ++value;
}

int OdcDec(int& value) {
  return --value;
}

void OdcSetBit(std::uint8_t& byte, int bit, bool value) {
  byte = static_cast<std::uint8_t>(value ? byte | BitMask(bit) : byte & ~BitMask(bit));
}

void OdcSetBitUpTo(std::uint8_t& byte, int lastBit) {
  for (int bit = 0; bit <= lastBit && bit < CHAR_BIT; ++bit) {
    OdcSetBit(byte, bit, true);
  }
}

bool OdcGetBit(std::uint8_t byte, int bit) {
  return (byte & BitMask(bit)) != 0;
}

}  // namespace tamsenvue
