// The gradients of the rounded panel, which does not depend on the support library.
#pragma once

#include "framework/graphics/Canvas.h"

namespace tamsenvue {

enum class TPanelGradient { LeftToRight, TopToBottom, Elliptic, FromTopAndBottom, None, FromLeftAndRight };

// The first two styles leave the last 256th of the rectangle unpainted; the elliptic one reaches beyond it.
void FillPanelGradient(TCanvas& canvas, TColor start, TColor end, TPanelGradient style, const TRect& bounds);

}  // namespace tamsenvue
