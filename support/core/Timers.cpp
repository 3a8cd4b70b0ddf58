#include "support/core/Timers.h"

#include <algorithm>
#include <climits>

#include "framework/core/Scope.h"
#include "support/core/OdcApplication.h"

namespace tamsenvue {
namespace {

TOwned<TTimer> MakeTimer(TOdcTimerInterval interval, bool enabled, const TNotifyEvent& onTimer) {
  auto timer = MakeOwned<TTimer>(nullptr);
  timer->SetEnabled(enabled);
  timer->SetInterval(interval);
  timer->SetOnTimer(onTimer);
  return timer;
}

constexpr UINT_PTR kPoolTimerId = 1;

TOdcTimerInterval RoundUpToPoolTick(TOdcTimerInterval interval) {
  constexpr int kTick = TOdcApplication::kTimerPoolTick;
  return static_cast<TOdcTimerInterval>(std::clamp((interval + kTick - 1) / kTick, 1, UINT16_MAX / kTick) * kTick);
}

}  // namespace

// --- TOdcTimerItem ---------------------------------------------------------------------------------------------------

TOdcTimerItem::TOdcTimerItem(TOdcTimerPool* pool, TOdcTimerIdent ident) : FPool(pool), FIdent(ident) {
  if (pool == nullptr) {
    throw EInvalidOperation(L"TOdcTimerItem: Invalid Owner or List");
  }
}

void TOdcTimerItem::SetCallCount(int value) {
  if (Store(FCallCount, std::max(value, kEndless)) && value == 0) {
    FEnabled = false;
  }
}

void TOdcTimerItem::SetEnabled(bool value) {
  if ((!value || FCallCount != 0) && Store(FEnabled, value)) {
    FCounter = 0;
  }
}

void TOdcTimerItem::SetInterval(TOdcTimerInterval value) {
  const TOdcTimerInterval tick = FPool->GetMinInterval();
  if (value % tick == 0 && Store(FInterval, std::max(value, tick))) {
    FCounter = 0;
  }
}

void TOdcTimerItem::Timer() {
  if (!FEnabled) {
    return;
  }
  FCounter = FCounter < INT_MAX ? FCounter + 1 : 0;
  FEnabled = FCounter != FCallCount;
  if (OnTimer) {
    OnTimer(FPool);
  } else {
    FPool->OnTimer(FPool, FIdent, FCounter);
  }
}

// --- TOdcTimerPool ---------------------------------------------------------------------------------------------------

TOdcTimerPool::TOdcTimerPool(TComponent* owner, TOdcTimerInterval minInterval)
    : inherited(owner), FMinInterval(minInterval) {
  if (minInterval == 0) {
    RaiseRangeError();
  }
}

void TOdcTimerPool::Publish(TPropertyTable<TOdcTimerPool>& table) {
  using T = TOdcTimerPool;
  table.Expose("About");
  table.Add("MinInterval", &T::GetMinInterval, &T::SetMinInterval).Default(kDefaultMinInterval).Range(1, UINT16_MAX);
  table.Add("OnTimer", &T::OnTimer);
}

void TOdcTimerPool::BeforeDestruction() {
  ClearTimers();
  FHandle.reset();
  inherited::BeforeDestruction();
}

void TOdcTimerPool::SetMinInterval(TOdcTimerInterval value) {
  if (value != 0 && (IsLoading() || IsDesigning())) {
    FMinInterval = value;
  }
}

int TOdcTimerPool::AddTimer(TOdcTimerIdent ident, TOdcTimerInterval interval, const TNotifyEvent& onTimer) {
  if (IndexOf(ident) >= 0) {
    throw Exception(L"List index out of bounds (%d)");
  }
  if (interval < FMinInterval || interval % FMinInterval != 0) {
    throw Exception(L"Interval not compatible with MinInterval property!");
  }
  TOdcTimerItem& item = *FTimers.emplace_back(MakeOwned<TOdcTimerItem>(this, ident));
  item.FAddedAs = ++FAdditions;
  item.SetInterval(interval);
  item.OnTimer = onTimer;
  UpdateMainTimer(true);
  return GetCount() - 1;
}

int TOdcTimerPool::AddTimerExt(TOdcTimerIdent ident, TOdcTimerInterval interval, bool enabled, int callCount,
                               const TNotifyEvent& onTimer) {
  const int index = AddTimer(ident, interval, onTimer);
  FTimers[index]->SetCallCount(callCount);
  FTimers[index]->SetEnabled(enabled);
  return index;
}

void TOdcTimerPool::RemoveTimer(TOdcTimerIdent ident) {
  std::erase_if(FTimers, [ident](const auto& item) { return item->GetIdent() == ident; });
  if (FTimers.empty()) {
    UpdateMainTimer(false);
  }
}

void TOdcTimerPool::ClearTimers() {
  UpdateMainTimer(false);
  FTimers.clear();
}

TOdcTimerItem* TOdcTimerPool::GetTimer(TOdcTimerIdent ident) const {
  const int index = IndexOf(ident);
  return index >= 0 ? FTimers[index].get() : nullptr;
}

int TOdcTimerPool::IndexOf(TOdcTimerIdent ident) const {
  const auto found = std::ranges::find(FTimers, ident, &TOdcTimerItem::GetIdent);
  return found != FTimers.end() ? static_cast<int>(found - FTimers.begin()) : -1;
}

int TOdcTimerPool::ActiveTimers() const {
  return static_cast<int>(std::ranges::count(FTimers, true, &TOdcTimerItem::GetEnabled));
}

void TOdcTimerPool::UpdateMainTimer(bool activate) {
  if (IsDesigning()) {
    return;
  }
  if (!FHandle && activate) {
    FHandle.emplace(TUtilityWindow::TMethod(this, &TOdcTimerPool::WndProc), L"TOdcTimerPool");
  }
  FActive = false;
  if (FHandle) {
    ::KillTimer(FHandle->GetHandle(), kPoolTimerId);
  }
  if (activate && ActiveTimers() > 0) {
    if (::SetTimer(FHandle->GetHandle(), kPoolTimerId, FMinInterval, nullptr) == 0) {
      throw EOutOfResources(L"Not enough timers available");
    }
    FCounter = 1;
    FActive = true;
  }
}

// What a handler raises goes to the application's handler, and the tick ends.
bool TOdcTimerPool::WndProc(TMessage& message) {
  if (message.Msg != WM_TIMER) {
    return false;
  }
  HandleTimers();
  message.Result = 0;
  return true;
}

void TOdcTimerPool::HandleTimers() {
  if (FBusy) {
    return;
  }
  const TLifeGuard keep(this);
  const TScopedValue busy(FBusy, true);
  std::uint64_t walked = 0;
  while (TOdcTimerItem* item = NextAddedAfter(walked)) {
    walked = item->FAddedAs;
    if (FCounter % std::max(item->GetInterval() / FMinInterval, 1) == 0) {
      const TLifeGuard alive(item);
      item->Timer();
    }
    if (IsFreed()) {
      return;
    }
  }
  ++FCounter;
}

// The list keeps the order of addition, whatever was removed from it.
TOdcTimerItem* TOdcTimerPool::NextAddedAfter(std::uint64_t addedAs) const {
  const auto next = std::ranges::upper_bound(FTimers, addedAs, {}, [](const auto& item) { return item->FAddedAs; });
  return next != FTimers.end() ? next->get() : nullptr;
}

// --- TOdcTimer -------------------------------------------------------------------------------------------------------

TOdcTimer::TOdcTimer(TOdcTimerInterval interval, TNotifyEvent onTimer, bool enabled, bool global)
    : OnTimer(std::move(onTimer)), FInterval(interval), FEnabled(enabled), FGlobal(global) {
  UpdateTimer();
}

TOdcTimerItem* TOdcTimer::GetPoolItem() const {
  return FIdent != 0 ? OdcApplication().GetTimer(FIdent) : nullptr;
}

void TOdcTimer::SetEnabled(bool value) {
  FEnabled = value;
  if (TOdcTimerItem* item = GetPoolItem()) {
    item->SetEnabled(value);
  } else if (FTimer != nullptr) {
    FTimer->SetEnabled(value);
  }
}

void TOdcTimer::SetInterval(TOdcTimerInterval value) {
  if (!Store(FInterval, value)) {
    return;
  }
  if (TOdcTimerItem* item = GetPoolItem()) {
    item->SetInterval(value);
  } else if (FTimer != nullptr) {
    FTimer->SetInterval(value);
  }
}

void TOdcTimer::SetGlobal(bool value) {
  if (Store(FGlobal, value)) {
    UpdateTimer();
  }
}

void TOdcTimer::UpdateTimer() {
  RemoveTimer();
  const TNotifyEvent tick = [this](TObject*) { OnTimer(this); };
  if (!FGlobal) {
    FTimer = MakeTimer(FInterval, FEnabled, tick);
    return;
  }
  FIdent = OdcApplication().AddTimerExt(RoundUpToPoolTick(FInterval), FEnabled, TOdcTimerItem::kEndless, tick);
  if (FIdent == 0) {
    throw EOutOfResources(L"Not enough timers available");
  }
}

void TOdcTimer::RemoveTimer() {
  FTimer.reset();
  if (FIdent != 0) {
    OdcApplication().RemoveTimer(std::exchange(FIdent, 0));
  }
}

}  // namespace tamsenvue
