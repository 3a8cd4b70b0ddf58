#include "support/appearance/Glyph.h"

#include <gtest/gtest.h>

#include "support/appearance/GlyphCache.h"
#include "tests/support/drawing/Picture.h"

namespace tamsenvue {
namespace {

std::string Drawn(TOdcGlyph& glyph, TOdcButtonState state) {
  const auto picture = BlankPicture(2, 2);
  glyph.DrawButtonGlyphAndText(picture->GetCanvas(), L"", nullptr, picture->GetBounds(), state, TOdcGlyphTextLayout(),
                               {}, false, 0);
  const TRows rows =
      PixelMap(*picture, picture->GetBounds(),
               {{'.', kPaper}, {'r', clRed}, {'b', clBlue}, {'#', clBlack}, {'s', clBtnShadow}, {'h', clBtnHighlight}});
  return rows[0] + rows[1];
}

TEST(Glyph, RecognisesStrips) {
  TOdcGlyph glyph;
  for (const auto& [width, count] : {std::pair(64, 4), {40, 4}, {0, 4}, {96, 1}}) {
    const TBitmap strip(width, 16);
    glyph.SetGlyph(&strip);
    EXPECT_EQ(glyph.GetNumGlyphs(), count) << width;
  }
  glyph.SetNumGlyphs(97);
  EXPECT_EQ(glyph.GetButtonGlyph(bsUp), -1);
}

TEST(Glyph, StatesTakeTheirOwnPictureOrOneMadeFromTheFirst) {
  TOdcGlyph glyph;
  glyph.SetGlyph(PictureOf({"#r", "gg"}).get());
  EXPECT_EQ(Drawn(glyph, bsDown), "#r..");
  EXPECT_EQ(Drawn(glyph, bsDisabledDown), "s..h");

  glyph.SetGlyph(PictureOf({"grgbg#", "gggggg"}).get());
  EXPECT_EQ(Drawn(glyph, bsDisabledUp), ".b..");
  EXPECT_EQ(Drawn(glyph, bsMouseOver), ".#..");
  EXPECT_EQ(Drawn(glyph, bsDown), ".r..");
  glyph.SetStyle(gsExplorer);
  EXPECT_EQ(Drawn(glyph, bsUp), ".s..");
  EXPECT_EQ(Drawn(glyph, bsDown), ".#..");
  EXPECT_EQ(Drawn(glyph, bsDropDownOpen), ".r..");
}

TEST(Glyph, CacheIsSharedReusedAndFreedWithTheLastGlyph) {
  std::weak_ptr<TOdcGlyphCache> cache;
  {
    TOdcGlyph kept;
    TOdcGlyph changing;
    MakeOwned<TOdcGlyph>().reset();
    cache = TOdcGlyphCache::Acquire();
    kept.SetGlyph(PictureOf({"rr", "gg"}).get());
    EXPECT_EQ(kept.GetButtonGlyph(bsUp), 0);
    for (const std::string top : {"bb", "#b", "b#"}) {
      changing.SetGlyph(PictureOf({top, "gg"}).get());
      EXPECT_EQ(changing.GetButtonGlyph(bsUp), 1);
      EXPECT_EQ(Drawn(changing, bsUp), top + "..");
    }
    TBitmap image;
    kept.GetStateBitmap(bsUp, image);
    EXPECT_EQ(RowsOf(image), (TRows{"rr", "##"}));

    kept.SetGlyph(nullptr);
    changing.SetGlyph(nullptr);
    EXPECT_TRUE(cache.lock()->Empty());
  }
  EXPECT_TRUE(cache.expired());
}

}  // namespace
}  // namespace tamsenvue
