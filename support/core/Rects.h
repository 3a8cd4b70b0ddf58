// Arithmetic on rectangles and points. Angles are in degrees.
#pragma once

#include <span>

#include "framework/core/Enum.h"
#include "framework/core/Geometry.h"

namespace tamsenvue {

// Moves the right and the bottom edge, or each of the four.
void OdcAdjustRect(TRect& rect, int dx, int dy);
void OdcAdjustRectExt(TRect& rect, int left, int top, int right, int bottom);
TRect OdcExpandRect(const TRect& rect, int amount);
void OdcGetRectWH(const TRect& rect, int& width, int& height);
// Both corners must be points of `outer`, so no rectangle is inside itself.
bool OdcRectinRect(const TRect& inner, const TRect& outer);
// The largest rectangle with the proportions of `source` that fits into `destination`, at its top left corner.
TRect OdcAffineRect(const TRect& source, const TRect& destination);
// Turns the rectangle into the box around it after a rotation, at (0, 0). An angle of 0 leaves it where it is.
void OdcCalcRotRect(TRect& rect, int angle);
// The origin of a rotated text of that size in such a box.
int OdcRotatedXPos(int angle, int width, int height);
int OdcRotatedYPos(int angle, int width, int height);
// Replaces the empty ones by (0, 0, 1, 1).
void OdcCheckRects(std::span<TRect> rects);

DECLARE_ENUM(TOdcRectAlignment, raLeft, raCenter, raRight);

// A rectangle to be placed in a row, by its alignment and then its order.
struct TOdcAlignRect {
  TOdcRectAlignment Alignment = raLeft;
  // The sort key among those of one alignment.
  int Order = 0;
  TRect Rect;
};

// Moves the rectangles sideways into a row of three groups: at the left, in the middle and at the right of `bounds`.
void OdcAlignRects(const TRect& bounds, std::span<TOdcAlignRect> rects);

// Leaves `midpoint` alone when there are no points.
void OdcMidpoint(std::span<const TPoint> points, TPoint& midpoint);
void OdcOffsetPoints(std::span<TPoint> points, int dx, int dy);
void OdcNullPoints(std::span<TPoint> points);

}  // namespace tamsenvue
