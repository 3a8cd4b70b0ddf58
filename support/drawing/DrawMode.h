// The mode word of the bitmap routines and the gradient painter, and the clipping and palette rules that they share.
#pragma once

#include <cstdint>

#include "framework/graphics/Guards.h"

namespace tamsenvue {

using TOdcDrawMode = std::uint16_t;

inline constexpr TOdcDrawMode kDrawClip = 0x0001;
// Gradients only: paints through a bitmap.
inline constexpr TOdcDrawMode kDrawOffScreen = 0x0004;
// Placement. Without one, an image is drawn in its own size at the target's top left corner.
inline constexpr TOdcDrawMode kDrawCenter = 0x0008;
inline constexpr TOdcDrawMode kDrawStretch = 0x0010;
inline constexpr TOdcDrawMode kDrawTile = 0x0020;
// With kDrawStretch: the image keeps its proportions, and takes the target's height or width, or fits into it.
inline constexpr TOdcDrawMode kDrawKeepHeight = 0x0200;
inline constexpr TOdcDrawMode kDrawKeepWidth = 0x0400;
inline constexpr TOdcDrawMode kDrawKeepAspect = kDrawKeepHeight | kDrawKeepWidth;
// Transparency: by a colour, by putting a brush in its place, or by a mask.
inline constexpr TOdcDrawMode kDrawTransparent = 0x0040;
inline constexpr TOdcDrawMode kDrawBrushCopy = 0x0080;
inline constexpr TOdcDrawMode kDrawMasked = 0x0100;
inline constexpr TOdcDrawMode kDrawPalette = 0x1000;

// Narrows the clip region of a canvas to a rectangle until the end of the scope. A clip offset other than 0 says where
// the rectangle's origin lies on the device, with x in its low word and y in its high word.
class [[nodiscard]] TOdcClipScope {
 public:
  TOdcClipScope(TCanvas& canvas, const TRect& bounds, int clipOffset);

 private:
  TClipGuard FGuard;
};

// Selects and realizes a palette until the end of the scope. Does nothing for null.
class [[nodiscard]] TOdcPaletteScope {
 public:
  TOdcPaletteScope(TCanvas& canvas, HPALETTE palette);
  ~TOdcPaletteScope();
  TOdcPaletteScope(const TOdcPaletteScope&) = delete;
  TOdcPaletteScope& operator=(const TOdcPaletteScope&) = delete;

 private:
  HDC FDC;
  HPALETTE FPrevious = nullptr;
};

// Whether a painter realizes its palette: the mode asks for it, and the application does not look after the palette of
// a display with 256 colours or fewer.
bool OdcUsesPalette(TOdcDrawMode mode);

}  // namespace tamsenvue
