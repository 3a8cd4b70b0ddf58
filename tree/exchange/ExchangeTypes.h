// The vocabulary of a tree's dragging and hints.
#pragma once

#include "framework/core/Set.h"

namespace tamsenvue {

// Where a drop would land, seen from the node under the pointer.
DECLARE_ENUM(TDropMode, dmNowhere, dmAbove, dmOnNode, dmBelow);
DECLARE_ENUM(TTreeDragImageKind, diComplete, diMainColumnOnly, diNoImage);

DECLARE_ENUM(THintAnimationType, hatNone, hatFade, hatSlide, hatSystemDefault);
DECLARE_ENUM(TTreeHintMode, hmDefault, hmHint, hmHintAndDefault, hmTooltip);
// By default a tooltip wraps if its node does.
DECLARE_ENUM(TTreeTooltipLineBreakStyle, hlbDefault, hlbForceSingleLine, hlbForceMultiLine);

}  // namespace tamsenvue
