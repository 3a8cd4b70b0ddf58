#pragma once

#include "framework/controls/ControlTypes.h"
#include "framework/core/Unit.h"

namespace tamsenvue {

// Registers the tree classes, and frees what all trees share when it stops.
extern TUnit TreeUnit;

// Sets up what all trees share, unless that is done. It lasts until the unit stops, and not only while there is a tree.
void PrepareForTrees();

}  // namespace tamsenvue
