#include "support/streams/Records.h"

#include <gtest/gtest.h>

#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

TEST(Records, ABitmapIsSavedWithTheBitsOfItsMode) {
  constexpr std::size_t kBitCountOffset = 4 + 28;
  const auto bitmap = FilledBitmap(5, 3, clWhite);
  bitmap->GetCanvas().SetPixel(4, 0, clBlack);
  for (const auto& [mode, bits] : {std::pair{kSaveOwnDepth, 24}, {2, 1}, {16, 4}, {256, 8}, {65536, 24}}) {
    TMemoryStream stream;
    stWriteBitmap(stream, *bitmap, false, mode);
    EXPECT_EQ(stream.GetBytes().at(kBitCountOffset), bits);
    stream.SetPosition(0);
    TBitmap copy;
    stReadBitmap(stream, copy, false);
    EXPECT_EQ(PixelMap(copy, {3, 0, 5, 2}, {{'#', clBlack}, {'.', clWhite}}), (std::vector<std::string>{".#", ".."}));
  }
}

}  // namespace
}  // namespace tamsenvue
