#include "support/drawing/BitmapDrawing.h"

#include <optional>

#include "framework/core/Numbers.h"
#include "support/core/Rects.h"
#include "support/drawing/BitmapConversion.h"

namespace tamsenvue {
namespace {

bool Has(TOdcDrawMode mode, TOdcDrawMode flag) {
  return (mode & flag) != 0;
}

int Scaled(int value, int numerator, int denominator) {
  return Round(static_cast<double>(value) * numerator / denominator);
}

TRect StretchedRect(const TRect& target, TSize image, TOdcDrawMode mode) {
  switch (mode & kDrawKeepAspect) {
    case kDrawKeepHeight:
      return {target.TopLeft(), {Scaled(image.cx, target.Height(), image.cy), target.Height()}};
    case kDrawKeepWidth:
      return {target.TopLeft(), {target.Width(), Scaled(image.cy, target.Width(), image.cx)}};
    case kDrawKeepAspect:
      return OdcAffineRect({{}, image}, target);
    default:
      return target;
  }
}

// Calls `draw` with each rectangle that the mode puts the image in, and returns what the Draw routines do.
template <class Draw>
TRect Place(TCanvas& canvas, const TRect& target, const TRect& sourceRect, TOdcDrawMode mode, Draw draw) {
  if (target.IsEmpty() || sourceRect.IsEmpty()) {
    return target;
  }
  const TSize image = sourceRect.Size();
  TRect place(target.TopLeft(), image);
  if (Has(mode, kDrawCenter)) {
    place.Offset((target.Width() - image.cx) / 2, (target.Height() - image.cy) / 2);
  } else if (Has(mode, kDrawStretch)) {
    ::SetStretchBltMode(canvas.GetHandle(), COLORONCOLOR);
    place = StretchedRect(target, image, mode);
  } else if (Has(mode, kDrawTile)) {
    for (int y = 0; y <= target.Height(); y += image.cy) {
      for (int x = 0; x <= target.Width(); x += image.cx) {
        draw(place.Moved({x, y}));
      }
    }
    return target;
  }
  if (place.IsEmpty()) {
    return target;
  }
  draw(place);
  return place;
}

void Blit(HDC dc, const TRect& to, TCanvas& source, const TRect& from, DWORD operation) {
  ::StretchBlt(dc, to.left, to.top, to.Width(), to.Height(), source.GetHandle(), from.left, from.top, from.Width(),
               from.Height(), operation);
}

TRect DrawBrushCopy(TCanvas& canvas, const TRect& target, const TBitmap& source, const TRect& sourceRect,
                    TOdcDrawMode mode, TColor color) {
  canvas.GetBrush().SetColor(color);
  const TColor replaced = source.GetTransparentColor();
  return Place(canvas, target, sourceRect, mode,
               [&](const TRect& place) { canvas.BrushCopy(place, source, sourceRect, replaced); });
}

TRect DrawWithoutColor(TCanvas& canvas, const TRect& target, TCanvas& source, const TRect& sourceRect,
                       TOdcDrawMode mode, TColor color, HPALETTE palette) {
  TBitmap image;
  TBitmap mask;
  OdcBmpCreateMasksExt(source, sourceRect, image, mask, color);
  if (palette != nullptr) {
    image.SetPalette(CopyPalette(palette));
  }
  return OdcBmpDrawMasked(canvas, target, image.GetCanvas(), image.GetBounds(), mode, mask.GetCanvas());
}

// A pen at x = -1 marks a bitmap that is not to be drawn.
bool IsDrawable(const TBitmap& bitmap) {
  return !bitmap.GetEmpty() && bitmap.GetCanvas().GetPenPos().x != -1;
}

}  // namespace

TRect OdcBmpDrawMasked(TCanvas& canvas, const TRect& target, TCanvas& source, const TRect& sourceRect,
                       TOdcDrawMode mode, TCanvas& mask) {
  const HDC dc = canvas.GetHandle();
  const TDCStateGuard state(dc);
  // GDI gives the black and the white of a monochrome mask these two colours.
  ::SetTextColor(dc, ColorToRGB(clBlack));
  ::SetBkColor(dc, ColorToRGB(clWhite));
  return Place(canvas, target, sourceRect, mode, [&](const TRect& place) {
    Blit(dc, place, mask, sourceRect, SRCAND);
    Blit(dc, place, source, sourceRect, SRCPAINT);
  });
}

TRect OdcBmpDrawExt(TCanvas& canvas, const TRect& target, TCanvas& source, const TRect& sourceRect, TOdcDrawMode mode,
                    TColor color, HPALETTE palette, const TBitmap* extra) {
  if (target.IsEmpty() || sourceRect.IsEmpty()) {
    return target;
  }
  const TOdcPaletteScope paletteScope(canvas, palette != nullptr && OdcUsesPalette(mode) ? palette : nullptr);
  if (Has(mode, kDrawBrushCopy) && extra != nullptr) {
    return DrawBrushCopy(canvas, target, *extra, sourceRect, mode, color);
  }
  if (Has(mode, kDrawMasked) && extra != nullptr) {
    return OdcBmpDrawMasked(canvas, target, source, sourceRect, mode, extra->GetCanvas());
  }
  if (Has(mode, kDrawTransparent)) {
    return DrawWithoutColor(canvas, target, source, sourceRect, mode, color, palette);
  }
  return Place(canvas, target, sourceRect, mode,
               [&](const TRect& place) { canvas.CopyRect(place, source, sourceRect); });
}

TRect OdcBmpDraw(TCanvas& canvas, const TRect& target, const TBitmap& bitmap, TOdcDrawMode mode, TColor color) {
  if (target.IsEmpty() || !IsDrawable(bitmap)) {
    return {};
  }
  const HPALETTE palette = Has(mode, kDrawPalette) ? bitmap.GetPalette() : nullptr;
  const TBitmap* brushCopySource = Has(mode, kDrawBrushCopy) ? &bitmap : nullptr;
  return OdcBmpDrawExt(canvas, target, bitmap.GetCanvas(), bitmap.GetBounds(), mode, color, palette, brushCopySource);
}

TRect OdcBmpStretchDraw(TCanvas& canvas, const TRect& target, const TBitmap& bitmap) {
  return OdcBmpDraw(canvas, target, bitmap, kDrawStretch | kDrawPalette, clNone);
}

void OdcBmpClipDrawExt(TCanvas& canvas, const TRect& target, TCanvas& source, const TRect& sourceRect,
                       TOdcDrawMode mode, int clipOffset, TColor color, const TBitmap* extra) {
  std::optional<TOdcClipScope> clip;
  if (Has(mode, kDrawClip)) {
    clip.emplace(canvas, target, clipOffset);
  }
  OdcBmpDrawExt(canvas, target, source, sourceRect, mode, color, nullptr, extra);
}

void OdcBmpClipDraw(TCanvas& canvas, const TRect& target, const TBitmap& bitmap, TOdcDrawMode mode, int clipOffset,
                    TColor color) {
  std::optional<TOdcClipScope> clip;
  if (Has(mode, kDrawClip)) {
    clip.emplace(canvas, target, clipOffset);
  }
  OdcBmpDraw(canvas, target, bitmap, mode, color);
}

void OdcBmpDrawTransparent(TCanvas& canvas, int x, int y, const TBitmap& bitmap, TColor transparentColor) {
  if (bitmap.GetEmpty()) {
    return;
  }
  const TRect whole = bitmap.GetBounds();
  const TRect place = whole.Moved({x, y});
  TBitmap composed(whole.Width(), whole.Height());
  composed.GetCanvas().CopyRect(whole, canvas, place);
  OdcBmpDrawExt(composed.GetCanvas(), whole, bitmap.GetCanvas(), whole, kDrawTransparent, transparentColor);
  Blit(canvas.GetHandle(), place, composed.GetCanvas(), whole, SRCCOPY);
}

void OdcMaskBmpDraw(TCanvas& canvas, const TRect& target, TBitmap& image, TBitmap& background,
                    TColor imageTransparentColor, TColor backgroundTransparentColor) {
  TBitmap mask;
  OdcBmpCreateMasks(image, image, mask, imageTransparentColor);
  OdcBmpDrawExt(background.GetCanvas(), background.GetBounds(), image.GetCanvas(), image.GetBounds(), kDrawMasked,
                imageTransparentColor, nullptr, &mask);
  OdcBmpDraw(canvas, target, background, kDrawTransparent | kDrawPalette, backgroundTransparentColor);
}

void OdcFillPattern(HDC dc, const TRect& bounds, const TBitmap& bitmap) {
  if (bitmap.GetEmpty()) {
    return;
  }
  const TBrushHandle brush(GdiCheck(::CreatePatternBrush(bitmap.GetHandle())));
  const TSelectGuard selection(dc, brush.get());
  ::PatBlt(dc, bounds.left, bounds.top, bounds.Width(), bounds.Height(), PATCOPY);
}

void OdcFillTexture(HDC dc, const TRect& bounds, const TBitmap& bitmap, TPoint offset) {
  if (bitmap.GetEmpty() || bounds.IsEmpty() || offset.x < 0 || offset.y < 0) {
    return;
  }
  const TRect tile = bitmap.GetBounds();
  TBitmap row(bounds.Width(), tile.Height());
  for (int x = -(offset.x % tile.Width()); x < bounds.Width(); x += tile.Width()) {
    row.GetCanvas().CopyRect(tile.Moved({x, 0}), bitmap.GetCanvas(), tile);
  }
  for (int y = bounds.top - offset.y % tile.Height(); y < bounds.bottom; y += tile.Height()) {
    const TPoint origin(bounds.left, y);
    const TRect visible = row.GetBounds().Moved(origin).Intersection(bounds);
    Blit(dc, visible, row.GetCanvas(), visible.Moved(-origin), SRCCOPY);
  }
}

}  // namespace tamsenvue
