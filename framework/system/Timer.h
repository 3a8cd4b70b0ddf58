#pragma once

#include <optional>

#include "framework/core/Component.h"
#include "framework/system/WindowHook.h"

namespace tamsenvue {

// A Windows timer. It runs while it is enabled and has an interval and a handler, which may free it.
// Every change starts the interval anew.
class TTimer : public TComponent {
  DECLARE_CLASS(TTimer, TComponent);

 public:
  using TComponent::TComponent;

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  // In milliseconds.
  unsigned GetInterval() const { return FInterval; }
  void SetInterval(unsigned value);
  const TNotifyEvent& GetOnTimer() const { return FOnTimer; }
  void SetOnTimer(const TNotifyEvent& value);

 protected:
  static void Publish(TPropertyTable<TTimer>& table);
  void Loaded() override;
  void BeforeDestruction() override;

 private:
  static constexpr unsigned kDefaultInterval = 1000;

  bool ShouldRun() const;
  void UpdateTimer();
  bool HandleMessage(TMessage& message);

  bool FEnabled = true;
  unsigned FInterval = kDefaultInterval;
  TNotifyEvent FOnTimer;
  std::optional<TUtilityWindow> FWindow;
};

}  // namespace tamsenvue
