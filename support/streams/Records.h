// String lists and bitmaps as records of a stream.
#pragma once

#include "support/core/OdcGraph.h"
#include "support/streams/BasicRecords.h"

namespace tamsenvue {

class TBitmap;
class TStrings;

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
