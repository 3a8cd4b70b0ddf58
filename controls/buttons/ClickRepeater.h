#pragma once

#include <cstdint>

#include "framework/core/Persistent.h"
#include "support/core/Timers.h"

namespace tamsenvue {

// The part of a button that clicks it again and again while the mouse is held down.
class TOdcClickRepeater {
 public:
  TOdcClickRepeater(const TOdcClickRepeater&) = delete;
  TOdcClickRepeater& operator=(const TOdcClickRepeater&) = delete;

  bool GetRepeatedClick() const { return FRepeatedClick; }
  void SetRepeatedClick(bool value) { FRepeatedClick = value; }
  // The milliseconds before the first repetition, and between the others.
  std::uint16_t GetRepeatingDelay() const { return FRepeatingDelay; }
  void SetRepeatingDelay(std::uint16_t value) { FRepeatingDelay = value; }
  std::uint16_t GetRepeatingInterval() const { return FRepeatingInterval; }
  void SetRepeatingInterval(std::uint16_t value) { FRepeatingInterval = value; }
  // Whether the button's timers run on the application's timer pool.
  bool GetUseGlobalTimer() const { return FUseGlobalTimer; }
  void SetUseGlobalTimer(bool value) { FUseGlobalTimer = value; }

  bool IsRepeating() const { return FRepeatTimer != nullptr; }
  void EndRepeatedClick() { FRepeatTimer.reset(); }

 protected:
  TOdcClickRepeater() = default;
  ~TOdcClickRepeater() = default;

  template <class T>
  static void DeclareRepeatProperties(TPropertyTable<T>& table) {
    table.Declare("RepeatedClick", &T::GetRepeatedClick, &T::SetRepeatedClick).Default(false);
    table.Declare("RepeatingDelay", &T::GetRepeatingDelay, &T::SetRepeatingDelay).Default(kDelay);
    table.Declare("RepeatingInterval", &T::GetRepeatingInterval, &T::SetRepeatingInterval).Default(kInterval);
    table.Declare("UseGlobalTimer", &T::GetUseGlobalTimer, &T::SetUseGlobalTimer).Default(false);
  }

  // With RepeatedClick, calls `tick` after the delay and until EndRepeatedClick.
  void BeginRepeatedClick(const TNotifyEvent& tick);
  // From now on the ticks come at the repeating interval.
  void EndRepeatingDelay();

 private:
  static constexpr std::uint16_t kDelay = 500;
  static constexpr std::uint16_t kInterval = 100;

  bool FRepeatedClick = false;
  std::uint16_t FRepeatingDelay = kDelay;
  std::uint16_t FRepeatingInterval = kInterval;
  bool FUseGlobalTimer = false;
  TOwned<TOdcTimer> FRepeatTimer;
};

}  // namespace tamsenvue
