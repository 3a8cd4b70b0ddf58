#pragma once

#include "framework/core/Geometry.h"

namespace tamsenvue {

// A header button in the style hsXPStyle, which needs no theme.
void DrawXPButton(HDC dc, const TRect& bounds, bool drawSplitter, bool down, bool hover);

}  // namespace tamsenvue
