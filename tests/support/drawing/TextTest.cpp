#include <gtest/gtest.h>

#include "support/drawing/Text3D.h"
#include "support/drawing/TextAndGlyph.h"
#include "tests/support/drawing/Picture.h"

namespace tamsenvue {
namespace {

constexpr TOdcDrawTextStyles kEnabled{dtEnabled};

// Black text with a white highlight one pixel deep and a blue shadow of two; the brush is green.
class Text3D : public testing::Test {
 protected:
  struct TLayer {
    TPoint Offset;
    TColor Color;
  };

  Text3D() {
    LOGFONTW description = Font.GetLogFont();
    description.lfHeight = -20;
    description.lfQuality = NONANTIALIASED_QUALITY;
    Font.SetHandle(TFontHandle(::CreateFontIndirectW(&description)));
    Font.SetColor(clBlack);
    Caption.SetLightColor(clWhite);
    Caption.SetShadowColor(clBlue);
    Caption.SetShadowDepth(2);
  }

  std::unique_ptr<TBitmap> NewPicture() const {
    auto picture = BlankPicture(64, 64);
    picture->GetCanvas().GetFont().Assign(&Font);
    picture->GetCanvas().GetBrush().SetColor(clLime);
    return picture;
  }

  std::unique_ptr<TBitmap> Draw(TOdcDrawTextStyles styles = kEnabled, const TRect* clip = nullptr) const {
    auto picture = NewPicture();
    OdcDrawTextExt(picture->GetCanvas(), L"HH", &Caption, picture->GetBounds(), 0, styles, clip);
    return picture;
  }

  std::unique_ptr<TBitmap> Compose(const std::vector<TLayer>& layers) const {
    auto picture = NewPicture();
    picture->GetCanvas().GetBrush().SetStyle(bsClear);
    for (const auto& [offset, color] : layers) {
      picture->GetCanvas().GetFont().SetColor(color);
      picture->GetCanvas().TextOut(offset.x, offset.y, L"HH");
    }
    return picture;
  }

  TSize Measure(std::wstring_view text, int margin = 0) {
    TRect bounds;
    OdcDrawTextCalc(text, &Caption, bounds, Font, false, true, margin, 0);
    return bounds.Size();
  }

