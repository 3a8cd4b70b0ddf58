#pragma once

#include "framework/core/Unit.h"

namespace tamsenvue {

// Makes the calling thread the GUI thread, creates the screen and application objects, and registers the standard
// components. Everything else is built on it, so it is entered first.
extern TUnit FrameworkUnit;

}  // namespace tamsenvue
