#include "support/regions/ShapeGeometry.h"

#include <numbers>

#include "framework/core/Numbers.h"
#include "framework/core/Set.h"

namespace tamsenvue {
namespace {

using TPositions = TSet<TOdcExtPos>;

// The corner at which a body has given up room for a nose or a trail.
struct TCorner {
  TCorner(const TRect& bounds, int room, TOdcExtPos position) : Body(bounds) {
    const bool left = TPositions{epLeftTop, epTopLeft, epBottomLeft, epLeftBottom}.Has(position);
    const bool top = TPositions{epLeftTop, epTopLeft, epTopRight, epRightTop}.Has(position);
    OnVerticalEdge = TPositions{epLeftTop, epRightTop, epRightBottom, epLeftBottom}.Has(position);
    Outward = {left ? -1 : 1, top ? -1 : 1};
    (left ? Body.left : Body.right) -= Outward.x * room;
    (top ? Body.top : Body.bottom) -= Outward.y * room;
    Point = {left ? Body.left : Body.right, top ? Body.top : Body.bottom};
  }

  // Negative distances lead along the body's edges.
  TPoint Beyond(int x, int y) const { return Point + TPoint(Outward.x * x, Outward.y * y); }

  TRect Body;
  TPoint Point;
  TPoint Outward;
  bool OnVerticalEdge;
};

TRect BoxAround(TPoint center, int radiusX, int radiusY) {
  return TRect(center, {}).Inflated(radiusX, radiusY);
}

}  // namespace

std::array<TPoint, 4> OdcDiamondVertices(const TRect& r) {
  const TPoint center = r.Center();
  return {{{center.x, r.top}, {r.left, center.y}, {center.x, r.bottom}, {r.right, center.y}}};
}

std::array<TPoint, 6> OdcCombVertices(const TRect& r) {
  const int x = r.Center().x;
  const int upper = r.top + r.Height() / 4;
  const int lower = r.top + r.Height() / 4 * 3;
  return {{{x, r.top}, {r.left, upper}, {r.left, lower}, {x, r.bottom}, {r.right, lower}, {r.right, upper}}};
}

std::array<TPoint, 8> OdcOctagonVertices(const TRect& r) {
  const TPoint third(r.Width() / 3, r.Height() / 3);
  const TPoint first = r.TopLeft() + third;
  const TPoint second = first + third;
  return {{{second.x, r.top},
           {first.x, r.top},
           {r.left, first.y},
           {r.left, second.y},
           {first.x, r.bottom},
           {second.x, r.bottom},
           {r.right, second.y},
           {r.right, first.y}}};
}

std::array<TPoint, 10> OdcStarVertices(const TRect& r) {
  const auto at = [&r](int percentX, int percentY) {
    const int x = percentX == 50 ? r.Width() / 2 : Round(r.Width() * percentX / 100.0);
    return r.TopLeft() + TPoint(x, Round(r.Height() * percentY / 100.0));
  };
  return {at(50, 0),  at(65, 38),  at(100, 38), at(70, 60), at(85, 100),
          at(50, 75), at(15, 100), at(30, 60),  at(0, 38),  at(35, 38)};
}

TRect OdcHalfRoundBox(const TRect& bounds) {
  return {bounds.left, bounds.top - bounds.Height(), bounds.right, bounds.bottom};
}

TOdcShieldGeometry::TOdcShieldGeometry(const TRect& r) {
  const int halfWidth = r.Width() / 2;
  const int notchDepth = r.Height() / 5;
  const int flankHeight = 8 * r.Height() / 7;
  Top = {r.left + halfWidth, r.top};
  Bottom = {Top.x, r.bottom};
  LeftShoulder = {r.left, r.top + notchDepth};
  RightShoulder = {r.right, LeftShoulder.y};
  LeftNotch = BoxAround(r.TopLeft(), halfWidth, notchDepth);
  RightNotch = {Top.x, LeftNotch.top, Top.x + r.Width(), LeftNotch.bottom};
  RoundBody = {r.left, LeftShoulder.y - r.Height(), r.right, r.bottom};
  LeftFlank = BoxAround({r.right, r.top}, r.Width(), flankHeight);
  RightFlank = BoxAround(r.TopLeft(), r.Width(), flankHeight);
}

TOdcNoseGeometry::TOdcNoseGeometry(const TRect& bounds, int size, TOdcExtPos position, TSize offset) {
  const TCorner corner(bounds, size, position);
  const auto base = [&](int further) {
    return corner.OnVerticalEdge ? corner.Beyond(0, -offset.cy - further) : corner.Beyond(-offset.cx - further, 0);
  };
  Body = corner.Body;
  Tip = corner.Beyond(size, size);
  NearBase = base(0);
  FarBase = base(Round(size * std::numbers::sqrt2));
}

TOdcBubbleGeometry::TOdcBubbleGeometry(const TRect& bounds, int size, int count, TOdcExtPos position) {
  constexpr double kQuarterTurn = std::numbers::pi / 2;
  // The trails of the horizontal edges start from this rounded value.
  constexpr double kStartAngle = 1.57;
  const TCorner corner(bounds, size, position);
  const auto cosine = [size](double angle) { return Round(size * std::cos(angle)); };
  const auto sine = [size](double angle) { return Round(size * std::sin(angle)); };
  count = std::max(count, 1);
  const double growth = size * kQuarterTurn / count / count;

  Body = corner.Body;
  for (int index = 0; index <= count + 1; ++index) {
    const double angle = index * kQuarterTurn / (count + 1);
    const double rise = position == epTopRight ? kStartAngle + angle : kStartAngle - angle;
    const TPoint center = corner.OnVerticalEdge ? corner.Beyond(cosine(angle), size - sine(angle))
                                                : corner.Beyond(size - cosine(kStartAngle - angle), sine(rise));
    if (const int radius = Round(index * growth) / 2; radius > 0) {
      Bubbles.push_back(BoxAround(center, radius, radius));
    }
  }
}

}  // namespace tamsenvue
