// Points, sizes and rectangles. Each is its Win32 record, so its address can be handed to Windows.
#pragma once

#include <algorithm>

#include "framework/core/Win32.h"

namespace tamsenvue {

// A POINT with arithmetic.
struct TPoint : POINT {
  constexpr TPoint() : POINT{0, 0} {}
  constexpr TPoint(int px, int py) : POINT{px, py} {}
  constexpr TPoint(const POINT& point) : POINT(point) {}

  // The two signed halves of a message parameter.
  static constexpr TPoint FromLParam(LPARAM value) {
    return {static_cast<short>(value & 0xFFFF), static_cast<short>((value >> 16) & 0xFFFF)};
  }
  constexpr LPARAM ToLParam() const { return MAKELPARAM(x, y); }

  constexpr TPoint operator+(TPoint other) const { return {x + other.x, y + other.y}; }
  constexpr TPoint operator-(TPoint other) const { return {x - other.x, y - other.y}; }
  constexpr TPoint operator-() const { return {-x, -y}; }
  constexpr bool operator==(const TPoint& other) const { return x == other.x && y == other.y; }
};

// A SIZE with comparison.
struct TSize : SIZE {
  constexpr TSize() : SIZE{0, 0} {}
  constexpr TSize(int width, int height) : SIZE{width, height} {}
  constexpr TSize(const SIZE& size) : SIZE(size) {}

  constexpr bool operator==(const TSize& other) const { return cx == other.cx && cy == other.cy; }
};

// Right and bottom are exclusive.
struct TRect : RECT {
  constexpr TRect() : RECT{0, 0, 0, 0} {}
  constexpr TRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  constexpr TRect(const RECT& rect) : RECT(rect) {}
  constexpr TRect(TPoint origin, TSize size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}

  static constexpr TRect FromBounds(int l, int t, int width, int height) { return {l, t, l + width, t + height}; }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr TSize Size() const { return {Width(), Height()}; }
  constexpr TPoint TopLeft() const { return {left, top}; }
  constexpr TPoint BottomRight() const { return {right, bottom}; }
  constexpr TPoint Center() const { return {left + Width() / 2, top + Height() / 2}; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(TPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  constexpr bool Intersects(const TRect& other) const { return !Intersection(other).IsEmpty(); }

  constexpr void Offset(int dx, int dy) { *this = Moved({dx, dy}); }
  constexpr void Inflate(int dx, int dy) { *this = Inflated(dx, dy); }
  constexpr void Inflate(int amount) { Inflate(amount, amount); }

  [[nodiscard]] constexpr TRect Moved(TPoint by) const { return {TopLeft() + by, Size()}; }
  [[nodiscard]] constexpr TRect Inflated(int dx, int dy) const {
    return {left - dx, top - dy, right + dx, bottom + dy};
  }
  // All zero when the two do not meet.
  [[nodiscard]] constexpr TRect Intersection(const TRect& other) const {
    const TRect common(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                       std::min(bottom, other.bottom));
    return common.IsEmpty() ? TRect() : common;
  }

  constexpr bool operator==(const TRect& other) const {
    return TopLeft() == other.TopLeft() && BottomRight() == other.BottomRight();
  }
};

}  // namespace tamsenvue
