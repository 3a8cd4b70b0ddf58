// Drawing in a tree while a drag is over it.
#pragma once

#include "framework/graphics/Color.h"
#include "tree/exchange/ExchangeTypes.h"

namespace tamsenvue {

class TTreeDragImage;

// The bracket that shows a drop above or below a row; nothing for the other modes.
void PaintDropMark(TCanvas& canvas, const TRect& row, TDropMode mode, TColor color);

// Repaints a part of the client area, and on request the frame, without touching the image that lies over them: what is
// under the image goes into its copy of the background.
void RepaintAroundImage(TBaseTree& tree, TTreeDragImage& image, const TRect& area, bool updateNCArea, bool reshowImage);

}  // namespace tamsenvue
