#include "tests/support/drawing/Picture.h"

#include <algorithm>

#include "framework/core/Numbers.h"

namespace tamsenvue {
namespace {

constexpr std::initializer_list<std::pair<char, TColor>> kLegend = {
    {'.', kPaper}, {'r', clRed}, {'g', clLime}, {'b', clBlue}, {'w', clWhite}, {'-', clGray}, {'#', clBlack}};

}  // namespace

std::unique_ptr<TBitmap> BlankPicture(int width, int height) {
  return FilledBitmap(width, height, kPaper);
}

std::unique_ptr<TBitmap> PictureOf(const TRows& rows, TPixelFormat format) {
  auto bitmap = std::make_unique<TBitmap>(CountOf(rows.front()), CountOf(rows), format);
  for (int y = 0; y < bitmap->GetHeight(); ++y) {
    for (int x = 0; x < bitmap->GetWidth(); ++x) {
      bitmap->GetCanvas().SetPixel(x, y,
                                   std::ranges::find(kLegend, rows[y][x], &std::pair<char, TColor>::first)->second);
    }
  }
  return bitmap;
}

TRows RowsOf(const TBitmap& bitmap) {
  return PixelMap(bitmap, bitmap.GetBounds(), kLegend);
}

TRect ExtentOf(const TBitmap& bitmap, TColor color) {
  const TRows rows = PixelMap(bitmap, bitmap.GetBounds(), {{'x', color}});
  TRect extent;
  for (int y = 0; y < CountOf(rows); ++y) {
    if (const std::size_t first = rows[y].find('x'); first != std::string::npos) {
      const TRect run(static_cast<int>(first), y, static_cast<int>(rows[y].rfind('x')) + 1, y + 1);
      ::UnionRect(&extent, &extent, &run);
    }
  }
  return extent;
}

bool SamePixels(const TBitmap& a, const TBitmap& b) {
  const auto pixels = [](const TBitmap& bitmap) {
    TBitmap copy;
    copy.Assign(&bitmap);
    copy.SetPixelFormat(pf24bit);
    return copy.GetDIB();
  };
  return pixels(a) == pixels(b);
}

}  // namespace tamsenvue
