#include "support/core/Timers.h"

#include <gtest/gtest.h>

#include "tests/common/Desktop.h"

namespace tamsenvue {
namespace {

TEST(TimerPool, TimersFireOnTheirTicksAlsoWhenAHandlerRemovesOne) {
  const auto pool = MakeOwned<TOdcTimerPool>(nullptr, 50);
  std::string log;
  pool->AddTimer(1, 50, [&](TObject*) {
    log += 'a';
    pool->RemoveTimer(1);
  });
  pool->AddTimerExt(2, 50, true, 3, [&](TObject*) { log += 'b'; });
  pool->AddTimer(3, 100, [&](TObject*) { log += 'c'; });
  EXPECT_THROW(pool->AddTimer(3, 100, {}), Exception);
  EXPECT_THROW(pool->AddTimer(4, 70, {}), Exception);
  for (int tick = 0; tick < 4; ++tick) {
    pool->HandleTimers();
    log += '.';
  }
  EXPECT_EQ(log, "ab.bc.b.c.");
}

TEST(OdcTimer, MayBeFreedByItsHandlerOnThePoolAndOffIt) {
  for (const bool global : {false, true}) {
    TOwned<TOdcTimer> timer;
    timer = MakeOwned<TOdcTimer>(
        20, [&](TObject*) { timer.reset(); }, true, global);
    EXPECT_TRUE(PumpUntil([&] { return timer == nullptr; }));
  }
}

}  // namespace
}  // namespace tamsenvue
