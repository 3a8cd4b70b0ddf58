#include "support/core/Rects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "framework/core/Numbers.h"

namespace tamsenvue {
namespace {

constexpr int kQuarterTurn = 90;
constexpr int kHalfTurn = 180;
constexpr int kThreeQuarterTurn = 270;
constexpr int kFullTurn = 360;
constexpr double kRadiansPerDegree = std::numbers::pi / kHalfTurn;

double Sine(int degrees) {
  return std::sin(degrees * kRadiansPerDegree);
}

double Cosine(int degrees) {
  return std::cos(degrees * kRadiansPerDegree);
}

void AlignGroup(const TRect& bounds, std::span<TOdcAlignRect> rects, TOdcRectAlignment alignment) {
  std::vector<TOdcAlignRect*> group;
  int total = 0;
  for (TOdcAlignRect& entry : rects) {
    if (entry.Alignment == alignment) {
      group.push_back(&entry);
      total += entry.Rect.Width();
    }
  }
  std::ranges::stable_sort(group, {}, &TOdcAlignRect::Order);

  const int spare = bounds.Width() - total;
  int position = bounds.left + (alignment == raRight ? spare : alignment == raCenter ? spare / 2 : 0);
  for (TOdcAlignRect* entry : group) {
    entry->Rect.Offset(position - entry->Rect.left, 0);
    position = entry->Rect.right;
  }
}

}  // namespace

void OdcAdjustRect(TRect& rect, int dx, int dy) {
  OdcAdjustRectExt(rect, 0, 0, dx, dy);
}

void OdcAdjustRectExt(TRect& rect, int left, int top, int right, int bottom) {
  rect = {rect.left + left, rect.top + top, rect.right + right, rect.bottom + bottom};
}

TRect OdcExpandRect(const TRect& rect, int amount) {
  return rect.Inflated(amount, amount);
}

void OdcGetRectWH(const TRect& rect, int& width, int& height) {
  width = rect.Width();
  height = rect.Height();
}

bool OdcRectinRect(const TRect& inner, const TRect& outer) {
  return outer.Contains(inner.TopLeft()) && outer.Contains(inner.BottomRight());
}

TRect OdcAffineRect(const TRect& source, const TRect& destination) {
  if (source.IsEmpty()) {
    return {destination.TopLeft(), TSize()};
  }
  // In integers, so that the side that fits comes out exact.
  const std::int64_t scaledHeight = std::int64_t{source.Height()} * destination.Width();
  const std::int64_t scaledWidth = std::int64_t{source.Width()} * destination.Height();
  const TSize size = scaledHeight <= scaledWidth
                         ? TSize(destination.Width(), static_cast<int>(scaledHeight / source.Width()))
                         : TSize(static_cast<int>(scaledWidth / source.Height()), destination.Height());
  return {destination.TopLeft(), size};
}

void OdcCalcRotRect(TRect& rect, int angle) {
  if (angle == 0) {
    return;
  }
  const int w = rect.Width() / 2;
  const int h = rect.Height() / 2;
  const double sine = Sine(angle);
  const double cosine = Cosine(angle);
  const int reachX = std::max(std::abs(Round(w * cosine - h * sine)), std::abs(Round(w * cosine + h * sine)));
  const int reachY = std::max(std::abs(Round(w * sine - h * cosine)), std::abs(Round(w * sine + h * cosine)));
  rect = {0, 0, 2 * reachX, 2 * reachY};
}

int OdcRotatedXPos(int angle, int width, int height) {
  int shift = 0;
  if (angle > kQuarterTurn && angle <= kHalfTurn) {
    shift = Round(Sine(angle - kQuarterTurn) * width);
  } else if (angle > kHalfTurn && angle <= kThreeQuarterTurn) {
    shift = width;
  } else if (angle > kThreeQuarterTurn && angle < kFullTurn) {
    shift = Round(Sine(angle - kQuarterTurn) * width) + width;
  }
  return Round(height * Sine(angle) + shift);
}

int OdcRotatedYPos(int angle, int /*width*/, int height) {
  int shift = 0;
  if (angle >= 0 && angle <= kQuarterTurn) {
    shift = Round(Sine(angle) * height);
  } else if (angle > kQuarterTurn && angle <= kHalfTurn) {
    shift = height;
  } else if (angle > kHalfTurn && angle <= kThreeQuarterTurn) {
    shift = Round(Sine(angle) * height) + height;
  }
  return Round(height * Cosine(angle) + shift);
}

void OdcCheckRects(std::span<TRect> rects) {
  std::ranges::replace_if(rects, &TRect::IsEmpty, TRect(0, 0, 1, 1));
}

void OdcAlignRects(const TRect& bounds, std::span<TOdcAlignRect> rects) {
  for (const TOdcRectAlignment alignment : {raLeft, raCenter, raRight}) {
    AlignGroup(bounds, rects, alignment);
  }
}

void OdcMidpoint(std::span<const TPoint> points, TPoint& midpoint) {
  if (points.empty()) {
    return;
  }
  std::int64_t x = 0;
  std::int64_t y = 0;
  for (const TPoint& point : points) {
    x += point.x;
    y += point.y;
  }
  midpoint = {static_cast<int>(x / CountOf(points)), static_cast<int>(y / CountOf(points))};
}

void OdcOffsetPoints(std::span<TPoint> points, int dx, int dy) {
  for (TPoint& point : points) {
    point = point + TPoint(dx, dy);
  }
}

void OdcNullPoints(std::span<TPoint> points) {
  std::ranges::fill(points, TPoint());
}

}  // namespace tamsenvue
