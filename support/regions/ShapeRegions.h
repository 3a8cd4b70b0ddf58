// The region of each shape. `rounding` is the size of the ellipse that rounds a rectangle's corners.
#pragma once

#include <cstdint>
#include <span>

#include "framework/core/Handle.h"
#include "framework/streaming/Stream.h"
#include "support/regions/ShapeGeometry.h"

namespace tamsenvue {

TRegionHandle OdcCreateRectRgn(const TRect& bounds);
TRegionHandle OdcCreateRoundRectRgn(const TRect& bounds, TSize rounding);
TRegionHandle OdcCreateEllipticRgn(const TRect& bounds);
// Empty for fewer than three points.
TRegionHandle OdcCreatePolygonRgn(std::span<const TPoint> points);

TRegionHandle OdcCreateDiamondRgn(const TRect& bounds);
TRegionHandle OdcCreateCombRgn(const TRect& bounds);
TRegionHandle OdcCreateOctagonRgn(const TRect& bounds);
TRegionHandle OdcCreateStarRgn(const TRect& bounds);

// These two take only the rectangle's size, and lie at (0, 0).
TRegionHandle OdcCreateRoundShieldRgn(const TRect& bounds);
TRegionHandle OdcCreateSharpShieldRgn(const TRect& bounds);

TRegionHandle OdcCreateNoseRectRgn(const TRect& bounds, int noseSize, TOdcExtPos position);
TRegionHandle OdcCreateRoundNoseRectRgn(const TRect& bounds, int noseSize, TSize rounding, TOdcExtPos position);

// These three also hold the pixel (0, 0).
TRegionHandle OdcCreateThinkBubbleRgn(const TRect& bounds, int size, int count, TOdcExtPos position);
TRegionHandle OdcCreateRoundThinkBubbleRgn(const TRect& bounds, int size, int count, TOdcExtPos position,
                                           TSize rounding);
TRegionHandle OdcCreateEllipticThinkBubbleRgn(const TRect& bounds, int size, int count, TOdcExtPos position);

// A new region, from two and an RGN_* mode.
TRegionHandle OdcCombineRgn(HRGN first, HRGN second, int mode);
TRegionHandle OdcCopyRgn(HRGN region, TPoint offset = {});

// A region as the bytes of an RGNDATA record. Null has none, and bytes that are no whole record give null.
TBytes OdcRegionToData(HRGN region);
bool OdcIsRegionData(std::span<const std::uint8_t> data);
TRegionHandle OdcRegionFromData(std::span<const std::uint8_t> data);

}  // namespace tamsenvue
