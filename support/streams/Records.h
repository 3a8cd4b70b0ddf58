// The records that the library's files are made of. Numbers are little-endian.
#pragma once

#include <functional>

#include "framework/core/Strings.h"
#include "framework/streaming/Stream.h"
#include "support/core/OdcGraph.h"

namespace tamsenvue {

class TBitmap;
class TStrings;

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

void stWriteStringList(TStream& stream, const TStrings& list, bool compressed);
void stReadStringList(TStream& stream, TStrings& list, bool compressed);

// A save mode is a number of colours, or one of these. With more than 256 colours the bitmap gets 24 bits.
inline constexpr int kSaveAsItIs = -1;
inline constexpr int kSaveOwnDepth = 0;
inline constexpr int kSaveMonochrome = 2;
int OdcSaveModeOf(TOdcSavePixelFormat format);

void stWriteBitmap(TStream& stream, const TBitmap& bitmap, bool compressed, int saveMode);
void stReadBitmap(TStream& stream, TBitmap& bitmap, bool compressed);
// Writes a BMP file, in which a monochrome bitmap stays so, and rewinds the stream.
void OdcBmpSaveDIBStream(TStream& stream, const TBitmap& bitmap, int saveMode);

}  // namespace tamsenvue
