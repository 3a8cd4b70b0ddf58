#include "support/core/Rects.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "support/core/Arithmetic.h"
#include "tests/common/Geometry.h"

namespace tamsenvue {
namespace {

TEST(Rects, FittingRotatingAndAligning) {
  EXPECT_EQ(OdcAffineRect({0, 0, 100, 50}, {5, 5, 45, 45}), TRect(5, 5, 45, 25));
  EXPECT_EQ(OdcAffineRect({}, {5, 5, 45, 45}), TRect(5, 5, 5, 5));
  TRect rotated(10, 10, 110, 60);
  OdcCalcRotRect(rotated, 90);
  EXPECT_EQ(rotated, TRect(0, 0, 50, 100));

  TOdcAlignRect row[] = {{raLeft, 0, {7, 0, 17, 5}}, {raLeft, 1, {7, 0, 27, 5}}, {raCenter, 0, {0, 0, 20, 5}}};
  OdcAlignRects({100, 0, 300, 5}, row);
  EXPECT_EQ(row[1].Rect, TRect(110, 0, 130, 5));
  EXPECT_EQ(row[2].Rect, TRect(190, 0, 210, 5));
}

TEST(Arithmetic, ClearingABitAndOverflowingAPower) {
  std::uint8_t byte = 0;
  OdcSetBit(byte, 7, false);
  OdcSetBitUpTo(byte, 3);
  EXPECT_EQ(byte, 15);
  EXPECT_THROW(OdcExp(2, 64), EIntOverflow);
}

}  // namespace
}  // namespace tamsenvue
