#include "support/drawing/Frames.h"

#include <array>

namespace tamsenvue {
namespace {

struct TSideColors {
  TColor TopLeft;
  TColor BottomRight;
};

TSideColors SideColors(TOdcBevelStyle style, TColor light, TColor shadow) {
  switch (style) {
    case bvLowered:
    case bvFrameLowered:
      return {shadow, light};
    case bvNormal:
      return {clBlack, clBlack};
    default:
      return {light, shadow};
  }
}

void UseThinPen(TCanvas& canvas) {
  canvas.GetPen().SetWidth(1);
  canvas.GetPen().SetStyle(psSolid);
}

// Two polygons that meet on the diagonals of the top right and the bottom left corner.
void DrawWideBevel(TCanvas& canvas, const TRect& bounds, TSideColors colors, int width) {
  const TRect outer(bounds.left, bounds.top, bounds.right, bounds.bottom - 1);
  const TRect inner = outer.Inflated(-width, -width);
  canvas.GetPen().SetStyle(psClear);
  canvas.GetBrush().SetStyle(bsSolid);

  canvas.GetBrush().SetColor(colors.BottomRight);
  canvas.Polygon(std::to_array<TPoint>({{outer.left, outer.bottom + 1},
                                        {inner.left, inner.bottom},
                                        {inner.right, inner.bottom},
                                        {inner.right, inner.top},
                                        {outer.right, outer.top},
                                        {outer.right, outer.bottom + 1}}));
  canvas.GetBrush().SetColor(colors.TopLeft);
  canvas.Polygon(std::to_array<TPoint>({{outer.left, outer.bottom},
                                        {inner.left, inner.bottom},
                                        {inner.left, inner.top},
                                        {inner.right - 1, inner.top},
                                        {outer.right - 1, outer.top},
                                        {outer.left, outer.top}}));
}

// Two sets of outlines that are shifted against each other.
void DrawGroove(TCanvas& canvas, const TRect& bounds, TSideColors colors, int width) {
  for (int shift = 1; shift <= width; ++shift) {
    canvas.GetBrush().SetColor(colors.BottomRight);
    canvas.FrameRect({bounds.left + shift, bounds.top + shift, bounds.right, bounds.bottom});
    canvas.GetBrush().SetColor(colors.TopLeft);
    canvas.FrameRect({bounds.left, bounds.top, bounds.right - shift, bounds.bottom - shift});
  }
}

}  // namespace

bool OdcDrawFrame3D(TCanvas& canvas, TRect& bounds, TOdcBevelStyle style, TColor light, TColor shadow, int width) {
  if (width <= 0 || style == bvNone || style == bvShadow) {
    return false;
  }
  const TSideColors colors = SideColors(style, light, shadow);
  if (style == bvFrameLowered || style == bvFrameRaised) {
    DrawGroove(canvas, bounds, colors, width);
    bounds.Inflate(-1);
  } else if (width == 1) {
    UseThinPen(canvas);
    OdcDrawBorder(canvas, bounds, colors.TopLeft, colors.BottomRight);
  } else {
    DrawWideBevel(canvas, bounds, colors, width);
  }
  bounds.Inflate(-width);
  return true;
}

bool OdcDrawFrameShadow(TCanvas& canvas, TRect& bounds, TColor frame, TColor shadow, TColor background, int depth,
                        int frameWidth, bool transparent) {
  const TRect body(bounds.left, bounds.top, bounds.right - depth, bounds.bottom - depth);
  canvas.GetPen().SetStyle(psClear);
  canvas.GetPen().SetWidth(1);
  canvas.GetBrush().SetStyle(bsSolid);

  canvas.GetBrush().SetColor(shadow);
  canvas.FillRect({body.right, bounds.top + depth, bounds.right, bounds.bottom});
  canvas.FillRect({bounds.left + depth, body.bottom, bounds.right, bounds.bottom});
  if (!transparent) {
    canvas.GetBrush().SetColor(background);
    canvas.FillRect(TRect::FromBounds(body.right, bounds.top, depth, depth));
    canvas.FillRect(TRect::FromBounds(bounds.left, body.bottom, depth, depth));
  }

  bounds = body;
  canvas.GetBrush().SetColor(frame);
  for (int ring = 0; ring < frameWidth; ++ring) {
    canvas.FrameRect(bounds);
    bounds.Inflate(-1);
  }
  return true;
}

bool OdcDrawStdFrame(TCanvas& canvas, TRect& bounds, TOdcBorderStyle style, UINT extraFlags) {
  const HDC dc = canvas.GetHandle();
  const auto edge = [&](UINT kind, UINT flags) { ::DrawEdge(dc, &bounds, kind, flags); };
  const auto skipTopLeft = [&] {
    ++bounds.left;
    ++bounds.top;
  };
  const UINT ring = extraFlags | BF_ADJUST | BF_RECT;

  switch (style) {
    case lsNone:
      break;
    case lsSingle:
      edge(BDR_SUNKENOUTER, extraFlags | BF_ADJUST | BF_SOFT | BF_TOPLEFT);
      edge(BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
      break;
    case lsLowered:
    case lsRaised:
      edge(style == lsRaised ? EDGE_RAISED : EDGE_SUNKEN, ring | BF_SOFT);
      break;
    case lsRaisedspb:
    case lsRaisedExt:
      edge(BDR_RAISEDOUTER, ring | BF_SOFT);
      edge(BDR_RAISEDINNER, BF_ADJUST | BF_BOTTOMRIGHT);
      if (style == lsRaisedExt) {
        skipTopLeft();
      }
      break;
    case lsLoweredspb:
      edge(BDR_SUNKENOUTER, ring);
      edge(BDR_SUNKENINNER, extraFlags | BF_ADJUST | BF_TOPLEFT);
      break;
    case lsLoweredExt:
      edge(BDR_SUNKENOUTER, ring);
      edge(BDR_SUNKENINNER, BF_ADJUST | BF_TOPLEFT);
      --bounds.right;
      --bounds.bottom;
      break;
    case lsFrameInset:
      edge(EDGE_ETCHED, ring);
      break;
    case lsFrameOffset:
      edge(BDR_RAISEDINNER, ring);
      edge(BDR_SUNKENOUTER, ring);
      break;
    case lsWindowBorder:
      edge(BDR_RAISEDOUTER, extraFlags | BF_ADJUST | BF_BOTTOMRIGHT);
      skipTopLeft();
      edge(BDR_RAISEDINNER, ring);
      break;
    case lsDoubleRaised:
      edge(BDR_RAISEDINNER, ring);
      [[fallthrough]];
    case lsSingleRaised:
      edge(BDR_RAISEDINNER, ring);
      break;
    case lsDoubleLowered:
      edge(BDR_SUNKENOUTER, ring);
      [[fallthrough]];
    case lsSingleLowered:
      edge(BDR_SUNKENOUTER, ring);
      break;
  }
  return true;
}

int OdcDrawStdFrameExt(TOdcBorderStyle style) {
  if (style == lsNone) {
    return 0;
  }
  return style == lsSingle || style == lsSingleRaised || style == lsSingleLowered ? 1 : 2;
}

void OdcDrawBorder(TCanvas& canvas, const TRect& bounds, TColor topLeft, TColor bottomRight) {
  const int right = bounds.right - 1;
  const int bottom = bounds.bottom - 1;
  canvas.GetPen().SetColor(topLeft);
  canvas.Polyline(std::to_array<TPoint>({{bounds.left, bottom}, {bounds.left, bounds.top}, {right, bounds.top}}));
  canvas.GetPen().SetColor(bottomRight);
  canvas.Polyline(std::to_array<TPoint>({{right, bounds.top}, {right, bottom}, {bounds.left, bottom}}));
}

int OdcGetCtrlBorderWidth(bool ctl3D, TBorderStyle style, bool themed) {
  if (style != bsSingle) {
    return 0;
  }
  return ctl3D && !themed ? 2 : 1;
}

void OdcDrawTriangle(TCanvas& canvas, int x, int y, int size, TColor color, bool down, bool enabled) {
  constexpr int kMinSize = 2;
  constexpr int kMaxSize = 15;
  if (size < kMinSize || size > kMaxSize) {
    return;
  }
  if (!enabled) {
    OdcDrawTriangle(canvas, x + 1, y + 1, size, clHighlightText, down, true);
  }
  UseThinPen(canvas);
  canvas.GetPen().SetColor(enabled ? color : clGrayText);
  const int tip = x + (down ? size - 1 : size / 2);
  for (int row = 0; row < size; ++row) {
    const int reach = down ? size - 1 - row : row;
    canvas.MoveTo(tip - reach, y + row);
    canvas.LineTo(tip + reach + 1, y + row);
  }
}

}  // namespace tamsenvue
