#pragma once

#include <cstdint>

#include "framework/core/Geometry.h"
#include "support/core/OdcGraph.h"

namespace tamsenvue {

// The sides of the track that carry ticks; a standard thumb points at them.
DECLARE_ENUM(TOdcTickMarks, tmBoth, tmBottomRight, tmTopLeft);

// Where the parts of a track bar lie, and which values its pixels stand for. The maximum is at the right or the top.
struct TOdcTrackGeometry {
  bool IsHorizontal() const { return Orientation == toHorizontal; }
  std::int64_t GetRange() const { return std::int64_t{MaxValue} - MinValue; }
  // How far the thumb can travel.
  int GetTravel() const;
  // The pixels that stand for a difference of values.
  int ToPixels(std::int64_t difference) const { return static_cast<int>(GetTravel() * difference / GetRange()); }

  TRect GetTrackRect() const;
  TRect GetThumbRect(int value) const;
  // Whether a point lies to the left of, or above, the thumb.
  bool IsBeforeThumb(TPoint point, int value) const;
  // The value that the thumb is dragged to; it may lie outside the range.
  int GetDragValue(TPoint point) const;

  TOdcOrientation Orientation = toHorizontal;
  // The side or sides on which the track leaves room.
  TOdcTickMarks Marks = tmBottomRight;
  // The client area inside the margin.
  TRect Channel;
  int TrackWidth = 0;
  int ThumbAlong = 0;
  int ThumbAcross = 0;
  // The maximum is the greater.
  int MinValue = 0;
  int MaxValue = 1;
};

}  // namespace tamsenvue
