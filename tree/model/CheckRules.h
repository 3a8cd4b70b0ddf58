// What check states add up to: the rules of the boxes, apart from the tree that shows them.
#pragma once

#include "framework/core/Set.h"
#include "tree/model/Node.h"

namespace tamsenvue {

// A box follows and leads the boxes around it; a radio button or a button does not.
bool IsCheckBox(TCheckType type);
// Checked or unchecked, and not pressed.
bool IsDefiniteCheckState(TCheckState state);
// What a click makes of a state.
TCheckState NextCheckState(TCheckType type, TCheckState state);
// What the boxes among the node's siblings add up to, with `newState` in place of the node's own.
TCheckState StateOfSiblings(const TTreeNode* node, TCheckState newState);
// What the boxes among a node's children add up to once each was given `value`, from the states that they took.
TCheckState StateOfChildren(TSet<TCheckState> taken, TCheckState value);

}  // namespace tamsenvue
