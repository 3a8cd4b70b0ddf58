#include "support/drawing/Frames.h"

#include <gtest/gtest.h>

#include "tests/support/drawing/Picture.h"

namespace tamsenvue {
namespace {

TEST(Frames, BevelStylesPaintTheirSidesAndReturnTheInside) {
  const struct {
    TOdcBevelStyle Style;
    int Width;
    int Inset;
    TRows Rows;
  } cases[] = {
      {bvRaised, 1, 1, {"wwwwb", "w...b", "w...b", "w...b", "wbbbb"}},
      {bvLowered, 1, 1, {"bbbbw", "b...w", "b...w", "b...w", "bwwww"}},
      {bvNormal, 1, 1, {"#####", "#...#", "#...#", "#...#", "#####"}},
      {bvFrameLowered, 1, 2, {"bbbb.", "bwwbw", "bw.bw", "bbbbw", ".wwww"}},
      {bvRaised, 0, 0, TRows(5, ".....")},
      {bvShadow, 1, 0, TRows(5, ".....")},
  };
  for (const auto& [style, width, inset, rows] : cases) {
    SCOPED_TRACE(EnumName(style));
    const auto picture = BlankPicture(5, 5);
    TRect bounds = picture->GetBounds();
    EXPECT_EQ(OdcDrawFrame3D(picture->GetCanvas(), bounds, style, clWhite, clBlue, width), inset != 0);
    EXPECT_EQ(bounds, picture->GetBounds().Inflated(-inset, -inset));
    EXPECT_EQ(RowsOf(*picture), rows);
  }
}

TEST(Frames, WideBevelFillsEachSide) {
  const auto picture = BlankPicture(11, 11);
  TRect bounds = picture->GetBounds();
  OdcDrawFrame3D(picture->GetCanvas(), bounds, bvRaised, clWhite, clBlue, 3);
  EXPECT_EQ(bounds, TRect(3, 3, 8, 8));
  EXPECT_EQ(RowsOf(*picture)[5], "www.....bbb");
  EXPECT_EQ(RowsOf(*picture)[0][5], 'w');
  EXPECT_EQ(RowsOf(*picture)[10][5], 'b');
}

TEST(Frames, ShadowLeavesItsCornersOpenOnlyWhenTransparent) {
  for (const bool transparent : {false, true}) {
    const auto picture = BlankPicture(5, 4);
    TRect bounds = picture->GetBounds();
    OdcDrawFrameShadow(picture->GetCanvas(), bounds, clRed, clBlack, clLime, 1, 1, transparent);
    EXPECT_EQ(bounds, TRect(1, 1, 3, 2));
    const std::string corner = transparent ? "." : "g";
    EXPECT_EQ(RowsOf(*picture), (TRows{"rrrr" + corner, "r..r#", "rrrr#", corner + "####"}));
  }
}

TEST(Frames, StandardFramesTakeTheirWidthExceptForTheUnevenOnes) {
  const std::map<TOdcBorderStyle, TRect> uneven = {
      {lsSingle, {1, 1, 10, 10}}, {lsRaisedspb, {1, 1, 8, 8}}, {lsLoweredspb, {2, 2, 9, 9}}};
  for (int ordinal = 0; ordinal < kEnumCount<TOdcBorderStyle>; ++ordinal) {
    const auto style = static_cast<TOdcBorderStyle>(ordinal);
    SCOPED_TRACE(EnumName(style));
    const auto picture = BlankPicture(10, 10);
    TRect bounds = picture->GetBounds();
    OdcDrawStdFrame(picture->GetCanvas(), bounds, style);
    const int width = OdcDrawStdFrameExt(style);
    EXPECT_EQ(bounds, uneven.contains(style) ? uneven.at(style) : picture->GetBounds().Inflated(-width, -width));
    EXPECT_EQ(RowsOf(*picture)[5][9] != '.', width != 0);
  }
}

TEST(Frames, Triangles) {
  const auto draw = [](int x, int size, bool down, bool enabled) {
    auto picture = BlankPicture(6, 4);
    OdcDrawTriangle(picture->GetCanvas(), x, 0, size, clRed, down, enabled);
    return picture;
  };
  EXPECT_EQ(RowsOf(*draw(0, 3, true, true)), (TRows{"rrrrr.", ".rrr..", "..r...", "......"}));
  EXPECT_EQ(RowsOf(*draw(1, 3, false, true)), (TRows{"..r...", ".rrr..", "rrrrr.", "......"}));
  EXPECT_EQ(RowsOf(*draw(0, 1, true, true)), TRows(4, "......"));
  EXPECT_EQ(RowsOf(*draw(0, 16, true, true)), TRows(4, "......"));
  EXPECT_EQ(
      PixelMap(*draw(0, 3, true, false), {0, 0, 6, 4}, {{'.', kPaper}, {'g', clGrayText}, {'h', clHighlightText}}),
      (TRows{"ggggg.", ".ggghh", "..ghh.", "...h.."}));
}

}  // namespace
}  // namespace tamsenvue
