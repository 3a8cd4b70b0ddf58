// Numbers, short strings and bytes as records of a stream. Numbers are little-endian. Needs no Win32.
#pragma once

#include "framework/core/Strings.h"
#include "framework/streaming/Stream.h"

namespace tamsenvue {

void stWriteInteger(TStream& stream, std::int32_t value);
void stWriteWord(TStream& stream, std::uint16_t value);
void stWriteByte(TStream& stream, std::uint8_t value);
// A length byte, and at most 255 bytes.
void stWriteString(TStream& stream, std::string_view text);
// These never fail: what the stream lacks reads as zeros.
std::int32_t stReadInteger(TStream& stream);
std::uint16_t stReadWord(TStream& stream);
std::uint8_t stReadByte(TStream& stream);
AnsiString stReadString(TStream& stream);

// Bytes behind their length, or as a compressed stream. Reading raises EReadError when they are not all there.
void stWriteBlob(TStream& stream, std::span<const std::uint8_t> bytes, bool compressed);
TBytes stReadBlob(TStream& stream, bool compressed);

}  // namespace tamsenvue
