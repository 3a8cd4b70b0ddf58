// The points that the regions of the shapes and their frames are both made from.
#pragma once

#include <array>
#include <vector>

#include "framework/core/Enum.h"
#include "framework/core/Geometry.h"

namespace tamsenvue {

// Where a nose or a trail of bubbles leaves its body: the edge, and then the end of that edge.
DECLARE_ENUM(TOdcExtPos, epLeftTop, epTopLeft, epTopRight, epRightTop, epRightBottom, epBottomRight, epBottomLeft,
             epLeftBottom);

// The star runs clockwise from its top; the others run anticlockwise from theirs.
std::array<TPoint, 4> OdcDiamondVertices(const TRect& bounds);
std::array<TPoint, 6> OdcCombVertices(const TRect& bounds);
std::array<TPoint, 8> OdcOctagonVertices(const TRect& bounds);
std::array<TPoint, 10> OdcStarVertices(const TRect& bounds);

// The box of the ellipse whose lower half fills the rectangle.
TRect OdcHalfRoundBox(const TRect& bounds);

// The boxes of the ellipses that outline the two shields, and the points where their arcs meet.
struct TOdcShieldGeometry {
  explicit TOdcShieldGeometry(const TRect& bounds);

  // Cut out of the top corners.
  TRect LeftNotch;
  TRect RightNotch;
  TRect RoundBody;
  // The sharp shield is what these two have in common.
  TRect LeftFlank;
  TRect RightFlank;
  TPoint Top;
  TPoint Bottom;
  TPoint LeftShoulder;
  TPoint RightShoulder;
};

// Where the nose of a shape stands on its rectangle's edge.
struct TOdcNoseGeometry {
  // How far from its corner the nose of a plain rectangle starts.
  static constexpr TSize kPlainOffset{5, 5};

  // `offset` is that distance for a nose on a horizontal and on a vertical edge.
  TOdcNoseGeometry(const TRect& bounds, int size, TOdcExtPos position, TSize offset);

  TRect Body;
  TPoint Tip;
  // On the body's edge, nearer to the corner and farther from it.
  TPoint NearBase;
  TPoint FarBase;
};

// Bubbles that grow along a quarter circle from a corner of the rectangle to that of the body.
struct TOdcBubbleGeometry {
  TOdcBubbleGeometry(const TRect& bounds, int size, int count, TOdcExtPos position);

  TRect Body;
  // Their boxes, from the smallest that covers anything.
  std::vector<TRect> Bubbles;
};

}  // namespace tamsenvue
