// Effects on the pixels of 24- and 32-bit bitmaps. Each reads a rectangle of the source and writes it at a point of the
// target, which may be the same bitmap; what lies outside either is left out. The target takes the source's format.
// A source of another format is only assigned to the target.
#pragma once

#include "framework/core/Errors.h"
#include "framework/graphics/Bitmap.h"

namespace tamsenvue {

DECLARE_EXCEPTION(EOdcWrongPixelFormat, Exception);
DECLARE_EXCEPTION(EOdcWrongBmpSize, Exception);

// The rectangle of these includes its right and bottom edge.
void OdcBMPGrayScale(TBitmap& source, const TRect& area, TBitmap& target, TPoint at);
void OdcBMPInvert(TBitmap& source, const TRect& area, TBitmap& target, TPoint at);
// The flips mirror the whole rectangle: a part of it that is left out takes its place in the mirror with it.
void OdcBMPFlipVertical(TBitmap& source, const TRect& area, TBitmap& target, TPoint at);
void OdcBMPFlipHorizonzal(TBitmap& source, const TRect& area, TBitmap& target, TPoint at);
// Pixels of the except colour are not written.
void OdcBmpBrightnessEC(TBitmap& source, const TRect& area, TBitmap& target, TPoint at, int delta, TColor except);
// Mixes `alpha` (0 to 1) of the first with the rest of the second. No format is changed: each of the three raises
// EOdcWrongPixelFormat unless it has 24 or 32 bits.
void OdcBMPAlphaBlend(TBitmap& first, TBitmap& second, const TRect& area, TPoint secondAt, TBitmap& target, float alpha,
                      TPoint at);

// The rectangle of this one excludes its right and bottom edge.
void OdcBMPBrightness(TBitmap& source, const TRect& area, TBitmap& target, TPoint at, int delta);

// The pixels that differ from the colour, for a bitmap of any format.
TRegionHandle OdcBmpCreateRgn(const TBitmap& bitmap, TColor transparentColor);

}  // namespace tamsenvue
