#pragma once

#include "controls/trackbar/TrackGeometry.h"
#include "framework/graphics/Bitmap.h"

namespace tamsenvue {

// What a track bar's thumb looks like.
struct TOdcThumbLook {
  TOdcOrientation Orientation = toHorizontal;
  TOdcTickMarks Marks = tmBottomRight;
  int TrackWidth = 0;
  TColor Color = clBtnFace;
  bool Themed = false;
};

// Draws a track bar's standard thumb as two frames side by side: at rest, and dragged or disabled. The bitmap's
// transparent colour is what surrounds a pointed thumb.
void OdcDrawStandardThumb(TBitmap& frames, const TOdcThumbLook& look);

}  // namespace tamsenvue
