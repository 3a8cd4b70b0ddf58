#include <gtest/gtest.h>

#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"
#include "tree/paint/AlphaBlend.h"

namespace tamsenvue {
namespace {

HDC DcOf(const TBitmap& bitmap) {
  return bitmap.GetCanvas().GetHandle();
}

TEST(AlphaBlend, GivesExactBytesInEveryMode) {
  struct TCase {
    TBlendMode Mode;
    int Alpha;
    int Bias;
    std::uint32_t Expected;
  };
  constexpr std::uint32_t kSource = 0x40FF8000;
  constexpr std::uint32_t kTarget = 0x800040FF;
  const TCase cases[] = {
      {bmConstantAlpha, 0, 0, kTarget},       {bmConstantAlpha, 255, 0, 0x40FE7F00},
      {bmConstantAlpha, 128, 0, 0x607F607F},  {bmConstantAlpha, 0, 100, 0xE464A4FF},
      {bmConstantAlpha, 0, -100, 0x1C00009B}, {bmPerPixelAlpha, 255, 0, 0x703F50BF},
      {bmMasterAlpha, 128, 0, 0x781F48DF},    {bmConstantAlphaAndColor, 128, RGB(0x20, 0x40, 0x60), 0x401040AF},
  };
  for (const TCase& test : cases) {
    TBitmap source(1, 1, pf32bit);
    TBitmap target(1, 1, pf32bit);
    source.GetPixelRow(0)[0] = kSource;
    target.GetPixelRow(0)[0] = kTarget;
    AlphaBlend(DcOf(source), DcOf(target), source.GetBounds(), {}, test.Mode, test.Alpha, test.Bias);
    EXPECT_EQ(target.GetPixelRow(0)[0], test.Expected) << EnumName(test.Mode) << ' ' << test.Alpha << ' ' << test.Bias;
  }
}

TEST(AlphaBlend, LeavesOutWhatLiesOutsideEitherBitmap) {
  const auto source = FilledBitmap(2, 2, clBlack);
  const auto target = FilledBitmap(4, 3, clWhite);
  constexpr TColor kHalf = RGBToColor(127, 127, 127);
  AlphaBlend(DcOf(*source), DcOf(*target), {-1, -1, 50, 50}, {2, -2}, bmConstantAlpha, 128, 0);
  AlphaBlend(nullptr, DcOf(*target), {-9, 2, 2, 50}, {1, 1}, bmConstantAlphaAndColor, 128, 0);
  EXPECT_EQ(PixelMap(*target, target->GetBounds(), {{'.', clWhite}, {'#', kHalf}}),
            (std::vector<std::string>{"...#", "....", "##.."}));
}

TEST(AlphaBlend, RefusesBitmapsWithoutThirtyTwoBitPixels) {
  const auto errorFor = [](TPixelFormat format, const TRect& area) {
    const TBitmap bitmap(2, 2, format);
    return ErrorOf([&] { AlphaBlend(nullptr, DcOf(bitmap), area, {}, bmConstantAlphaAndColor, 1, 0); });
  };
  EXPECT_TRUE(errorFor(pf24bit, {0, 0, 1, 1}).starts_with(L"Alpha blending error: bitmap must use 32 bpp."));
  EXPECT_TRUE(errorFor(pfDevice, {0, 0, 1, 1}).starts_with(L"Alpha blending DC error: no bitmap available."));
  EXPECT_EQ(errorFor(pfDevice, {}), L"");
}

}  // namespace
}  // namespace tamsenvue
