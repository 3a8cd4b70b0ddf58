// Small routines on numbers and bits.
#pragma once

#include <cstdint>
#include <span>

#include "framework/core/Strings.h"

namespace tamsenvue {

// These four raise EListError when there are no values.
int OdcMax(std::span<const int> values);
int OdcMin(std::span<const int> values);
long double OdcMaxR(std::span<const long double> values);
long double OdcMinR(std::span<const long double> values);

// The mean, cut toward zero.
int OdcMidI(int a, int b);
// 1 for an exponent below 1. Raises EIntOverflow when the power does not fit.
std::int64_t OdcExp(std::int64_t base, int exponent);

void OdcSwapInt(int& a, int& b);
void OdcSwapString(WideString& a, WideString& b);
// These return the new value.
int OdcInc(int& value);
int OdcDec(int& value);

// A byte has the bits 0 to 7; the others are always clear.
void OdcSetBit(std::uint8_t& byte, int bit, bool value);
void OdcSetBitUpTo(std::uint8_t& byte, int lastBit);
bool OdcGetBit(std::uint8_t byte, int bit);

}  // namespace tamsenvue
