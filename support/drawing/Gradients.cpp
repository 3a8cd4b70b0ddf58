#include "support/drawing/Gradients.h"

#include <array>
#include <optional>

#include "framework/core/Numbers.h"
#include "framework/graphics/Bitmap.h"

namespace tamsenvue {
namespace {

template <class Mix>
TColor MixChannels(COLORREF first, COLORREF second, Mix mix) {
  return RGBToColor(mix(GetRValue(first), GetRValue(second)), mix(GetGValue(first), GetGValue(second)),
                    mix(GetBValue(first), GetBValue(second)));
}

// The ellipse with these radii just encloses a rectangle of the given extent: 1.4 stands for the root of 2.
int EnclosingRadius(int extent) {
  return ::MulDiv(extent, 10, 14);
}

// `from` and `to` are the shares of the rectangle's size at which the band starts and ends. All but the straight bands
// are whole shapes, which the smaller ones are painted over. Without a pen, GDI leaves out a shape's last row and
// column, hence the extra pixels.
void PaintBand(TCanvas& canvas, const TRect& r, TOdcGradientStyle style, TSize from, TSize to) {
  const TPoint center = r.Center();
  switch (style) {
    case gstHorizontal:
      return canvas.FillRect({r.left + from.cx, r.top, r.left + to.cx, r.bottom});
    case gstVertical:
      return canvas.FillRect({r.left, r.top + from.cy, r.right, r.top + to.cy});
    case gstSquare:
      return canvas.Rectangle(TRect(center, {2, 2}).Inflated(to.cx / 2, to.cy / 2));
    case gstElliptic:
      return canvas.Ellipse(TRect(center, {}).Inflated(EnclosingRadius(to.cx), EnclosingRadius(to.cy)));
    case gstTopLeft:
      return canvas.Rectangle({r.left, r.top, r.left + to.cx + 1, r.top + to.cy + 1});
    case gstTopRight:
      return canvas.Rectangle({r.right - to.cx, r.top, r.right + 1, r.top + to.cy + 1});
    case gstBottomLeft:
      return canvas.Rectangle({r.left, r.bottom - to.cy, r.left + to.cx + 1, r.bottom + 1});
    case gstBottomRight:
      return canvas.Rectangle({r.right - to.cx, r.bottom - to.cy, r.right + 1, r.bottom + 1});
    case gstTopLeftDiagonal:
    case gstTopRightDiagonal: {
      const bool fromLeft = style == gstTopLeftDiagonal;
      const int x = fromLeft ? r.left : r.right + 1;
      const int reach = fromLeft ? 2 * to.cx : -2 * to.cx;
      const int bottom = r.top + 2 * to.cy + (fromLeft ? 1 : 0);
      return canvas.Polygon(std::to_array<TPoint>({{x, r.top}, {x + reach, r.top}, {x, bottom}, {x - reach, bottom}}));
    }
  }
}

void PaintBands(TCanvas& canvas, const TRect& bounds, TOdcGradientStyle style, std::span<const TColor> colors,
                HPALETTE palette) {
  const TOdcPaletteScope paletteScope(canvas, palette);
  const TPenGuard pen(canvas);
  const TBrushGuard brush(canvas);
  canvas.GetPen().SetStyle(psClear);
  canvas.GetBrush().SetStyle(bsSolid);

  const int count = CountOf(colors);
  const auto share = [&](int bands) {
    return TSize(::MulDiv(bands, bounds.Width(), count), ::MulDiv(bands, bounds.Height(), count));
  };
  const COLORREF paletteFlag = palette != nullptr ? PALETTERGB(0, 0, 0) : 0;
  for (int band = count - 1; band >= 0; --band) {
    canvas.GetBrush().SetColor(TColor{ColorToRGB(colors[band]) | paletteFlag});
    PaintBand(canvas, bounds, style, share(band), share(band + 1));
  }
}

}  // namespace

TColor OdcGradientGetColor(TColor first, TColor second, int index, int count) {
  if (count == 0) {
    return first;
  }
  return MixChannels(static_cast<COLORREF>(first), static_cast<COLORREF>(second),
                     [=](int from, int to) { return (from * count + (to - from) * index) / count; });
}

void OdcGradientCreateColorList(TColor start, TColor end, int count, TOdcColorList& list, bool clear) {
  if (count <= 0) {
    return;
  }
  if (clear) {
    list.assign(1, TColor{ColorToRGB(start)});
  }
  for (int step = 1; step < count; ++step) {
    list.push_back(MixChannels(ColorToRGB(start), ColorToRGB(end),
                               [=](int from, int to) { return from + ::MulDiv(step, to - from, count - 1); }));
  }
}

TPaletteHandle OdcGradientCreatePalette(std::span<const TColor> colors) {
  if (colors.empty()) {
    return nullptr;
  }
  constexpr WORD kPaletteVersion = 0x300;
  // A LOGPALETTE is a header of four bytes followed by entries of four bytes.
  std::vector<DWORD> record{static_cast<DWORD>(MAKELONG(kPaletteVersion, CheckedCast<WORD>(colors.size())))};
  for (const TColor color : colors) {
    record.push_back(ColorToRGB(color) | DWORD{PC_NOCOLLAPSE} << 24);
  }
  return TPaletteHandle(GdiCheck(::CreatePalette(reinterpret_cast<const LOGPALETTE*>(record.data()))));
}

void OdcGradientPaintExt(TCanvas& canvas, const TRect& bounds, TOdcGradientStyle style, std::span<const TColor> colors,
                         HPALETTE palette, TOdcDrawMode flags, int clipOffset) {
  if (colors.empty() || bounds.IsEmpty()) {
    return;
  }
  const HPALETTE usedPalette = OdcUsesPalette(flags) ? palette : nullptr;
  if ((flags & kDrawOffScreen) != 0) {
    TBitmap buffer(bounds.Width(), bounds.Height());
    PaintBands(buffer.GetCanvas(), buffer.GetBounds(), style, colors, usedPalette);
    const TOdcPaletteScope paletteScope(canvas, usedPalette);
    canvas.Draw(bounds.left, bounds.top, buffer);
    return;
  }
  std::optional<TOdcClipScope> clip;
  if ((flags & kDrawClip) != 0) {
    clip.emplace(canvas, bounds, clipOffset);
  }
  PaintBands(canvas, bounds, style, colors, usedPalette);
}

void OdcGradientPaint(TCanvas& canvas, const TRect& bounds, TColor start, TColor end, int count,
                      TOdcGradientStyle style, TOdcDrawMode flags, int clipOffset) {
  TOdcColorList colors;
  OdcGradientCreateColorList(start, end, count, colors, true);
  const TPaletteHandle palette = (flags & kDrawPalette) != 0 ? OdcGradientCreatePalette(colors) : nullptr;
  OdcGradientPaintExt(canvas, bounds, style, colors, palette.get(), flags, clipOffset);
}

void OdcSuperGradientPaint(TCanvas& canvas, const TRect& bounds, std::span<const TColor> stops, int count,
                           TOdcGradientStyle style, TOdcDrawMode flags, int clipOffset) {
  const int segments = CountOf(stops) - 1;
  TOdcColorList colors;
  for (int segment = 0; segment < segments; ++segment) {
    const int steps = std::max(count / segments, kMinGradientSteps);
    OdcGradientCreateColorList(stops[segment], stops[segment + 1], steps, colors, false);
  }
  OdcGradientPaintExt(canvas, bounds, style, colors, nullptr, flags, clipOffset);
}

}  // namespace tamsenvue
