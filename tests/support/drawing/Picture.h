// Small bitmaps that are written and compared as rows of characters.
#pragma once

#include <string>
#include <vector>

#include "tests/common/Pixels.h"

namespace tamsenvue {

using TRows = std::vector<std::string>;

// The colour of a blank picture, written '.'. The others are 'r'ed, 'g'reen, 'b'lue, 'w'hite, '-' grey and '#' black.
inline constexpr TColor kPaper = clYellow;

std::unique_ptr<TBitmap> BlankPicture(int width, int height);
std::unique_ptr<TBitmap> PictureOf(const TRows& rows, TPixelFormat format = pf24bit);
TRows RowsOf(const TBitmap& bitmap);

// The smallest rectangle around the pixels of a colour.
TRect ExtentOf(const TBitmap& bitmap, TColor color);
// For pictures with other colours than the above.
bool SamePixels(const TBitmap& a, const TBitmap& b);

}  // namespace tamsenvue
