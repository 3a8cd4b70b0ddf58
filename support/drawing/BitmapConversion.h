// Making bitmaps from other bitmaps, from icons and from the screen. A target may be its own source.
#pragma once

#include "framework/graphics/Bitmap.h"
#include "framework/graphics/Picture.h"

namespace tamsenvue {

// `mask` becomes monochrome and white where the source has the colour; `image` becomes a copy that is black there. The
// image may be the source itself.
void OdcBmpCreateMasks(const TBitmap& source, TBitmap& image, TBitmap& mask, TColor transparentColor);
void OdcBmpCreateMasksExt(TCanvas& source, const TRect& sourceRect, TBitmap& image, TBitmap& mask,
                          TColor transparentColor);

// A 32-bit copy in four greys. The colour of the top left pixel is the background, and stays.
void OdcBmpCreateGrayscale(TBitmap& target, const TBitmap& source);
// Embosses the source's black pixels on a ground of its transparent colour.
void OdcBmpDrawDisabledState(TBitmap& target, const TBitmap& source, int x, int y);

void OdcCopyBmpSize(TBitmap& target, const TBitmap& source);
// Gives the bitmap the rectangle's size and one colour. An empty rectangle changes nothing.
void OdcBmpCreateFromRect(TBitmap& bitmap, const TRect& bounds, TColor color);
void OdcBmpFromDesktop(TBitmap& bitmap, const TRect& screenRect);

void OdcIcon2Bitmap(TBitmap& bitmap, const TIcon& icon, TColor background);
// Resizes the bitmap. Its transparent colour is transparent in the icon.
TIconHandle OdcBitmap2Icon(TBitmap& bitmap, int width, int height);

}  // namespace tamsenvue
