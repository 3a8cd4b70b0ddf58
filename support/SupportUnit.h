#pragma once

#include "framework/core/Unit.h"

namespace tamsenvue {

// Creates the support library's process-wide objects and registers its classes.
extern TUnit SupportUnit;

}  // namespace tamsenvue
