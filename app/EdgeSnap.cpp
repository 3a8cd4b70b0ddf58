#include "app/EdgeSnap.h"

#include <cstdlib>
#include <utility>

namespace tamsenvue {
namespace {

constexpr int kSnapDistance = 10;
constexpr int kResizeBand = 4;

}  // namespace

int TEdgeSnap::TAxis::Shift(int windowStart, int cursor) {
  if (StuckAt) {
    const int pulled = cursor - StuckCursor;
    if (std::abs(pulled) < kSnapDistance) {
      return *StuckAt - windowStart;
    }
    StuckAt.reset();
    return pulled;
  }
  for (const int position : Positions) {
    if (const int gap = position - windowStart; std::abs(gap) <= kSnapDistance) {
      StuckAt = position;
      StuckCursor = cursor + gap;
      return gap;
    }
  }
  return 0;
}

TRect TEdgeSnap::Moving(const TRect& dragged, TPoint cursor, TSize screen) {
  if (!std::exchange(FMeasured, true)) {
    FHorizontal.Positions = {0, screen.cx - dragged.Width()};
    FVertical.Positions = {0, screen.cy - dragged.Height()};
  }
  return dragged.Moved({FHorizontal.Shift(dragged.left, cursor.x), FVertical.Shift(dragged.top, cursor.y)});
}

void TEdgeSnap::Moved() {
  FHorizontal.StuckAt.reset();
  FVertical.StuckAt.reset();
}

std::optional<LRESULT> ResizeHitTest(TPoint point, TSize window) {
  constexpr LRESULT kCodes[3][3] = {
      {HTTOPLEFT, HTTOP, HTTOPRIGHT}, {HTLEFT, HTNOWHERE, HTRIGHT}, {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
  const auto zone = [](int at, int length) { return at < kResizeBand ? 0 : at > length - kResizeBand ? 2 : 1; };
  const LRESULT code = kCodes[zone(point.y, window.cy)][zone(point.x, window.cx)];
  return code != HTNOWHERE && TRect({}, window).Contains(point) ? std::optional(code) : std::nullopt;
}

}  // namespace tamsenvue
