// Placing an image in a rectangle. The Draw routines return the rectangle of the image, or for tiles the target; tiles
// and centred images may reach beyond the target, unless a Clip routine draws them with kDrawClip.
#pragma once

#include "framework/graphics/Bitmap.h"
#include "support/drawing/DrawMode.h"

namespace tamsenvue {

// `color` is the transparent colour, or with kDrawBrushCopy the colour that takes its place. `extra` is the source for
// kDrawBrushCopy, or the mask for kDrawMasked: that is laid out like the source and is white where the source, which
// must be black there, is transparent.
TRect OdcBmpDrawExt(TCanvas& canvas, const TRect& target, TCanvas& source, const TRect& sourceRect, TOdcDrawMode mode,
                    TColor color, HPALETTE palette = nullptr, const TBitmap* extra = nullptr);
// kDrawMasked for a mask that is a canvas.
TRect OdcBmpDrawMasked(TCanvas& canvas, const TRect& target, TCanvas& source, const TRect& sourceRect,
                       TOdcDrawMode mode, TCanvas& mask);
TRect OdcBmpDraw(TCanvas& canvas, const TRect& target, const TBitmap& bitmap, TOdcDrawMode mode, TColor color);
TRect OdcBmpStretchDraw(TCanvas& canvas, const TRect& target, const TBitmap& bitmap);

// See TOdcClipScope for the clip offset.
void OdcBmpClipDrawExt(TCanvas& canvas, const TRect& target, TCanvas& source, const TRect& sourceRect,
                       TOdcDrawMode mode, int clipOffset, TColor color, const TBitmap* extra = nullptr);
void OdcBmpClipDraw(TCanvas& canvas, const TRect& target, const TBitmap& bitmap, TOdcDrawMode mode, int clipOffset,
                    TColor color);

// Composes the result off the screen, so that nothing flickers.
void OdcBmpDrawTransparent(TCanvas& canvas, int x, int y, const TBitmap& bitmap, TColor transparentColor);

// Lays the image over the background and draws that transparently. Both bitmaps are changed.
void OdcMaskBmpDraw(TCanvas& canvas, const TRect& target, TBitmap& image, TBitmap& background,
                    TColor imageTransparentColor, TColor backgroundTransparentColor);

// Fills with the bitmap as a brush.
void OdcFillPattern(HDC dc, const TRect& bounds, const TBitmap& bitmap);
// Tiles the bitmap, with its pixel at `offset` in the top left corner. A negative offset fills nothing.
void OdcFillTexture(HDC dc, const TRect& bounds, const TBitmap& bitmap, TPoint offset);

}  // namespace tamsenvue
