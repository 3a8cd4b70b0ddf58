// Gradients: a list of colours, painted as bands of one shape with one fill each.
#pragma once

#include <span>
#include <vector>

#include "support/core/OdcGraph.h"
#include "support/drawing/DrawMode.h"

namespace tamsenvue {

using TOdcColorList = std::vector<TColor>;

// A segment of a gradient has at least its two ends.
inline constexpr int kMinGradientSteps = 2;

// The colour at step `index` of `count` from one RGB colour to another. System colours are not resolved.
TColor OdcGradientGetColor(TColor first, TColor second, int index, int count);

// With `clear`, the list becomes `count` colours from start to end. Without, the same colours but the first are
// appended, so that segments can be chained.
void OdcGradientCreateColorList(TColor start, TColor end, int count, TOdcColorList& list, bool clear);

// Null for an empty list.
TPaletteHandle OdcGradientCreatePalette(std::span<const TColor> colors);

// The first colour is the left, top or innermost band. `flags` may hold kDrawClip, kDrawOffScreen and kDrawPalette;
// without one of the first two, the square, elliptic and diagonal styles reach beyond `bounds`.
void OdcGradientPaintExt(TCanvas& canvas, const TRect& bounds, TOdcGradientStyle style, std::span<const TColor> colors,
                         HPALETTE palette, TOdcDrawMode flags, int clipOffset = 0);
void OdcGradientPaint(TCanvas& canvas, const TRect& bounds, TColor start, TColor end, int count,
                      TOdcGradientStyle style, TOdcDrawMode flags, int clipOffset = 0);
// Runs through several colours, starting one step after the first.
void OdcSuperGradientPaint(TCanvas& canvas, const TRect& bounds, std::span<const TColor> stops, int count,
                           TOdcGradientStyle style, TOdcDrawMode flags, int clipOffset = 0);

}  // namespace tamsenvue
