#include "support/core/Timers.h"

#include <gtest/gtest.h>

#include "support/core/OdcApplication.h"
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

// An addition starts the count anew, also in the middle of a tick, and the tick that it happened in is the first that
// the new items count.
TEST(TimerPool, HandlersAddAndRemoveTimersDuringATick) {
  const auto pool = MakeOwned<TOdcTimerPool>(nullptr, 50);
  std::string log;
  const auto logger = [&](char name) { return [&log, name](TObject*) { log += name; }; };
  pool->AddTimer(1, 50, [&](TObject*) {
    log += 'a';
    pool->AddTimer(4, 50, logger('d'));
    pool->AddTimer(5, 100, logger('e'));
  });
  pool->AddTimer(2, 50, [&](TObject*) {
    log += 'b';
    pool->RemoveTimer(1);
    pool->RemoveTimer(2);
  });
  pool->AddTimer(3, 50, logger('c'));
  for (int tick = 0; tick < 3; ++tick) {
    pool->HandleTimers();
    log += '.';
  }
  EXPECT_EQ(log, "abcd.cde.cd.");

  pool->AddTimer(6, 50, [&](TObject*) { pool->ClearTimers(); });
  pool->HandleTimers();
  EXPECT_EQ(pool->GetCount(), 0);
}

// One hidden window carries the pool's one Windows timer; it is made by the first addition and lasts as long as the
// pool.
TEST(TimerPool, TicksComeThroughOneHiddenWindowThatLastsAsLongAsThePool) {
  auto pool = MakeOwned<TOdcTimerPool>(nullptr, 50);
  EXPECT_EQ(pool->GetHandle(), nullptr);
  int fired = 0;
  pool->AddTimer(1, 50, [&](TObject*) {
    ++fired;
    // A nested tick, as when a handler pumps messages, is dropped.
    ::SendMessageW(pool->GetHandle(), WM_TIMER, 1, 0);
  });
  const HWND window = pool->GetHandle();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(pool->GetActive());
  EXPECT_EQ(::SendMessageW(window, WM_TIMER, 1, 0), 0);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(PumpUntil([&] { return fired >= 3; }));

  pool->RemoveTimer(1);
  EXPECT_FALSE(pool->GetActive());
  EXPECT_EQ(pool->GetHandle(), window);
  EXPECT_FALSE(::KillTimer(window, 1));
  pool->AddTimer(2, 50, nullptr);
  EXPECT_EQ(pool->GetHandle(), window);
  EXPECT_TRUE(::KillTimer(window, 1));
  pool.reset();
  EXPECT_FALSE(::IsWindow(window));
}

TEST(TimerPool, AHandlerThatRaisesIsReportedAndThePoolTicksOn) {
  const TExceptionLog errors;
  const auto pool = MakeOwned<TOdcTimerPool>(nullptr, 50);
  pool->AddTimer(1, 50, [](TObject*) { throw Exception(L"tick"); });
  for (int tick = 0; tick < 2; ++tick) {
    ::SendMessageW(pool->GetHandle(), WM_TIMER, 1, 0);
  }
  EXPECT_EQ(errors.Messages, (std::vector<WideString>{L"tick", L"tick"}));
  EXPECT_TRUE(pool->GetActive());
}

TEST(OdcTimer, MayBeFreedByItsHandlerOnThePoolAndOffIt) {
  for (const bool global : {false, true}) {
    TOwned<TOdcTimer> timer;
    timer = MakeOwned<TOdcTimer>(
        20, [&](TObject*) { timer.reset(); }, true, global);
    EXPECT_TRUE(PumpUntil([&] { return timer == nullptr; }));
  }
}

TEST(TimerPool, ACountedTimerStopsAndStartsAnew) {
  const auto pool = MakeOwned<TOdcTimerPool>(nullptr, 50);
  std::vector<int> counters;
  pool->OnTimer = [&](TObject*, TOdcTimerIdent, int counter) { counters.push_back(counter); };
  pool->AddTimerExt(1, 50, true, 2, nullptr);
  const auto enableAndTick = [&] {
    pool->GetTimer(1)->SetEnabled(true);
    for (int tick = 0; tick < 3; ++tick) {
      pool->HandleTimers();
    }
  };
  enableAndTick();
  enableAndTick();
  pool->GetTimer(1)->SetCallCount(0);
  enableAndTick();
  EXPECT_EQ(counters, (std::vector{1, 2, 1, 2}));

  EXPECT_EQ(ErrorOf([&] { pool->AddTimer(1, 50, nullptr); }), L"List index out of bounds (%d)");
  EXPECT_EQ(ErrorOf([&] { pool->AddTimer(2, 30, nullptr); }), L"Interval not compatible with MinInterval property!");
}

TEST(OdcTimer, TheApplicationsPoolHoldsALimitedNumberAndReusesIdents) {
  const auto makePooled = [] { return MakeOwned<TOdcTimer>(UINT16_MAX, nullptr, false, true); };
  std::vector<TOwned<TOdcTimer>> timers(250);
  std::ranges::generate(timers, makePooled);
  EXPECT_EQ(OdcApplication().GetTimer(0xFD01)->GetInterval(), 65500);
  EXPECT_EQ(ErrorOf(makePooled), L"Not enough timers available");

  timers.front().reset();
  EXPECT_EQ(OdcApplication().AddTimer(50, nullptr), 0xFD01);
  OdcApplication().RemoveTimer(0xFD01);
}

}  // namespace
}  // namespace tamsenvue
