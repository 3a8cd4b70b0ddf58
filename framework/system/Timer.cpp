#include "framework/system/Timer.h"

#include "framework/core/Errors.h"
#include "framework/core/Scope.h"

namespace tamsenvue {
namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

void TTimer::Publish(TPropertyTable<TTimer>& table) {
  table.Add("Enabled", &TTimer::GetEnabled, &TTimer::SetEnabled).Default(true);
  table.Add("Interval", &TTimer::GetInterval, &TTimer::SetInterval).Default(kDefaultInterval);
  table.Add("OnTimer", &TTimer::GetOnTimer, &TTimer::SetOnTimer);
}

void TTimer::SetEnabled(bool value) {
  if (Store(FEnabled, value)) {
    UpdateTimer();
  }
}

void TTimer::SetInterval(unsigned value) {
  if (Store(FInterval, value)) {
    UpdateTimer();
  }
}

void TTimer::SetOnTimer(const TNotifyEvent& value) {
  FOnTimer = value;
  UpdateTimer();
}

void TTimer::Loaded() {
  inherited::Loaded();
  UpdateTimer();
}

void TTimer::BeforeDestruction() {
  FWindow.reset();
  inherited::BeforeDestruction();
}

bool TTimer::ShouldRun() const {
  return FEnabled && FInterval != 0 && FOnTimer && !IsLoading() && !IsDesigning() && !IsDestroying();
}

void TTimer::UpdateTimer() {
  if (FWindow) {
    ::KillTimer(FWindow->GetHandle(), kTimerId);
  }
  if (!ShouldRun()) {
    return;
  }
  if (!FWindow) {
    FWindow.emplace(TUtilityWindow::TMethod(this, &TTimer::HandleMessage));
  }
  if (::SetTimer(FWindow->GetHandle(), kTimerId, FInterval, nullptr) == 0) {
    throw EOutOfResources(L"Not enough timers available");
  }
}

bool TTimer::HandleMessage(TMessage& message) {
  if (message.Msg == WM_TIMER && ShouldRun()) {
    const TLifeGuard guard(this);
    FOnTimer(this);
  }
  return message.Msg == WM_TIMER;
}

}  // namespace tamsenvue
