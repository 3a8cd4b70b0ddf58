// Looking at what was drawn.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/WinControl.h"
#include "framework/graphics/Bitmap.h"
#include "tests/common/Geometry.h"

namespace tamsenvue {

// A 32-bit bitmap of one colour.
std::unique_ptr<TBitmap> FilledBitmap(int width, int height, TColor color);
// The whole window, with its frame and its children, as it is on the screen once it has painted.
std::unique_ptr<TBitmap> CaptureWindow(TWinControl& control);

// Compare it with ColorToRGB of the expected colour.
COLORREF PixelAt(const TBitmap& bitmap, int x, int y);
// One string a row and one character a pixel: that of the first colour of the legend that it has, or '?'.
std::vector<std::string> PixelMap(const TBitmap& bitmap, const TRect& area,
                                  std::initializer_list<std::pair<char, TColor>> legend);

// The live GDI objects of this process.
int CountGdiObjects();

}  // namespace tamsenvue
