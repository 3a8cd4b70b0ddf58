#include "support/regions/Region.h"

#include <gtest/gtest.h>

#include "framework/streaming/Reader.h"
#include "support/regions/ShapeRegions.h"
#include "tests/common/Desktop.h"
#include "tests/support/Written.h"
#include "tests/support/drawing/Picture.h"

namespace tamsenvue {
namespace {

constexpr TPoint kTriangle[] = {{-2, 0}, {50, 0}, {50, 50}};

bool Holds(HRGN region, TPoint point) {
  return ::PtInRegion(region, point.x, point.y) != FALSE;
}

void Read(const TBytes& bytes, TPersistent& object) {
  TMemoryStream stream(bytes);
  TReader(stream).ReadProperties(object);
}

TEST(ShapeGeometry, Vertices) {
  const TRect r(10, 20, 21, 45);
  EXPECT_EQ(OdcDiamondVertices(r), std::to_array<TPoint>({{15, 20}, {10, 32}, {15, 45}, {21, 32}}));
  EXPECT_EQ(OdcCombVertices(r), std::to_array<TPoint>({{15, 20}, {10, 26}, {10, 38}, {15, 45}, {21, 38}, {21, 26}}));
  EXPECT_EQ(OdcOctagonVertices(r),
            std::to_array<TPoint>({{16, 20}, {13, 20}, {10, 28}, {10, 36}, {13, 45}, {16, 45}, {21, 36}, {21, 28}}));
  // 38% of 25 is 9.5, which goes to the even 10.
  EXPECT_EQ(OdcStarVertices(r),
            std::to_array<TPoint>(
                {{15, 20}, {17, 30}, {21, 30}, {18, 35}, {19, 45}, {15, 39}, {12, 45}, {13, 35}, {10, 30}, {14, 30}}));
}

TEST(ShapeGeometry, NoseAndTrailInEachPosition) {
  // The nose's tip and far base, and the centre of the first bubble.
  const std::array<TPoint, 3> cases[] = {{{{0, 0}, {50, 128}, {2, 15}}},        {{{0, 0}, {126, 50}, {16, 2}}},
                                         {{{300, 0}, {174, 50}, {284, 2}}},     {{{300, 0}, {250, 128}, {298, 15}}},
                                         {{{300, 200}, {250, 72}, {298, 185}}}, {{{300, 200}, {174, 150}, {284, 198}}},
                                         {{{0, 200}, {126, 150}, {16, 198}}},   {{{0, 200}, {50, 72}, {2, 185}}}};
  const TRect bounds(0, 0, 300, 200);
  for (int ordinal = 0; ordinal < kEnumCount<TOdcExtPos>; ++ordinal) {
    const auto position = static_cast<TOdcExtPos>(ordinal);
    const TOdcNoseGeometry nose(bounds, 50, position, {5, 7});
    const TOdcBubbleGeometry trail(bounds, 50, 4, position);
    EXPECT_EQ(nose.Tip, cases[ordinal][0]) << EnumName(position);
    EXPECT_EQ(nose.FarBase, cases[ordinal][1]) << EnumName(position);
    EXPECT_NEAR(trail.Bubbles.front().Center().x, cases[ordinal][2].x, 1) << EnumName(position);
    EXPECT_NEAR(trail.Bubbles.front().Center().y, cases[ordinal][2].y, 1) << EnumName(position);
  }
  EXPECT_EQ(
      TOdcBubbleGeometry(bounds, 50, 4, epLeftTop).Bubbles,
      (std::vector<TRect>{{0, 13, 4, 17}, {5, 24, 15, 34}, {14, 33, 28, 47}, {25, 38, 45, 58}, {38, 38, 62, 62}}));
}

TEST(Region, EachShapeHoldsItsPointsAndIsFramedAlongItsEdge) {
  // A point inside, one outside, and one on the frame.
  const std::tuple<TOdcRegionShape, TPoint, TPoint, TPoint> cases[] = {
      {rsRect, {0, 0}, {120, 0}, {60, 0}},
      {rsRoundRect, {10, 1}, {1, 1}, {60, 0}},
      {rsNoseRect, {8, 13}, {5, 60}, {12, 60}},
      {rsRoundNoseRect, {10, 33}, {13, 13}, {12, 80}},
      {rsElliptic, {20, 20}, {12, 12}, {60, 0}},
      {rsStar, {60, 10}, {60, 100}, {100, 46}},
      {rsRoundShield, {25, 90}, {10, 10}, {60, 119}},
      {rsSharpShield, {60, 110}, {25, 95}, {10, 23}},
      {rsDiamond, {35, 35}, {25, 25}, {30, 30}},
      {rsOctagon, {25, 25}, {15, 15}, {20, 20}},
      {rsComb, {1, 35}, {10, 10}, {0, 60}},
      {rsHalfRound, {2, 2}, {10, 100}, {60, 119}},
      {rsThinkBubble, {118, 118}, {5, 60}, {20, 80}},
      {rsRoundThinkBubble, {0, 0}, {118, 118}, {20, 80}},
      {rsEllipticThinkBubble, {14, 19}, {110, 110}, {20, 70}},
  };
  TOdcRegion region;
  for (const auto& [shape, inside, outside, framed] : cases) {
    SCOPED_TRACE(EnumName(shape));
    region.SetRegionShape(shape);
    region.CreateRegion({0, 0, 120, 120});
    EXPECT_TRUE(Holds(region.GetShapeRegion(), inside));
    EXPECT_FALSE(Holds(region.GetShapeRegion(), outside));
    const auto picture = BlankPicture(120, 120);
    region.PaintRegionShape(picture->GetCanvas(), picture->GetBounds());
    EXPECT_EQ(PixelAt(*picture, framed.x, framed.y), ColorToRGB(clBlack));
  }
  for (const TOdcRegionShape shape : {rsBitmap, rsUserRegion, rsPointList}) {
    region.SetRegionShape(shape);
    region.CreateRegion({0, 0, 120, 120});
    EXPECT_EQ(region.GetShapeRegion(), nullptr) << EnumName(shape);
  }
}

TEST(ShapeFrames, BorderStyles) {
  const std::pair<TOdcRegionBorderStyle, std::string> cases[] = {
      {rbNone, "....."},         {rbLowered, "b...w"},       {rbRaised, "w...b"},    {rbSingle, "#...#"},
      {rbSingleRaised, "#w.b#"}, {rbSingleLowered, "#b.w#"}, {rbRaisedpsb, "w..b#"}, {rbLoweredpsb, "b..w#"}};
  for (const auto& [style, row] : cases) {
    const auto picture = BlankPicture(5, 5);
    OdcFrameRectRgn(picture->GetCanvas(), {0, 0, 4, 4}, {clWhite, clBlue, clBlack, style});
    EXPECT_EQ(RowsOf(*picture)[2], row) << EnumName(style);
  }
  const auto picture = BlankPicture(3, 3);
  OdcFramePolygonRgn(picture->GetCanvas(), std::to_array<TPoint>({{0, 0}, {2, 0}, {2, 2}, {0, 2}}),
                     {clWhite, clBlue, clBlack, rbRaised});
  EXPECT_EQ(RowsOf(*picture), (TRows{"wwb", "b.b", "bbb"}));
}

TEST(ShapeFrames, NoseRestoresTheClipAndBubblesStayExcluded) {
  const auto picture = BlankPicture(60, 60);
  TCanvas& canvas = picture->GetCanvas();
  OdcFrameNoseRectRgn(canvas, picture->GetBounds(), 10, epLeftTop, {});
  EXPECT_EQ(RowsOf(*picture)[20][10], '.');
  EXPECT_EQ(RowsOf(*picture)[40][10], '#');
  OdcFrameThinkBubbleRgn(canvas, picture->GetBounds(), 20, 4, epLeftTop, {});
  EXPECT_FALSE(::PtVisible(canvas.GetHandle(), 20, 20));
}

TEST(Region, ShadowIsPaintedAndBelongsToTheWindow) {
  const auto form = ShowTestForm();
  TOdcRegion region(form.get());
  region.SetRegionShape(rsRect);
  region.GetBorder().SetStyle(rbNone);
  region.GetShadow().SetColor(clBlack);
  region.GetShadow().SetDepth(1);
  const auto painted = [&](TOdcShadowStyle style) {
    region.GetShadow().SetStyle(style);
    const auto picture = BlankPicture(4, 3);
    region.CreateRegion(picture->GetBounds());
    region.PaintRegionShape(picture->GetCanvas(), picture->GetBounds());
    return RowsOf(*picture);
  };
  EXPECT_EQ(painted(hssTracing), (TRows{"....", "....", ".#.#"}));
  EXPECT_EQ(painted(hssSolid), (TRows{"....", "...#", ".###"}));

  region.SetRegion();
  const TRegionHandle window = OdcCreateRectRgn({});
  ASSERT_EQ(::GetWindowRgn(form->GetHandle(), window.get()), COMPLEXREGION);
  EXPECT_TRUE(Holds(window.get(), {3, 2}));
  EXPECT_FALSE(Holds(window.get(), {3, 0}));
  region.SetRegionShape(rsStar);
  EXPECT_EQ(::GetWindowRgn(form->GetHandle(), window.get()), ERROR);
}

TEST(Region, PointsAndMaskSurviveStreamingAndAssign) {
  TOdcBorderRegion source;
  source.SetRegionShape(rsPointList);
  source.SetUserPolygonRgn(kTriangle);
  source.GetBorder().SetStyle(rbLowered);
  source.GetMask().GetRegionData(OdcCreateStarRgn({0, 0, 20, 20}).get());
  source.GetMask().SetDataSize(1'000'000);
  source.GetMask().SetBorderUpBmp(*PictureOf({"rgb"}));
  source.GetMask().SetCompressed(true);
  source.GetMask().Assign(&source.GetMask());

  TOdcBorderRegion streamed;
  Read(Written(source), streamed);
  TOdcBorderRegion assigned;
  int changes = 0;
  assigned.OnChange = [&](TObject*) { ++changes; };
  assigned.Assign(&source);
  assigned.SetRoundX(3);
  EXPECT_EQ(changes, 1);

  for (TOdcBorderRegion* copy : {&streamed, &assigned}) {
    EXPECT_TRUE(std::ranges::equal(copy->GetPoints().GetPoints(), kTriangle));
    EXPECT_EQ(copy->GetBorder().GetStyle(), rbLowered);
    EXPECT_EQ(RowsOf(copy->GetMask().GetBorderUpBmp()), TRows{"rgb"});
    copy->CreateRegion({});
    EXPECT_TRUE(::EqualRgn(copy->GetShapeRegion(), OdcCreatePolygonRgn(kTriangle).get()));
    copy->SetRegionShape(rsBitmap);
    copy->CreateRegion({});
    EXPECT_TRUE(::EqualRgn(copy->GetShapeRegion(), OdcCreateStarRgn({0, 0, 20, 20}).get()));
  }
}

TEST(Region, ReportsANewShapeFromItsPointsMaskOrUserRegion) {
  TOdcRegion region;
  int changes = 0;
  region.OnChange = [&](TObject*) { ++changes; };
  const TRegionHandle square = OdcCreateRectRgn({0, 0, 9, 9});
  region.GetPoints().AddPoint(1, 1);
  region.SetUserRgn(square.get());
  region.GetMask().GetRegionData(square.get());
  EXPECT_EQ(changes, 1);

  region.SetRegionShape(rsPointList);
  region.SetUserPolygonRgn(kTriangle);
  region.CreateRegion({});
  EXPECT_TRUE(::EqualRgn(region.GetShapeRegion(), OdcCreatePolygonRgn(kTriangle).get()));
  region.GetPoints().SetPoints({});
  region.CreateRegion({});
  EXPECT_EQ(region.GetShapeRegion(), nullptr);
  region.SetRegionShape(rsUserRegion);
  region.SetUserRgn(square.get());
  EXPECT_EQ(changes, 6);
}

TEST(RegionMask, DamagedDataIsRefused) {
  TOdcRegionMask mask;
  EXPECT_EQ(Written(mask), TBytes{0});
  mask.GetRegionData(OdcCreateRectRgn({1, 2, 3, 4}).get());
  const TBytes good = Written(mask);
  const auto record = std::ranges::search(good, mask.GetData()).begin() - good.begin();
  const auto announcedSize = std::ranges::find(good, mask.GetRegionDataSize()) - good.begin();
  for (const auto offset : {announcedSize, record, record + 8, record + 11}) {
    TBytes bad = good;
    ++bad[offset];
    EXPECT_THROW(Read(bad, mask), EReadError) << offset;
    EXPECT_EQ(Written(mask), good);
  }
}

TEST(PointList, KeepsSixteenBitsAndNotifiesOutsideBrackets) {
  TOdcPointList points;
  int changes = 0;
  points.OnChange = [&](TObject*) { ++changes; };
  points.EndUpdate(true);
  points.PutPoint(0, {1, 1});
  points.BeginUpdate();
  points.BeginUpdate();
  points.AddPoint(1, 2);
  points.AddPoint(-5, 65537);
  points.EndUpdate(true);
  EXPECT_EQ(changes, 0);
  points.EndUpdate(true);
  points.DeletePoint(0);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(points.GetPoint(0), TPoint(-5, 1));
  EXPECT_FALSE(points.GetPoint(1));
}

}  // namespace
}  // namespace tamsenvue
