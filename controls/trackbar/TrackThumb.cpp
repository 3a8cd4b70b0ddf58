#include "controls/trackbar/TrackThumb.h"

#include <vector>

#include "controls/base/Common.h"
#include "support/core/OdcApplication.h"
#include "support/drawing/Frames.h"
#include "support/system/Themes.h"

namespace tamsenvue {
namespace {

// How much wider than the track the thumb is.
constexpr int kOverhang = 8;
constexpr TColor kKeyColor = clOlive;

// The lines of a pointed thumb. The edge ends at the tip.
struct TOutline {
  std::vector<TPoint> Body;
  std::vector<TPoint> Highlight;
  std::vector<TPoint> Edge;
  std::vector<TPoint> Shadow;
};

TOutline OutlineOf(const TOdcThumbLook& look, int w, int h) {
  const bool horizontal = look.Orientation == toHorizontal;
  const int half = (horizontal ? w : h) / 2;
  if (horizontal && look.Marks == tmTopLeft) {
    return {{{0, h - 2}, {0, half}, {half, 0}, {w - 1, half}, {w - 1, h - 2}},
            {{0, half}, {half, 0}},
            {{0, h - 2}, {w - 1, h - 2}, {w - 1, half}, {half, 0}},
            {{1, h - 3}, {w - 2, h - 3}, {w - 2, half}, {half, 1}}};
  }
  if (horizontal) {
    return {{{0, 2}, {0, h - half}, {half, h}, {w - 1, h - half}, {w - 1, 2}},
            {{0, h - half}, {half + 1, h}},
            {{w - 1, 2}, {w - 1, h - half}, {half, h}},
            {{w - 2, 3}, {w - 2, h - half}, {half, h - 1}}};
  }
  if (look.Marks == tmTopLeft) {
    return {{{w - 2, 0}, {w - 2, h - 1}, {half, h - 1}, {0, half}, {half, 0}},
            {{0, half - 1}, {half - 1, 0}, {half, 0}},
            {{w - 2, 0}, {w - 2, h - 1}, {half, h - 1}, {0, half}},
            {{w - 3, 1}, {w - 3, h - 2}, {half, h - 2}, {1, half}}};
  }
  return {{{2, 0}, {2, h - 1}, {w - half, h - 1}, {w, half}, {w - half, 0}},
          {{w - half, 0}, {2, 0}},
          {{2, h - 1}, {w - half, h - 1}, {w, half}},
          {{3, h - 2}, {w - half, h - 2}, {w - 1, half}}};
}

void DrawOutline(TCanvas& canvas, const TOutline& outline) {
  canvas.GetPen().SetColor(clWhite);
  canvas.Polygon(outline.Body);
  canvas.Polyline(outline.Highlight);
  canvas.GetPen().SetColor(clBlack);
  canvas.Polyline(outline.Edge);
  canvas.SetPixel(outline.Edge.back().x, outline.Edge.back().y, clBlack);
  canvas.GetPen().SetColor(clGray);
  canvas.Polyline(outline.Shadow);
}

int ThemePartOf(const TOdcThumbLook& look) {
  if (look.Marks == tmBoth) {
    return TKP_THUMB;
  }
  if (look.Orientation == toHorizontal) {
    return look.Marks == tmTopLeft ? TKP_THUMBTOP : TKP_THUMBBOTTOM;
  }
  return look.Marks == tmTopLeft ? TKP_THUMBLEFT : TKP_THUMBRIGHT;
}

void DrawFrame(TCanvas& canvas, TRect bounds, const TOdcThumbLook& look, bool active) {
  if (look.Themed) {
    const TOdcTheme theme(nullptr, VSCLASS_TRACKBAR);
    theme.DrawBackground(canvas.GetHandle(), ThemePartOf(look), active ? TUS_HOT : TUS_NORMAL, bounds);
    return;
  }
  canvas.GetBrush().SetColor(look.Color);
  if (active) {
    canvas.GetBrush().SetBitmap(&OdcApplication().GetBrushBitmap(look.Color));
  }
  if (look.Marks == tmBoth) {
    canvas.FillRect(bounds);
    OdcDrawStdFrame(canvas, bounds, lsRaisedExt);
  } else {
    DrawOutline(canvas, OutlineOf(look, bounds.Width(), bounds.Height()));
  }
}

}  // namespace

void OdcDrawStandardThumb(TBitmap& frames, const TOdcThumbLook& look) {
  const bool pointed = look.Marks != tmBoth;
  // An odd size puts the tip on a pixel.
  const int along = look.TrackWidth | (pointed ? 1 : 0);
  const int across = along + kOverhang;
  const TRect bounds = look.Orientation == toHorizontal ? TRect(0, 0, along, across) : TRect(0, 0, across, along);

  const TBitmap frame(bounds.Width(), bounds.Height() + (pointed ? 1 : 0));
  frames.SetSize(2 * frame.GetWidth(), frame.GetHeight());
  frames.SetTransparentColor(kKeyColor);
  for (const bool active : {false, true}) {
    OdcFillSolid(frame.GetCanvas(), frame.GetBounds(), pointed ? kKeyColor : look.Color);
    DrawFrame(frame.GetCanvas(), bounds, look, active);
    frames.GetCanvas().Draw(active ? frame.GetWidth() : 0, 0, frame);
  }
}

}  // namespace tamsenvue
