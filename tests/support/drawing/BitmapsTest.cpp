#include <gtest/gtest.h>

#include <random>

#include "support/drawing/BitmapConversion.h"
#include "support/drawing/BitmapDrawing.h"
#include "support/drawing/PixelEffects.h"
#include "tests/common/Desktop.h"
#include "tests/support/drawing/Picture.h"

namespace tamsenvue {
namespace {

TEST(BitmapDrawing, Placements) {
  const auto image = PictureOf({"rb"});
  const TRect target(1, 0, 5, 3);
  const std::tuple<TOdcDrawMode, TRect, TRows> cases[] = {
      {0, {1, 0, 3, 1}, {".rb.....", "........", "........", "........"}},
      {kDrawCenter, {2, 1, 4, 2}, {"........", "..rb....", "........", "........"}},
      {kDrawStretch, target, {".rrbb...", ".rrbb...", ".rrbb...", "........"}},
      {kDrawStretch | kDrawKeepHeight, {1, 0, 7, 3}, {".rrrbbb.", ".rrrbbb.", ".rrrbbb.", "........"}},
      {kDrawStretch | kDrawKeepWidth, {1, 0, 5, 2}, {".rrbb...", ".rrbb...", "........", "........"}},
      {kDrawStretch | kDrawKeepAspect, {1, 0, 5, 2}, {".rrbb...", ".rrbb...", "........", "........"}},
      {kDrawTile, target, TRows(4, ".rbrbrb.")},
  };
  for (const auto& [mode, drawn, rows] : cases) {
    const auto picture = BlankPicture(8, 4);
    EXPECT_EQ(OdcBmpDraw(picture->GetCanvas(), target, *image, mode, clNone), drawn) << mode;
    // An image of no size divides nothing by zero.
    OdcBmpDrawExt(picture->GetCanvas(), target, image->GetCanvas(), {}, mode, clNone);
    EXPECT_EQ(RowsOf(*picture), rows) << mode;
  }
}

TEST(BitmapDrawing, EachKindOfTransparencyWithClippedTiles) {
  const auto image = PictureOf({"wr#"});
  const auto draw = [&](TOdcDrawMode mode, TColor color) {
    const auto picture = BlankPicture(6, 1);
    picture->GetCanvas().GetFont().SetColor(clLime);
    OdcBmpClipDraw(picture->GetCanvas(), {0, 0, 5, 1}, *image, mode | kDrawTile | kDrawClip, 0, color);
    return RowsOf(*picture).front();
  };
  EXPECT_EQ(draw(kDrawTransparent, clRed), "w.#w..");
  EXPECT_EQ(draw(kDrawTransparent, TColor{PALETTERGB(255, 0, 0)}), "w.#w..");
  EXPECT_EQ(draw(kDrawTransparent, clNone), "wr#wr.");
  EXPECT_EQ(draw(kDrawBrushCopy, clBlue), "br#br.");
  image->GetCanvas().MoveTo(-1, 0);
  EXPECT_EQ(draw(0, clNone), "......");
}

TEST(BitmapDrawing, Masks) {
  const auto source = PictureOf({"wrb"});
  TBitmap image;
  TBitmap mask;
  OdcBmpCreateMasks(*source, image, mask, clRed);
  EXPECT_EQ(RowsOf(image), TRows{"w#b"});
  EXPECT_EQ(RowsOf(mask), TRows{"#w#"});
  EXPECT_TRUE(mask.GetMonochrome());

  const auto picture = BlankPicture(9, 1);
  OdcBmpDrawExt(picture->GetCanvas(), {0, 0, 2, 1}, image.GetCanvas(), {1, 0, 3, 1}, kDrawMasked, clNone, nullptr,
                &mask);
  OdcBmpDrawTransparent(picture->GetCanvas(), 2, 0, *source, clBlue);
  OdcMaskBmpDraw(picture->GetCanvas(), {5, 0, 9, 1}, *source, *PictureOf({"ggg#"}), clRed, clBlack);
  EXPECT_EQ(RowsOf(*picture), TRows{".bwr.wgb."});
}

TEST(BitmapDrawing, PatternAndTextureFillExactlyTheRectangle) {
  const auto tile = PictureOf({"rg", "bw"});
  const auto patterned = BlankPicture(5, 4);
  OdcFillPattern(patterned->GetCanvas().GetHandle(), {1, 1, 4, 3}, *tile);
  EXPECT_EQ(RowsOf(*patterned), (TRows{".....", ".wbw.", ".grg.", "....."}));
  const auto textured = BlankPicture(5, 4);
  OdcFillTexture(textured->GetCanvas().GetHandle(), {1, 1, 4, 3}, *tile, {4, 3});
  OdcFillTexture(textured->GetCanvas().GetHandle(), textured->GetBounds(), *tile, {-1, 0});
  EXPECT_EQ(RowsOf(*textured), (TRows{".....", ".bwb.", ".rgr.", "....."}));
}

TEST(BitmapConversion, GreyAndDisabledLooks) {
  const auto looks = [](const TBitmap& bitmap) {
    return PixelMap(bitmap, bitmap.GetBounds(),
                    {{'.', kPaper}, {'#', clBlack}, {'s', clBtnShadow}, {'h', clBtnHighlight}});
  };
  // The channel sums are 0, 255 and 384, around an average of 213.
  TBitmap result;
  OdcBmpCreateGrayscale(result, *PictureOf({".#r-."}));
  EXPECT_EQ(looks(result), TRows{".#sh."});

  result.SetSize(4, 2);
  OdcBmpDrawDisabledState(result, *PictureOf({"#r..", "...."}), 1, 0);
  EXPECT_EQ(looks(result), (TRows{".s..", "..h."}));
}

TEST(BitmapConversion, ThroughAnIconAndBack) {
  TIcon icon;
  icon.SetHandle(OdcBitmap2Icon(*PictureOf({"rgb", "w#r"}), 2, 2));
  TBitmap bitmap;
  OdcIcon2Bitmap(bitmap, icon, kPaper);
  EXPECT_EQ(RowsOf(bitmap), (TRows{"rg", ".#"}));
}

TEST(BitmapConversion, FromDesktop) {
  const auto form = ShowTestForm();
  form->SetColor(clLime);
  TBitmap bitmap;
  EXPECT_TRUE(PumpUntil([&] {
    OdcBmpFromDesktop(bitmap, {form->GetClientOrigin(), {2, 1}});
    return RowsOf(bitmap) == TRows{"gg"};
  }));
}

// A rectangle that reaches beyond the source, or beyond the target, is cut there; the flips still mirror all of it.
TEST(PixelEffects, WorkInPlaceAndAreCutToBothBitmaps) {
  using TEffect = void (*)(TBitmap&, const TRect&, TBitmap&, TPoint);
  const std::tuple<TEffect, TRows, TRows, TRows> cases[] = {
      {OdcBMPFlipVertical, {"bb.", "ww#", "#w."}, {"gww", "g#w", "ggg"}, {"bb", "ww"}},
      {OdcBMPFlipHorizonzal, {".w#", "#ww", ".bb"}, {"ggg", "w#g", "wwg"}, {".w", "#w"}},
      {OdcBMPInvert, {"w#b", "##w", "..b"}, {"ggg", "gw#", "g##"}, {"w#", "##"}},
  };
  for (const TPixelFormat format : {pf24bit, pf32bit}) {
    for (const auto& [effect, inPlace, moved, cut] : cases) {
      const auto source = PictureOf({"#w.", "ww#", "bb."}, format);
      const auto target = PictureOf(TRows(3, "ggg"));
      effect(*source, {-1, -1, 1, 1}, *target, {});
      EXPECT_EQ(RowsOf(*target), moved);
      EXPECT_EQ(target->GetPixelFormat(), format);
      const auto small = PictureOf(TRows(2, "gg"));
      effect(*source, {0, 0, 2, 2}, *small, {});
      EXPECT_EQ(RowsOf(*small), cut);
      effect(*source, {0, 0, 2, 2}, *source, {});
      EXPECT_EQ(RowsOf(*source), inPlace);
    }
  }
}

TEST(PixelEffects, GreyAndBrightness) {
  const auto bitmap = FilledBitmap(3, 1, RGBToColor(15, 50, 150));
  // The shares are 4.5, 29.5 and 16.5.
  OdcBMPGrayScale(*bitmap, {0, 0, 0, 0}, *bitmap, {});
  EXPECT_EQ(PixelAt(*bitmap, 0, 0), RGB(50, 50, 50));
  OdcBMPBrightness(*bitmap, {1, 0, 2, 1}, *bitmap, {1, 0}, -20);
  EXPECT_EQ(PixelAt(*bitmap, 1, 0), RGB(0, 30, 130));
  OdcBmpBrightnessEC(*bitmap, {0, 0, 50, 50}, *bitmap, {}, 300, RGBToColor(15, 50, 150));
  EXPECT_EQ(RowsOf(*bitmap), TRows{"ww?"});
}

TEST(PixelEffects, BlendMixesFormatsAndClampsAlpha) {
  const auto first = PictureOf({"rrr"}, pf32bit);
  const auto second = PictureOf({"gbb"}, pf24bit);
  const auto blend = [&](float alpha) {
    auto target = BlankPicture(3, 1);
    OdcBMPAlphaBlend(*first, *second, {0, 0, 2, 0}, {1, 0}, *target, alpha, {});
    return target;
  };
  EXPECT_EQ(RowsOf(*blend(7)), TRows{"rr."});
  EXPECT_EQ(RowsOf(*blend(-1)), TRows{"bb."});
  EXPECT_EQ(PixelAt(*blend(0.5F), 1, 0), RGB(128, 0, 127));
  second->SetPixelFormat(pf8bit);
  EXPECT_EQ(ErrorOf([&] { blend(1); }), L"Wrong PixelFormat in Source 2 bitmap!");
}

TEST(PixelEffects, OtherFormatsAreOnlyAssigned) {
  TBitmap target;
  OdcBMPInvert(*PictureOf({"#w"}, pf16bit), {0, 0, 1, 0}, target, {});
  EXPECT_EQ(RowsOf(target), TRows{"#w"});
}

TEST(PixelEffects, RegionIsThePixelsThatDifferInEveryFormat) {
  for (const TPixelFormat format : {pf24bit, pf32bit, pf16bit, pfDevice}) {
    const TRegionHandle region = OdcBmpCreateRgn(*PictureOf({"#rrw", "rrrr", "rb#r"}, format), clRed);
    const auto picture = BlankPicture(4, 3);
    ::FillRgn(picture->GetCanvas().GetHandle(), region.get(), static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(RowsOf(*picture), (TRows{"#..#", "....", ".##."})) << EnumName(format);
  }
}

// The region that uniting one pixel after another gives: what GDI itself makes of these pixels.
TRegionHandle RegionOfPixels(TBitmap& bitmap, TColor transparent) {
  TRegionHandle region(::CreateRectRgn(0, 0, 0, 0));
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      if (ColorToRGB(bitmap.GetCanvas().GetPixel(x, y)) != ColorToRGB(transparent)) {
        const TRegionHandle pixel(::CreateRectRgn(x, y, x + 1, y + 1));
        ::CombineRgn(region.get(), region.get(), pixel.get(), RGN_OR);
      }
    }
  }
  return region;
}

std::vector<std::uint8_t> DataOf(HRGN region) {
  std::vector<std::uint8_t> data(::GetRegionData(region, 0, nullptr));
  ::GetRegionData(region, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data()));
  return data;
}

