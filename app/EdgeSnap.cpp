#include "app/EdgeSnap.h"

#include <cstdlib>
#include <utility>

namespace tamsenvue {
namespace {

constexpr int kSnapDistance = 10;
constexpr int kResizeBand = 4;

}  // namespace

int TEdgeSnap::TAxis::Shift(int windowStart, int cursor) {
  const bool along = std::exchange(LastCursor, cursor) != cursor;
  if (StuckAt) {
    const int pulled = cursor - StuckCursor;
    // Caught from the full snap distance, the window would be pulled off at once by a move across.
    if (!along || std::abs(pulled) < kSnapDistance) {
      return *StuckAt - windowStart;
    }
    const int freed = *StuckAt + pulled;
    StuckAt.reset();
    Pulled = true;
    return freed - windowStart;
  }
  if (Pulled && !along) {
    return 0;
  }
  Pulled = false;
  for (const int position : Positions) {
    if (const int gap = position - windowStart; std::abs(gap) <= kSnapDistance) {
      StuckAt = position;
      StuckCursor = cursor + gap;
      return gap;
    }
  }
  return 0;
}

void TEdgeSnap::TAxis::LetGo() {
  StuckAt.reset();
  Pulled = false;
  LastCursor.reset();
}

TRect TEdgeSnap::Moving(const TRect& dragged, TPoint cursor, TSize screen) {
  if (!std::exchange(FMeasured, true)) {
    FHorizontal.Positions = {0, screen.cx - dragged.Width()};
    FVertical.Positions = {0, screen.cy - dragged.Height()};
  }
  const TRect placed =
      dragged.Moved({FHorizontal.Shift(dragged.left, cursor.x), FVertical.Shift(dragged.top, cursor.y)});
  FPlaced = placed.TopLeft();
  return placed;
}

void TEdgeSnap::Moved(TPoint where) {
  if (where != FPlaced) {
    LetGo();
  }
}

void TEdgeSnap::MoveEnded() {
  LetGo();
}

void TEdgeSnap::LetGo() {
  FPlaced.reset();
  FHorizontal.LetGo();
  FVertical.LetGo();
}

std::optional<LRESULT> ResizeHitTest(TPoint point, TSize window) {
  constexpr LRESULT kCodes[3][3] = {
      {HTTOPLEFT, HTTOP, HTTOPRIGHT}, {HTLEFT, HTNOWHERE, HTRIGHT}, {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
  const auto zone = [](int at, int length) { return at < kResizeBand ? 0 : at > length - kResizeBand ? 2 : 1; };
  const LRESULT code = kCodes[zone(point.y, window.cy)][zone(point.x, window.cx)];
  return code != HTNOWHERE && TRect({}, window).Contains(point) ? std::optional(code) : std::nullopt;
}

}  // namespace tamsenvue
