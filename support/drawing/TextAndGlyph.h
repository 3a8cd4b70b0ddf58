// Arranges and draws a caption with a glyph and a drop-down arrow.
#pragma once

#include <string_view>

#include "framework/graphics/Bitmap.h"
#include "support/appearance/Caption3D.h"
#include "support/appearance/Layouts.h"

namespace tamsenvue {

// The caption, which is drawn in the canvas's font.
struct TOdcCaptionSource {
  std::wstring_view Text;
  TOdc3DCaption* Font3D = nullptr;
  bool WordWrap = false;
  bool ShowAccelChar = true;
  // DT_* flags.
  UINT Format = 0;
};

// A rectangle of a canvas. Without a canvas there is no glyph, unless dtGhostGlyph keeps its room.
struct TOdcGlyphSource {
  TCanvas* Canvas = nullptr;
  TRect Bounds;
  // Whether the glyph is drawn through the mask or, without one, leaves out its transparent colour.
  bool Transparent = false;
  TCanvas* Mask = nullptr;
  TColor TransparentColor = clNone;
};

// Where the parts went.
struct TOdcTextGlyphRects {
  // The union of the next two.
  TRect Block;
  TRect Text;
  TRect Glyph;
  // The place for a focus frame, as dtRectText, dtRectGlyph and dtRectGlyphText choose it.
  TRect Focus;
};

// With dtCalculate nothing is drawn.
TOdcTextGlyphRects OdcDrawTextAndGlyphExt(TCanvas& canvas, const TRect& bounds, const TOdcCaptionSource& caption,
                                          const TOdcGlyphSource& glyph, const TOdcGlyphTextLayout& layout,
                                          TOdcDrawTextStyles styles);

// For a whole bitmap, with its own transparent colour. Both bitmaps may be null.
void OdcDrawTextAndGlyph(TCanvas& canvas, const TRect& bounds, const TOdcCaptionSource& caption, const TBitmap* glyph,
                         const TBitmap* mask, bool transparent, const TOdcGlyphTextLayout& layout,
                         TOdcDrawTextStyles styles);

}  // namespace tamsenvue