  TFont Font;
  TOdcFxCaption Caption;
};

TEST_F(Text3D, EachStyleIsItsLayersFromBackToFront) {
  const std::pair<TOdcThreeDStyle, std::vector<TLayer>> cases[] = {
      {tdNone, {{{0, 0}, clBlack}}},
      {tdSunken, {{{1, 1}, clWhite}, {{0, 0}, clBlack}}},
      {tdRaised, {{{0, 0}, clWhite}, {{1, 1}, clBlack}}},
      {tdSunkenShadow, {{{0, 0}, clBlue}, {{3, 3}, clWhite}, {{2, 2}, clBlack}}},
      {tdRaisedShadow, {{{3, 3}, clBlue}, {{0, 0}, clWhite}, {{1, 1}, clBlack}}},
      {tdPColorRaised, {{{3, 3}, clBlue}, {{0, 0}, clWhite}, {{1, 1}, clLime}}},
      {tdShadow, {{{2, 2}, clBlue}, {{0, 0}, clBlack}}},
      {tdExtrude, {{{1, 1}, clBlue}, {{2, 2}, clBlack}}},
      {tdExtrudeEnh, {{{1, 1}, RGBToColor(127, 127, 255)}, {{2, 2}, clBlack}}},
  };
  for (const auto& [style, layers] : cases) {
    Caption.SetStyle(style);
    EXPECT_TRUE(SamePixels(*Draw(), *Compose(layers))) << EnumName(style);
  }
}

TEST_F(Text3D, ExtrusionFollowsTheOrientationAndResolvesSystemColors) {
  Caption.SetStyle(tdExtrudeEnh);
  Caption.SetShadowColor(clBtnShadow);
  Caption.SetLightColor(clBtnShadow);
  Caption.SetOrientation(toBottomLeft);
  EXPECT_TRUE(SamePixels(*Draw(), *Compose({{{1, 2}, clBtnShadow}, {{2, 1}, clBlack}})));
  Caption.SetOrientation(toTopRight);
  EXPECT_TRUE(SamePixels(*Draw(), *Compose({{{2, 1}, clBtnShadow}, {{1, 2}, clBlack}})));
}

TEST_F(Text3D, DisabledLooks) {
  const std::vector<TLayer> grey = {{{2, 2}, clBlue}, {{0, 0}, clGrayText}};
  const std::vector<TLayer> embossed = {{{1, 1}, clWhite}, {{0, 0}, clGrayText}};
  const TOdcDrawTextStyles asks3D{dt3DDisabled};
  const std::tuple<TOdcDisabledStyle, TOdcDrawTextStyles, std::vector<TLayer>> cases[] = {
      {dsAuto, {}, grey},
      {dsAuto, asks3D, embossed},
      {ds3d, {}, embossed},
      {dsStandard, asks3D, grey},
      {dsNone, asks3D, {{{2, 2}, clBlue}, {{0, 0}, clBlack}}},
  };
  Caption.SetStyle(tdShadow);
  for (const auto& [style, flags, layers] : cases) {
    Caption.SetDisabledStyle(style);
    EXPECT_TRUE(SamePixels(*Draw(flags), *Compose(layers))) << EnumName(style);
  }
}

TEST_F(Text3D, TracingAndClippingLastForOneCall) {
  const TRect plain = ExtentOf(*Draw(), clBlack);
  Caption.SetTracing(5);
  const auto traced = Draw();
  EXPECT_EQ(ExtentOf(*traced, clBlack).Width(), plain.Width() + 5);
  EXPECT_EQ(::GetTextCharacterExtra(traced->GetCanvas().GetHandle()), 0);

  const TRect clip(0, 0, 64, plain.top + 2);
  const auto clipped = Draw(kEnabled + dtClip, &clip);
  EXPECT_EQ(ExtentOf(*clipped, clBlack).Height(), 2);
  EXPECT_EQ(clipped->GetCanvas().GetClipRect(), clipped->GetBounds());
}

TEST_F(Text3D, MeasuringAddsDepthAndMargin) {
  const TSize text = NewPicture()->GetCanvas().TextExtent(L"HH");
  EXPECT_EQ(Measure(L"H&H", 3), TSize(text.cx + 8, text.cy + 8));
  EXPECT_EQ(Measure(L""), Measure(L" "));
  EXPECT_EQ(Measure(L"&"), Measure(L" "));
  Caption.SetStyle(tdSunkenShadow);
  EXPECT_EQ(Measure(L"HH"), TSize(text.cx + 5, text.cy + 5));
  EXPECT_EQ(OdcGet3DTextWidth(L"HH", &Caption, Font), text.cx + 3);
  EXPECT_EQ(OdcGet3DTextHeight(&Caption, Font), OdcGetFontHeight(Font) + 3);
  Caption.SetStyle(tdExtrude);
  EXPECT_EQ(Measure(L"HH"), TSize(text.cx + 4, text.cy + 4));
  EXPECT_EQ(OdcGet3DTextWidth(L"HH", &Caption, Font), text.cx);
}

TEST_F(Text3D, RotatedTextLandsInsideItsMeasuredBox) {
  ASSERT_TRUE(OdcIsTrueTypeFont(Font));
  const TRect upright = ExtentOf(*Draw(), clBlack);
  for (const int angle : {90, 180, 270}) {
    Caption.SetAngle(angle);
    const TRect box({}, Measure(L"HH"));
    const TRect ink = ExtentOf(*Draw(), clBlack);
    EXPECT_EQ(ink.Intersection(box), ink) << angle;
    EXPECT_NEAR(angle == 180 ? ink.Width() : ink.Height(), upright.Width(), 2) << angle;
  }
}

TEST(TextAndGlyph, Arrangements) {
  const auto picture = BlankPicture(1, 1);
  TRect measured;
  OdcDrawTextCalc(L"x", nullptr, measured, picture->GetCanvas().GetFont(), false, true, 0, 0);
  const int w = measured.Width();
  const int h = measured.Height();
  TOdcGlyphTextLayout layout;

  const std::tuple<TOdcTextArrange, TPoint, TPoint> cases[] = {
      {taLeft, {0, 0}, {w + 2, (h - 4) / 2}}, {taLeftTop, {0, 0}, {w + 2, 0}},
      {taRight, {42, 0}, {0, (h - 4) / 2}},   {taRightTop, {42, 0}, {0, 1}},
      {taTop, {(40 - w) / 2, 0}, {0, h + 2}}, {taTopLeft, {(40 - w) / 2, 0}, {0, h + 2}},
      {taBottom, {(40 - w) / 2, 6}, {0, 0}},  {taBottomLeft, {(40 - w) / 2, 6}, {0, 0}},
  };
  for (const auto& [arrangement, text, glyph] : cases) {
    layout.SetAlignText2Glyph(arrangement);
    const TOdcTextGlyphRects rects =
        OdcDrawTextAndGlyphExt(picture->GetCanvas(), {5, 5, 200, 100}, {.Text = L"x"}, {.Bounds = {0, 0, 40, 4}},
                               layout, {dtAutoSize, dtGhostGlyph, dtCalculate});
    EXPECT_EQ(rects.Text, TRect(text, {w, h})) << EnumName(arrangement);
    EXPECT_EQ(rects.Glyph, TRect(glyph, {40, 4})) << EnumName(arrangement);
    EXPECT_EQ(rects.Focus, rects.Block.Inflated(2, 2));
  }
}

TEST(TextAndGlyph, FocusRectangleFollowsTheStyles) {
  const auto picture = BlankPicture(80, 30);
  const auto layOut = [&](TOdcDrawTextStyles styles) {
    return OdcDrawTextAndGlyphExt(picture->GetCanvas(), picture->GetBounds(), {.Text = L"x"}, {.Bounds = {0, 0, 8, 8}},
                                  TOdcButtonLayout(), styles);
  };
  const TOdcTextGlyphRects rects = layOut({dtGhostGlyph});
  EXPECT_EQ(rects.Focus, TRect(1, 1, 79, 29));
  EXPECT_EQ(layOut({dtGhostGlyph, dtRectText}).Focus, rects.Text.Inflated(1, 1));
  EXPECT_EQ(layOut({dtGhostGlyph, dtRectText, dtRectGlyph}).Focus, rects.Glyph);
  EXPECT_EQ(layOut({dtGhostGlyph, dtRectGlyph, dtRectGlyphText}).Focus, rects.Block.Inflated(1, 1));
  EXPECT_EQ(layOut({dtRectGlyph}).Focus, rects.Focus);
}

TEST(TextAndGlyph, GlyphAndArrowAreAlignedAsOneBlock) {
  const auto glyph = PictureOf({"rr", "wr"});
  TOdcButtonLayout layout;
  layout.SetArrow(true);
  layout.SetArrowSize(2);
  layout.SetArrowIndent(1);
  layout.SetOffsetX(1);
  const auto draw = [&](TOdcArrowPosition position, bool transparent) {
    const auto picture = BlankPicture(10, 2);
    layout.SetArrowPosition(position);
    OdcDrawTextAndGlyph(picture->GetCanvas(), picture->GetBounds(), {}, glyph.get(), nullptr, transparent, layout,
                        kEnabled);
    return RowsOf(*picture);
  };
  EXPECT_EQ(draw(apRightGlyph, false), (TRows{"...rr.###.", "...wr..#.."}));
  EXPECT_EQ(draw(apLeftGlyph, true), (TRows{"...###.rr.", "....#...r."}));
}

}  // namespace
}  // namespace tamsenvue
