#include <bit>

#include "framework/graphics/ImageList.h"
#include "tests/tree/input/InputFixture.h"

namespace tamsenvue {
namespace {

class HitTest : public TInputTest {
 protected:
  THitInfo HitAt(TPoint point) const {
    THitInfo hit;
    Tree->GetHitTestInfoAt(point.x, point.y, true, hit);
    return hit;
  }

  // Each zone of the row, from the left, with the x at which it starts.
  std::string Zones(int row, int width) const {
    std::string zones;
    std::string_view previous;
    for (int x = 0; x < width; ++x) {
      const THitPositions parts = HitAt(At(row, x)).HitPositions - hiOnItem;
      const std::string_view name =
          parts.IsEmpty() ? "hiOnItem" : EnumName(static_cast<THitPosition>(std::countr_zero(parts.ToBits())));
      if (std::exchange(previous, name) != name) {
        zones += Format("%s%d:%s", zones.empty() ? "" : " ", x, name.substr(2));
      }
    }
    return zones;
  }
};

TEST_F(HitTest, ZonesOfACellWithEveryImage) {
  AddRows("a[b[c]]");
  AddColumns({200});
  Enable(toCheckSupport);
  Tree->SetImages(Create<TImageList>(Form.get()));
  Tree->SetStateImages(Create<TImageList>(Form.get()));
  Tree->OnGetImageIndex = [](TBaseTree*, TTreeNode*, TTreeImageKind, TColumnIndex, bool&, int& index) { index = 0; };
  Tree->SetCheckType(Node("b"), ctCheckBox);
  EXPECT_EQ(Zones(1, 200),
            "0:OnItem 18:OnItemButton 36:OnItemCheckbox 58:OnStateIcon 76:OnNormalIcon 94:OnItemLabel 134:OnItemRight");

  Column(0).SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(Zones(1, 200),
            "0:OnItemLeft 66:OnItemLabel 107:OnNormalIcon 125:OnStateIcon 143:OnItemCheckbox 164:OnItemButton "
            "183:OnItem");
}

TEST_F(HitTest, TextZonesFollowTheAlignment) {
  AddRows("a");
  AddColumns({122});
  const std::tuple<TAlignment, TBiDiMode, int, const char*> cases[] = {
      {taLeftJustify, bdLeftToRight, 40, "0:OnItem 22:OnItemLabel 62:OnItemRight"},
      {taCenter, bdLeftToRight, 40, "0:OnItem 22:OnItemLeft 52:OnItemLabel 92:OnItemRight"},
      {taRightJustify, bdLeftToRight, 40, "0:OnItem 22:OnItemLeft 82:OnItemLabel"},
      {taCenter, bdLeftToRight, 101, "0:OnItem 22:OnItemLabel"},
      {taRightJustify, bdRightToLeft, 40, "0:OnItemLabel 41:OnItemRight 101:OnItem"},
      {taCenter, bdRightToLeft, 40, "0:OnItemLeft 30:OnItemLabel 70:OnItemRight 101:OnItem"},
  };
  for (const auto& [alignment, bidiMode, textWidth, zones] : cases) {
    Column(0).SetAlignment(alignment);
    Column(0).SetBiDiMode(bidiMode);
    Tree->TextWidth = textWidth;
    EXPECT_EQ(Zones(0, 122), zones);
  }
}

TEST_F(HitTest, HiddenCheckBoxIsNotHit) {
  AddRows("a");
  Tree->SetCheckType(Node("a"), ctCheckBox);
  EXPECT_EQ(Zones(0, 100), "0:OnItem 22:OnItemLabel 62:OnItemRight");
}

TEST_F(HitTest, PointsOffTheCells) {
  AddRows("a b");
  AddColumns({100});
  const std::tuple<TPoint, THitPositions, const char*, TColumnIndex> cases[] = {
      {{-1, 5}, {hiToLeft}, "-", NoColumn},         {{301, -1}, {hiToRight, hiAbove}, "-", NoColumn},
      {{5, 109}, {hiBelow}, "-", NoColumn},         {{5, 36}, {hiNowhere}, "-", NoColumn},
      {{100, 35}, {hiNowhere}, "b", InvalidColumn},
  };
  for (const auto& [point, positions, node, column] : cases) {
    const THitInfo hit = HitAt(point);
    EXPECT_EQ(hit.HitPositions, positions) << point.x << "," << point.y;
    EXPECT_EQ(NameOf(hit.HitNode), node);
    EXPECT_EQ(hit.HitColumn, column);
  }
  EXPECT_EQ(NameOf(Tree->GetNodeAt(0, -50)), "a");
}

TEST_F(HitTest, ScrollingMovesAllButFixedColumns) {
  Tree->SetRootNodeCount(50);
  AddColumns({50, 100, 400});
  Column(0).SetOptions(Column(0).GetOptions() + coFixed);
  Tree->SetOffsetXY({-80, -40});
  EXPECT_EQ(HitAt({49, 0}).HitColumn, 0);
  EXPECT_EQ(HitAt({69, 0}).HitColumn, 1);
  EXPECT_EQ(HitAt({70, 0}).HitColumn, 2);
  int top = 0;
  EXPECT_EQ(NameOf(Tree->GetNodeAt(0, 13, true, top)), "2");
  EXPECT_EQ(top, -4);
  EXPECT_EQ(NameOf(Tree->GetNodeAt(0, 14, true, top)), "3");
}

TEST_F(HitTest, SpanningAndReportMode) {
  AddRows("a");
  AddColumns({50, 50, 50});
  Tree->TextWidth = 60;
  Enable(toReportMode);
  EXPECT_EQ(HitAt(At(0, 70)).HitPositions, THitPositions{hiOnItem});

  Enable(toAutoSpanColumns);
  Tree->OnGetText = [](TBaseTree*, TTreeNode*, TColumnIndex column, TStringTreeTextType, WideString& text) {
    text = column == 0 ? L"long" : L"";
  };
  EXPECT_EQ(HitAt(At(0, 120)).HitColumn, 0);
  EXPECT_EQ(Zones(0, 150), "0:OnItem 22:OnItemLabel 82:OnItemRight");
}

}  // namespace
}  // namespace tamsenvue
