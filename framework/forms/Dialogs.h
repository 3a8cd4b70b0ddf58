// Questions that a plain message box has no buttons for.
#pragma once

#include "framework/controls/ControlTypes.h"

namespace tamsenvue {

// Asks about one of many items, on top of the active window. Answers mrYes, mrNo, mrAll or mrCancel.
TModalResult AskYesNoAllCancel(const WideString& question, const WideString& caption);

}  // namespace tamsenvue
