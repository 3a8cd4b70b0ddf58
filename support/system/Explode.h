// Dotted frames that grow on the screen from a point to a form, and are then erased. A negative x stands for the
// mouse's position. Fewer than 4 steps are taken as 40, and the delay, at least 1, slows each of them down.
#pragma once

#include <vector>

#include "framework/core/Geometry.h"

namespace tamsenvue {

class TCustomForm;

// The frames from `from` to `to`; the last one is `to`.
std::vector<TRect> OdcExplodeFrames(const TRect& from, const TRect& to, int steps);

void OdcExplodeFormExt(TCustomForm& form, int x, int y, int delay, int steps);
// In two phases: a frame with the two margins around its centre flies half of the way, and then grows into the form.
// With lines, the corners of the frames are joined.
void OdcExplodeFormExt2(TCustomForm& form, int x, int y, bool withLines, int delay, int marginY, int marginX,
                        int steps);

// From the mouse, with the application's delay.
void OdcExplodeForm(TCustomForm& form);
void OdcExplodeForm2(TCustomForm& form);

}  // namespace tamsenvue
