#pragma once

#include "framework/core/Unit.h"

namespace tamsenvue {

// Registers the owner-drawn controls.
extern TUnit ControlsUnit;

}  // namespace tamsenvue
