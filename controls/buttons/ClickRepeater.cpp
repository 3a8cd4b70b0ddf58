#include "controls/buttons/ClickRepeater.h"

namespace tamsenvue {

void TOdcClickRepeater::BeginRepeatedClick(const TNotifyEvent& tick) {
  if (FRepeatedClick && FRepeatTimer == nullptr) {
    FRepeatTimer = MakeOwned<TOdcTimer>(FRepeatingDelay, tick, true, FUseGlobalTimer);
  }
}

void TOdcClickRepeater::EndRepeatingDelay() {
  if (FRepeatTimer != nullptr) {
    FRepeatTimer->SetInterval(FRepeatingInterval);
  }
}

}  // namespace tamsenvue
