#pragma once

#include "framework/core/Enum.h"
#include "framework/core/Geometry.h"

namespace tamsenvue {

// The weight of the source is the constant, the source pixel's alpha, or their product. The last mode has no source:
// it washes the destination with a colour.
DECLARE_ENUM(TBlendMode, bmConstantAlpha, bmPerPixelAlpha, bmMasterAlpha, bmConstantAlphaAndColor);

// Mixes `area` of the source into the destination at `target`, then adds `bias` to each channel. With
// bmConstantAlphaAndColor, `area` lies in the destination and `bias` is the COLORREF.
//
// The DCs must hold 32-bit DIB sections. Coordinates are pixels of those, whatever the DCs' origins; what lies outside
// either is left out. Weights are 256ths, and the alpha channel is blended like the others.
void AlphaBlend(HDC source, HDC destination, const TRect& area, TPoint target, TBlendMode mode, int constantAlpha,
                int bias);

}  // namespace tamsenvue
