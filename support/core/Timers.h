// Small periodic timers: each with a Windows timer of its own, or many on the one of a pool.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/system/Timer.h"
#include "support/core/OdcComponent.h"

namespace tamsenvue {

class TOdcTimerPool;

// In milliseconds.
using TOdcTimerInterval = std::uint16_t;
using TOdcTimerIdent = std::uint16_t;
using TOdcTimerPoolEvent = TEvent<void(TObject* sender, TOdcTimerIdent ident, int counter)>;

// One timer of a pool. It fires on every so many of the pool's ticks.
class TOdcTimerItem : public TObject {
  DECLARE_CLASS(TOdcTimerItem, TObject);

 public:
  static constexpr int kEndless = -1;

  // Raises EInvalidOperation without a pool.
  TOdcTimerItem(TOdcTimerPool* pool, TOdcTimerIdent ident);

  TOdcTimerIdent GetIdent() const { return FIdent; }
  // The number of firings after which it disables itself. With 0 it cannot be enabled.
  int GetCallCount() const { return FCallCount; }
  void SetCallCount(int value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  // A value that is no multiple of the pool's MinInterval is ignored.
  TOdcTimerInterval GetInterval() const { return FInterval; }
  void SetInterval(TOdcTimerInterval value);
  // Fires once.
  void Timer();

  // The sender is the pool. Without a handler, the pool's OnTimer is fired.
  TNotifyEvent OnTimer;

 private:
  static constexpr TOdcTimerInterval kDefaultInterval = 1000;

  friend class TOdcTimerPool;

  TOdcTimerPool* FPool;
  TOdcTimerIdent FIdent;
  // Rises with every addition to the pool, so that the items stay in its order.
  std::uint64_t FAddedAs = 0;
  int FCallCount = kEndless;
  int FCounter = 0;
  bool FEnabled = true;
  TOdcTimerInterval FInterval = kDefaultInterval;
};

// Runs any number of timers on one Windows timer of a hidden window, whose interval is MinInterval. The window is made
// when the first timer is added and lasts as long as the pool; each addition starts the Windows timer anew.
class TOdcTimerPool : public TOdcCustomComponent {
  DECLARE_CLASS(TOdcTimerPool, TOdcCustomComponent);

 public:
  explicit TOdcTimerPool(TComponent* owner, TOdcTimerInterval minInterval = kDefaultMinInterval);

  // It can be set only while loading or designing, and never to 0.
  TOdcTimerInterval GetMinInterval() const { return FMinInterval; }
  void SetMinInterval(TOdcTimerInterval value);

  // These answer the item's index. They raise Exception for an ident in use, and for an interval that is no multiple of
  // MinInterval.
  int AddTimer(TOdcTimerIdent ident, TOdcTimerInterval interval, const TNotifyEvent& onTimer);
  int AddTimerExt(TOdcTimerIdent ident, TOdcTimerInterval interval, bool enabled, int callCount,
                  const TNotifyEvent& onTimer);
  void RemoveTimer(TOdcTimerIdent ident);
  void ClearTimers();
  // Null and -1 for an unknown ident.
  TOdcTimerItem* GetTimer(TOdcTimerIdent ident) const;
  int IndexOf(TOdcTimerIdent ident) const;
  int GetCount() const { return static_cast<int>(FTimers.size()); }
  int ActiveTimers() const;
  bool HasTimerProc() const { return static_cast<bool>(OnTimer); }
  // Whether the Windows timer runs.
  bool GetActive() const { return FActive; }
  // The hidden window, or null before the first timer is added.
  HWND GetHandle() const { return FHandle ? FHandle->GetHandle() : nullptr; }

  // One tick: each enabled item whose ratio divides the tick count fires, in the order of addition, and then the count
  // rises. Handlers may add and remove timers: an item added during the tick is walked in it, with the count that the
  // addition started anew, and a removed one is skipped. A tick that arrives while they run is dropped.
  void HandleTimers();

  TOdcTimerPoolEvent OnTimer;

 protected:
  static void Publish(TPropertyTable<TOdcTimerPool>& table);
  void BeforeDestruction() override;

 private:
  static constexpr TOdcTimerInterval kDefaultMinInterval = 1000;

  void UpdateMainTimer(bool activate);
  bool WndProc(TMessage& message);
  TOdcTimerItem* NextAddedAfter(std::uint64_t addedAs) const;

  TOdcTimerInterval FMinInterval;
  std::vector<TOwned<TOdcTimerItem>> FTimers;
  std::optional<TUtilityWindow> FHandle;
  bool FActive = false;
  std::uint64_t FCounter = 1;
  std::uint64_t FAdditions = 0;
  bool FBusy = false;
};

// The timer of a control. Its handler may free it.
class TOdcTimer : public TObject {
  DECLARE_CLASS(TOdcTimer, TObject);

 public:
  // Raises EOutOfResources when the application's pool is full.
  TOdcTimer(TOdcTimerInterval interval, TNotifyEvent onTimer, bool enabled, bool global);
  // NOLINTNEXTLINE(bugprone-exception-escape): only a timer that outlives the library can raise, which ends the program
  ~TOdcTimer() override { RemoveTimer(); }

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  // A global timer rounds its first interval up to the pool's tick, and ignores later ones that do not fit it.
  TOdcTimerInterval GetInterval() const { return FInterval; }
  void SetInterval(TOdcTimerInterval value);
  // Whether it runs on the application's pool.
  bool GetGlobal() const { return FGlobal; }
  void SetGlobal(bool value);

  TNotifyEvent OnTimer;

 protected:
  void BeforeDestruction() override { RemoveTimer(); }

 private:
  void UpdateTimer();
  void RemoveTimer();
  TOdcTimerItem* GetPoolItem() const;

  TOdcTimerInterval FInterval;
  bool FEnabled;
  bool FGlobal;
  TOwned<TTimer> FTimer;
  TOdcTimerIdent FIdent = 0;
};

}  // namespace tamsenvue
