#include "support/drawing/Gradients.h"

#include <gtest/gtest.h>

#include "tests/support/drawing/Picture.h"

namespace tamsenvue {
namespace {

constexpr TColor kRedBlue[] = {clRed, clBlue};

TEST(Gradients, ColorLists) {
  TOdcColorList list{clRed};
  OdcGradientCreateColorList(clBlack, RGBToColor(255, 10, 1), 3, list, true);
  EXPECT_EQ(list, (TOdcColorList{clBlack, RGBToColor(128, 5, 1), RGBToColor(255, 10, 1)}));
  OdcGradientCreateColorList(clRed, clBtnFace, 2, list, false);
  OdcGradientCreateColorList(clRed, clLime, 0, list, true);
  EXPECT_EQ(list.size(), 4U);
  EXPECT_EQ(list.back(), TColor{ColorToRGB(clBtnFace)});
  OdcGradientCreateColorList(clBlack, clLime, 1, list, true);
  EXPECT_EQ(list, TOdcColorList{clBlack});

  EXPECT_EQ(OdcGradientGetColor(RGBToColor(0, 10, 7), RGBToColor(10, 0, 7), 1, 3), RGBToColor(3, 6, 7));
}

TEST(Gradients, PaletteHoldsTheColors) {
  EXPECT_EQ(OdcGradientCreatePalette({}), nullptr);
  PALETTEENTRY entries[3]{};
  ASSERT_EQ(::GetPaletteEntries(OdcGradientCreatePalette(kRedBlue).get(), 0, 3, entries), 2U);
  EXPECT_EQ(RGB(entries[1].peRed, entries[1].peGreen, entries[1].peBlue), ColorToRGB(clBlue));
  EXPECT_EQ(entries[1].peFlags, PC_NOCOLLAPSE);
}

TEST(Gradients, RectangularStylesPaintTheSameOnAndOffScreen) {
  const std::pair<TOdcGradientStyle, TRows> cases[] = {
      {gstHorizontal, {"rrbb", "rrbb", "rrbb", "rrbb"}},  {gstVertical, {"rrrr", "rrrr", "bbbb", "bbbb"}},
      {gstSquare, {"bbbb", "brrr", "brrr", "brrr"}},      {gstTopLeft, {"rrbb", "rrbb", "bbbb", "bbbb"}},
      {gstTopRight, {"bbrr", "bbrr", "bbbb", "bbbb"}},    {gstBottomLeft, {"bbbb", "bbbb", "rrbb", "rrbb"}},
      {gstBottomRight, {"bbbb", "bbbb", "bbrr", "bbrr"}},
  };
  for (const auto& [style, rows] : cases) {
    TRows expected(6, "......");
    for (int y = 0; y < 4; ++y) {
      expected[y + 1].replace(1, 4, rows[y]);
    }
    for (const TOdcDrawMode flags : {kDrawClip, kDrawOffScreen}) {
      const auto picture = BlankPicture(6, 6);
      OdcGradientPaintExt(picture->GetCanvas(), {1, 1, 5, 5}, style, kRedBlue, nullptr, flags);
      EXPECT_EQ(RowsOf(*picture), expected) << EnumName(style) << " " << flags;
    }
  }
}

TEST(Gradients, RoundAndDiagonalStylesCoverTheRectangleFromTheirOrigin) {
  // The top left, top right, centre, bottom left and bottom right pixel of three bands.
  const std::pair<TOdcGradientStyle, std::string> cases[] = {
      {gstElliptic, "bbrbb"}, {gstTopLeftDiagonal, "rgggb"}, {gstTopRightDiagonal, "grgbg"}};
  for (const auto& [style, samples] : cases) {
    const auto picture = BlankPicture(30, 30);
    OdcGradientPaintExt(picture->GetCanvas(), picture->GetBounds(), style, std::array{clRed, clLime, clBlue}, nullptr,
                        0);
    const TRows rows = RowsOf(*picture);
    EXPECT_EQ((std::string{rows[1][1], rows[1][28], rows[15][15], rows[28][1], rows[28][28]}), samples);
    EXPECT_TRUE(ExtentOf(*picture, kPaper).IsEmpty()) << EnumName(style);
  }
}

TEST(Gradients, ClippingFollowsTheOriginAndKeepsTheCallersClip) {
  for (const int clipOffset : {0, 1}) {
    const auto picture = BlankPicture(6, 2);
    TCanvas& canvas = picture->GetCanvas();
    ::IntersectClipRect(canvas.GetHandle(), 0, 0, 6, 1);
    ::SetViewportOrgEx(canvas.GetHandle(), 1, 0, nullptr);
    OdcGradientPaint(canvas, {1, 0, 3, 2}, clRed, clRed, 2, gstTopLeftDiagonal, kDrawClip, clipOffset);
    EXPECT_EQ(canvas.GetClipRect(), TRect(-1, 0, 5, 1));
    ::SetViewportOrgEx(canvas.GetHandle(), 0, 0, nullptr);
    ::SelectClipRgn(canvas.GetHandle(), nullptr);
    EXPECT_EQ(RowsOf(*picture), (TRows{"..rr..", "......"}));
  }
}

TEST(Gradients, SeveralColorsStartAfterTheFirstAndNeverVanish) {
  const auto paint = [](const TOdcColorList& stops) {
    const auto picture = BlankPicture(4, 1);
    OdcSuperGradientPaint(picture->GetCanvas(), picture->GetBounds(), stops, 2, gstHorizontal, 0);
    return RowsOf(*picture).front();
  };
  EXPECT_EQ(paint({clRed, clLime, clBlue}), "ggbb");
  EXPECT_EQ(paint({clRed}), "....");
}

}  // namespace
}  // namespace tamsenvue
