// The geometry of a borderless window: snapping to the screen's edges, and the band that resizes it.
#pragma once

#include <array>
#include <optional>

#include "framework/core/Geometry.h"

namespace tamsenvue {

// Holds a dragged window at an edge of the screen until the mouse has moved on, and then lets it follow the mouse with
// the grip that it had. It is told what the system's move loop does: each rectangle that it proposes, each move of the
// window, and the end of the loop.
class TEdgeSnap {
 public:
  // Where the window goes instead of `dragged`. The edges are worked out at the first call, and stay.
  TRect Moving(const TRect& dragged, TPoint cursor, TSize screen);
  // The window is now at `where`. A move to anywhere but where Moving put it lets go of the edges.
  void Moved(TPoint where);
  // The next drag starts with no edge held.
  void MoveEnded();

 private:
  struct TAxis {
    // How far the window moves along this axis.
    int Shift(int windowStart, int cursor);
    void LetGo();

    std::array<int, 2> Positions{};
    std::optional<int> StuckAt;
    // Where the cursor holds the window at StuckAt with its grip.
    int StuckCursor = 0;
    // The mouse has pulled the window off an edge. Until it moves along this axis again, nothing here changes: moves
    // across neither let go of an edge nor catch one.
    bool Pulled = false;
    std::optional<int> LastCursor;
  };

  void LetGo();

  bool FMeasured = false;
  std::optional<TPoint> FPlaced;
  TAxis FHorizontal;
  TAxis FVertical;
};

// The HT* code of the edge or corner at a client point; empty elsewhere.
std::optional<LRESULT> ResizeHitTest(TPoint point, TSize window);

}  // namespace tamsenvue
