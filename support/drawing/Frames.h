// Frames, bevel edges and the arrow triangle. The routines leave the canvas's pen and brush as they last set them.
#pragma once

#include "framework/controls/ControlTypes.h"
#include "framework/graphics/Canvas.h"
#include "support/core/OdcGraph.h"

namespace tamsenvue {

// Moves `bounds` inside the frame. False, with nothing drawn, for a width of 0, bvNone and bvShadow.
bool OdcDrawFrame3D(TCanvas& canvas, TRect& bounds, TOdcBevelStyle style, TColor light, TColor shadow, int width);

// A frame with a shadow to its right and below. Moves `bounds` inside the frame; always true.
bool OdcDrawFrameShadow(TCanvas& canvas, TRect& bounds, TColor frame, TColor shadow, TColor background, int depth,
                        int frameWidth, bool transparent);

// A frame made of system edges, with further BF_* flags. Moves `bounds` inside it; always true.
bool OdcDrawStdFrame(TCanvas& canvas, TRect& bounds, TOdcBorderStyle style, UINT extraFlags = 0);
// The pixels that such a frame takes from each side.
int OdcDrawStdFrameExt(TOdcBorderStyle style);

void OdcDrawBorder(TCanvas& canvas, const TRect& bounds, TColor topLeft, TColor bottomRight);
int OdcGetCtrlBorderWidth(bool ctl3D, TBorderStyle style, bool themed);

// An arrow head `size` pixels high and 2 * size - 1 wide. Sizes outside 2..15 draw nothing.
void OdcDrawTriangle(TCanvas& canvas, int x, int y, int size, TColor color, bool down, bool enabled);

}  // namespace tamsenvue
