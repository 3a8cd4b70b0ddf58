#pragma once

#include <atomic>
#include <cstdint>

#include "framework/core/Component.h"
#include "framework/core/Thread.h"

namespace tamsenvue {

class TThreadedTimer;

// Waits out the interval and hands each tick to the GUI thread.
class TTimerThread final : public TThread {
 public:
  explicit TTimerThread(TThreadedTimer& owner);
  ~TTimerThread() override { Stop(); }

  // Starts waiting anew, and drops a tick that is on its way. 0 means no ticks.
  void Restart(std::uint16_t interval);

 protected:
  void Execute() override;
  void TerminatedSet() override { Restart(0); }

 private:
  TThreadedTimer& FOwner;
  TKernelHandle FWake;
  std::atomic<std::uint16_t> FInterval = 0;
  std::atomic<unsigned> FRestarts = 0;
};

// A timer that is driven by a thread of its own, so that its ticks arrive however many messages the GUI thread is
// sent; WM_TIMER would wait for an empty queue. It runs while it is enabled and has an interval and a handler, and
// every change starts the interval anew. OnTimer is fired on the GUI thread.
class TThreadedTimer : public TComponent {
  DECLARE_CLASS(TThreadedTimer, TComponent);

 public:
  explicit TThreadedTimer(TComponent* owner) : TComponent(owner), FTimerThread(*this) {}

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  // In milliseconds, from the end of one tick to the next.
  std::uint16_t GetInterval() const { return FInterval; }
  void SetInterval(std::uint16_t value);
  const TNotifyEvent& GetOnTimer() const { return FOnTimer; }
  void SetOnTimer(const TNotifyEvent& value);
  // The thread takes it once, when the component is made or read from a form.
  TThreadPriority GetThreadPriority() const { return FThreadPriority; }
  void SetThreadPriority(TThreadPriority value);

  void Timer();

 protected:
  static void Publish(TPropertyTable<TThreadedTimer>& table);
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Loaded() override;

 private:
  static constexpr std::uint16_t kDefaultInterval = 1000;

  void UpdateTimer();

  bool FEnabled = false;
  std::uint16_t FInterval = kDefaultInterval;
  TNotifyEvent FOnTimer;
  TThreadPriority FThreadPriority = tpNormal;
  TTimerThread FTimerThread;
};

}  // namespace tamsenvue
