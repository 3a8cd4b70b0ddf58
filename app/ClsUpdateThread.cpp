#include "app/ClsUpdateThread.h"

#include "framework/core/Scope.h"

namespace tamsenvue {

TTimerThread::TTimerThread(TThreadedTimer& owner)
    : FOwner(owner), FWake(Win32Check(::CreateEventW(nullptr, FALSE, FALSE, nullptr))) {}

void TTimerThread::Restart(std::uint16_t interval) {
  FInterval = interval;
  ++FRestarts;
  ::SetEvent(FWake.get());
}

void TTimerThread::Execute() {
  while (!GetTerminated()) {
    const unsigned restarts = FRestarts;
    const DWORD interval = FInterval;
    if (::WaitForSingleObject(FWake.get(), interval != 0 ? interval : INFINITE) == WAIT_TIMEOUT) {
      Synchronize([this, restarts] {
        if (restarts == FRestarts) {
          FOwner.Timer();
        }
      });
    }
  }
}

void TThreadedTimer::Publish(TPropertyTable<TThreadedTimer>& table) {
  using T = TThreadedTimer;
  table.Add("Enabled", &T::GetEnabled, &T::SetEnabled).Default(false);
  table.Add("Interval", &T::GetInterval, &T::SetInterval).Default(kDefaultInterval);
  table.Add("OnTimer", &T::GetOnTimer, &T::SetOnTimer);
  table.Add("ThreadPriority", &T::GetThreadPriority, &T::SetThreadPriority).Default(tpNormal);
}

void TThreadedTimer::AfterConstruction() {
  inherited::AfterConstruction();
  FTimerThread.Start();
  FTimerThread.SetPriority(FThreadPriority);
}

void TThreadedTimer::Loaded() {
  inherited::Loaded();
  FTimerThread.SetPriority(FThreadPriority);
}

void TThreadedTimer::BeforeDestruction() {
  FEnabled = false;
  FTimerThread.Stop();
  inherited::BeforeDestruction();
}

void TThreadedTimer::SetEnabled(bool value) {
  if (Store(FEnabled, value)) {
    UpdateTimer();
  }
}

void TThreadedTimer::SetInterval(std::uint16_t value) {
  if (Store(FInterval, value)) {
    UpdateTimer();
  }
}

void TThreadedTimer::SetThreadPriority(TThreadPriority value) {
  if (Store(FThreadPriority, value)) {
    UpdateTimer();
  }
}

void TThreadedTimer::SetOnTimer(const TNotifyEvent& value) {
  FOnTimer = value;
  UpdateTimer();
}

void TThreadedTimer::UpdateTimer() {
  FTimerThread.Restart(FEnabled && FOnTimer ? FInterval : 0);
}

void TThreadedTimer::Timer() {
  const TLifeGuard guard(this);
  FOnTimer(this);
}

}  // namespace tamsenvue