// Rows that repeat, rows that differ in one run only, empty rows between equal ones, runs at both edges.
TEST(PixelEffects, RegionHasTheRectanglesThatUnitingThePixelsGives) {
  std::mt19937 random(7);
  const TRows fixed{"r##rr#", "r##rr#", "rrrrrr", "r##rr#", "r##r##", "######", "######", "rrrrrr"};
  std::vector<TRows> pictures{fixed, {"r"}, {"#"}, TRows(3, "rrr")};
  for (int size = 1; size <= 24; size += 5) {
    TRows rows(size, std::string(size + 3, 'r'));
    for (std::string& row : rows) {
      // Few colours and some copied rows, so that bands grow and split.
      if (&row != rows.data() && random() % 3 == 0) {
        row = (&row)[-1];
        continue;
      }
      std::ranges::generate(row, [&] { return "r#w"[random() % 3]; });
    }
    pictures.push_back(rows);
  }
  for (const TRows& rows : pictures) {
    for (const TPixelFormat format : {pf24bit, pf32bit}) {
      const auto picture = PictureOf(rows, format);
      const TRegionHandle region = OdcBmpCreateRgn(*picture, clRed);
      const TRegionHandle expected = RegionOfPixels(*picture, clRed);
      EXPECT_TRUE(::EqualRgn(region.get(), expected.get())) << rows.front();
      EXPECT_EQ(DataOf(region.get()), DataOf(expected.get())) << rows.front();
    }
  }
}

}  // namespace
}  // namespace tamsenvue
