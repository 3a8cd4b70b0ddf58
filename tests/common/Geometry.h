// How a failed test shows points, sizes and rectangles. It needs no window.
#pragma once

#include <ostream>

#include "framework/core/Geometry.h"

namespace tamsenvue {

void PrintTo(const TPoint& point, std::ostream* out);
void PrintTo(const TSize& size, std::ostream* out);
void PrintTo(const TRect& rect, std::ostream* out);

}  // namespace tamsenvue
