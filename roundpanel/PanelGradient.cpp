#include "roundpanel/PanelGradient.h"

#include "framework/graphics/Guards.h"

namespace tamsenvue {
namespace {

constexpr int kStraightSteps = 255;
constexpr int kEllipticSteps = 155;

// Calls `paint` for each step, with the canvas's brush in that step's colour.
template <class Paint>
void ForEachStep(TCanvas& canvas, TColor start, TColor end, int steps, Paint paint) {
  const COLORREF from = ColorToRGB(start);
  const COLORREF to = ColorToRGB(end);
  for (int step = 0; step < steps; ++step) {
    const auto mix = [&](int first, int second) { return first + ::MulDiv(step, second - first, steps); };
    canvas.GetBrush().SetColor(RGBToColor(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
                                          mix(GetBValue(from), GetBValue(to))));
    paint(step);
  }
}

}  // namespace

void FillPanelGradient(TCanvas& canvas, TColor start, TColor end, TPanelGradient style, const TRect& bounds) {
  const bool acrossWidth = style == TPanelGradient::LeftToRight || style == TPanelGradient::FromLeftAndRight;
  const int extent = acrossWidth ? bounds.Width() : bounds.Height();
  const auto fillBand = [&](int from, int to) {
    if (from < to) {
      canvas.FillRect(acrossWidth ? TRect(bounds.left + from, bounds.top, bounds.left + to, bounds.bottom)
                                  : TRect(bounds.left, bounds.top + from, bounds.right, bounds.top + to));
    }
  };

  switch (style) {
    case TPanelGradient::LeftToRight:
    case TPanelGradient::TopToBottom:
      return ForEachStep(canvas, start, end, kStraightSteps, [&](int step) {
        fillBand(::MulDiv(step, extent, kStraightSteps + 1), ::MulDiv(step + 1, extent, kStraightSteps + 1));
      });
    case TPanelGradient::FromTopAndBottom:
    case TPanelGradient::FromLeftAndRight:
      return ForEachStep(canvas, start, end, extent / 2, [&](int step) {
        fillBand(step, step + 1);
        fillBand(extent - step - 1, extent - step);
      });
    case TPanelGradient::Elliptic: {
      const TPenGuard pen(canvas);
      canvas.GetPen().SetStyle(psClear);
      canvas.GetPen().SetMode(pmCopy);
      const TRect outer = bounds.Inflated(bounds.Width() / 4, bounds.Height() / 4);
      return ForEachStep(canvas, start, end, kEllipticSteps, [&](int step) {
        canvas.Ellipse(outer.Inflated(-::MulDiv(step, outer.Width(), 2 * kEllipticSteps),
                                      -::MulDiv(step, outer.Height(), 2 * kEllipticSteps)));
      });
    }
    case TPanelGradient::None:
      return;
  }
}

}  // namespace tamsenvue
