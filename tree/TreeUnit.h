#pragma once

#include "framework/core/Unit.h"

namespace tamsenvue {

// Registers the tree classes, and frees what all trees share when it stops.
extern TUnit TreeUnit;

}  // namespace tamsenvue
