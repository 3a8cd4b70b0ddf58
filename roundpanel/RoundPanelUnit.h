#pragma once

#include "framework/core/Unit.h"

namespace tamsenvue {

// Registers the rounded panel.
extern TUnit RoundPanelUnit;

}  // namespace tamsenvue
