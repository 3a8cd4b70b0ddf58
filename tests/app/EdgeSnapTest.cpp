#include "app/EdgeSnap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "framework/core/Strings.h"
#include "tests/common/Geometry.h"

namespace tamsenvue {
namespace {

TEST(EdgeSnap, HoldsTheWindowUntilTheMouseHasMovedOn) {
  TEdgeSnap snap;
  const auto left = [&](int dragged, int cursor) {
    return snap.Moving(TRect::FromBounds(dragged, 300, 200, 100), {cursor, 0}, {1000, 800}).left;
  };
  EXPECT_EQ(left(11, 111), 11);
  EXPECT_EQ(left(10, 110), 0);
  EXPECT_EQ(left(-1, 109), 0);
  EXPECT_EQ(left(1, 110), 10);
  EXPECT_EQ(left(10, 110), 10);
  EXPECT_EQ(left(795, 900), 800);
  snap.Moved({800, 300});
  EXPECT_EQ(left(801, 901), 800);
  snap.Moved({650, 300});
  EXPECT_EQ(left(651, 902), 651);
  EXPECT_EQ(left(795, 903), 800);
  snap.MoveEnded();
  EXPECT_EQ(left(500, 905), 500);

  EXPECT_EQ(ResizeHitTest({3, 3}, {200, 100}), HTTOPLEFT);
  EXPECT_EQ(ResizeHitTest({197, 50}, {200, 100}), HTRIGHT);
  EXPECT_EQ(ResizeHitTest({196, 96}, {200, 100}), std::nullopt);
}

// The system's move loop: a mouse move shifts the rectangle that the window has by as much, the answer to WM_MOVING
// is where the window goes, and a WM_MOVE follows when that is somewhere new.
struct TMoveLoop {
  static constexpr TSize kScreen{1000, 800};

  void MoveBy(TPoint delta) {
    if (delta == TPoint()) {
      return;
    }
    Cursor = Cursor + delta;
    const TRect placed = Snap.Moving(Window.Moved(delta), Cursor, kScreen);
    if (placed != Window) {
      Window = placed;
      Snap.Moved(Window.TopLeft());
    }
  }

  TEdgeSnap& Snap;
  TRect Window;
  TPoint Cursor;
};

// A hand's drag: steps of a few pixels to an edge, a little past it and away again, each followed by a pixel of
// wobble across.
TEST(EdgeSnap, LetsTheWindowFollowWithItsGripOnceTheMouseHasMovedOn) {
  constexpr int kStep = 4, kReach = 10, kPast = 6, kStepsAway = 15;
  constexpr TPoint kGrip{50, 20};
  struct TCase {
    TPoint Start, ToEdge;
    int Edge, Wobble;
  };
  const TCase cases[] = {{{58, 300}, {-1, 0}, 0, 1}, {{58, 300}, {-1, 0}, 0, 0}, {{300, 642}, {0, 1}, 700, 1}};
  for (const TCase& test : cases) {
    // Named copies: the lambdas below capture them, which clang 14 does not allow of structured bindings.
    const TPoint start = test.Start, toEdge = test.ToEdge;
    const int edge = test.Edge, wobble = test.Wobble;
    SCOPED_TRACE(Format("towards %d, %d with a wobble of %d", toEdge.x, toEdge.y, wobble));
    TEdgeSnap snap;
    TMoveLoop loop{snap, TRect(start, {200, 100}), start + kGrip};
    const auto onAxis = [&](TPoint point) { return toEdge.x != 0 ? point.x : point.y; };
    // From where the grip alone would put the window to the edge.
    const auto distance = [&] { return (edge - onAxis(loop.Cursor - kGrip)) * (toEdge.x + toEdge.y); };
    int side = 1;
    // Where the window is on the axis after a step along it and one across.
    const auto step = [&](int towards, std::vector<int>& seen) {
      loop.MoveBy({toEdge.x * kStep * towards, toEdge.y * kStep * towards});
      seen.push_back(onAxis(loop.Window.TopLeft()));
      side = -side;
      loop.MoveBy({toEdge.y * wobble * side, toEdge.x * wobble * side});
      seen.push_back(onAxis(loop.Window.TopLeft()));
    };
    const auto expect = [&](bool held, std::vector<int>& expected) {
      expected.insert(expected.end(), 2, held ? edge : onAxis(loop.Cursor - kGrip));
    };

    std::vector<int> towards, expectedTowards;
    while (distance() > -kPast) {
      step(1, towards);
      expect(distance() <= kReach, expectedTowards);
    }
    EXPECT_EQ(towards, expectedTowards);
    std::vector<int> away, expectedAway;
    for (int count = 0; count < kStepsAway; ++count) {
      step(-1, away);
      expect(std::abs(distance()) < kReach, expectedAway);
    }
    EXPECT_EQ(away, expectedAway);
    EXPECT_EQ(loop.Window.TopLeft(), loop.Cursor - kGrip);
  }
}

}  // namespace
}  // namespace tamsenvue
