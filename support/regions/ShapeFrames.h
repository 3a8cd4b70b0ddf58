// The frame of each shape, drawn with the canvas's pen width. The closed outlines are filled with its brush.
#pragma once

#include <span>

#include "framework/graphics/Canvas.h"
#include "support/regions/ShapeGeometry.h"

namespace tamsenvue {

// The rbSingle... styles put a 3D outline inside a single one; the ...psb styles darken one side with a second line.
DECLARE_ENUM(TOdcRegionBorderStyle, rbNone, rbLowered, rbRaised, rbSingle, rbSingleRaised, rbSingleLowered, rbRaisedpsb,
             rbLoweredpsb);

// The colours and style of a shape's frame.
struct TOdcFrameLook {
  TColor Light = clBtnHighlight;
  TColor Shadow = clBtnShadow;
  TColor Single = clBlack;
  TOdcRegionBorderStyle Style = rbSingle;
};

void OdcFrameRectRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look);
void OdcFrameDiamondRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look);
void OdcFrameStarRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look);
void OdcFrameOctagonRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look);
void OdcFrameCombRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look);
void OdcFrameEllipticRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look);
void OdcFrameHalfRoundRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look);
void OdcFrameRoundShieldRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look);
void OdcFrameSharpShieldRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look);
// Leaves the pen solid, and four pixels wide after a 3D outline.
void OdcFrameRoundRectRgn(TCanvas& canvas, const TRect& bounds, const TOdcFrameLook& look, TSize rounding);
// Sides that run up or to the right are light.
void OdcFramePolygonRgn(TCanvas& canvas, std::span<const TPoint> points, const TOdcFrameLook& look);

// The body's frame, with an opening for the nose.
void OdcFrameNoseRectRgn(TCanvas& canvas, const TRect& bounds, int noseSize, TOdcExtPos position,
                         const TOdcFrameLook& look);
void OdcFrameRoundNoseRectRgn(TCanvas& canvas, const TRect& bounds, int noseSize, TOdcExtPos position, TSize rounding,
                              const TOdcFrameLook& look);

// The bubbles' boxes stay excluded from the canvas's clip region.
void OdcFrameThinkBubbleRgn(TCanvas& canvas, const TRect& bounds, int size, int count, TOdcExtPos position,
                            const TOdcFrameLook& look);
void OdcFrameRoundThinkBubbleRgn(TCanvas& canvas, const TRect& bounds, int size, int count, TOdcExtPos position,
                                 TSize rounding, const TOdcFrameLook& look);
void OdcFrameEllipticThinkBubbleRgn(TCanvas& canvas, const TRect& bounds, int size, int count, TOdcExtPos position,
                                    const TOdcFrameLook& look);

}  // namespace tamsenvue
