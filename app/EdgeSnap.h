// The geometry of a borderless window: snapping to the screen's edges, and the band that resizes it.
#pragma once

#include <array>
#include <optional>

#include "framework/core/Geometry.h"

namespace tamsenvue {

// Holds a dragged window at an edge of the screen until the mouse has moved on.
class TEdgeSnap {
 public:
  // Where the window goes instead of `dragged`. The edges are worked out at the first call, and stay.
  TRect Moving(const TRect& dragged, TPoint cursor, TSize screen);
  void Moved();

 private:
  struct TAxis {
    // How far the window moves along this axis.
    int Shift(int windowStart, int cursor);

    std::array<int, 2> Positions{};
    std::optional<int> StuckAt;
    int StuckCursor = 0;
  };

  bool FMeasured = false;
  TAxis FHorizontal;
  TAxis FVertical;
};

// The HT* code of the edge or corner at a client point; empty elsewhere.
std::optional<LRESULT> ResizeHitTest(TPoint point, TSize window);

}  // namespace tamsenvue
