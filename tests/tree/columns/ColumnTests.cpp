#include "tests/tree/columns/HeaderFixture.h"
#include "tree/columns/ButtonLayout.h"

namespace tamsenvue {
namespace {

using TreeColumns = THeaderTest;

TEST_F(TreeColumns, WidthStaysWithinItsLimits) {
  Tree->OnColumnResize = [this](TTreeHeader*, TColumnIndex index) { Note(std::to_string(Column(index).GetWidth())); };
  TTreeColumn& column = Column(1);
  column.SetWidth(5);
  column.SetWidth(0);
  column.SetMinWidth(30);
  column.SetMaxWidth(20);
  column.SetMinWidth(99);
  EXPECT_EQ(column.GetMinWidth(), 30);
  column.SetMaxWidth(80);
  Columns().AnimatedResize(1, 500);
  column.RestoreLastWidth();
  EXPECT_EQ(TakeLog(), "10 30 80 30");
}

TEST_F(TreeColumns, GapsStayWithinWhatALayoutCanUse) {
  const std::tuple<int, int, int, int> cases[] = {
      {-1, -5, 4, -5}, {INT_MAX, INT_MAX, kMaxHeaderGap, kMaxHeaderGap}, {INT_MIN, INT_MIN, 4, -kMaxHeaderGap}};
  for (const auto& [margin, spacing, keptMargin, keptSpacing] : cases) {
    Column(0).SetMargin(margin);
    Column(0).SetSpacing(spacing);
    EXPECT_EQ(std::pair(Column(0).GetMargin(), Column(0).GetSpacing()), std::pair(keptMargin, keptSpacing));
  }
}

TEST_F(TreeColumns, OrderHidingAndSearching) {
  Column(2).SetPosition(0);
  Switch(0, coVisible, false);
  EXPECT_EQ(Layout(), "2@0 0@50 1@50");
  EXPECT_EQ(Columns().TotalWidth(), 100);
  EXPECT_EQ(Columns().GetNextVisibleColumn(2), 1);
  EXPECT_EQ(Columns().GetPreviousColumn(1), 0);
  EXPECT_EQ(Columns().GetPreviousColumn(2), InvalidColumn);
  EXPECT_EQ(Columns().GetNextColumn(1), InvalidColumn);
  for (const auto& [x, index] : {std::pair(-1, InvalidColumn), {49, 2}, {50, 1}, {100, InvalidColumn}}) {
    EXPECT_EQ(Columns().ColumnFromPosition(TPoint(x, 0)), index) << x;
  }
}

TEST_F(TreeColumns, MovedColumnTakesItsNeighboursFixing) {
  Switch(0, coFixed);
  Column(2).SetPosition(0);
  EXPECT_EQ(Columns().GetVisibleFixedWidth(), 100);
  Column(0).SetPosition(99);
  EXPECT_EQ(Layout(), "2@0 1@50 0@100");
  EXPECT_FALSE(Column(0).GetOptions().Has(coFixed));
}

TEST_F(TreeColumns, StoredIndexesFollowADeletion) {
  Enable(toExtendedFocus);
  Column(2).SetPosition(0);
  Header().SetMainColumn(7);
  Header().SetSortColumn(1);
  Tree->SetFocusedColumn(2);
  const auto indexes = [this] {
    return std::vector{Header().GetMainColumn(), Header().GetSortColumn(), Header().GetAutoSizeIndex(),
                       Tree->GetFocusedColumn()};
  };
  Columns().Delete(0);
  EXPECT_EQ(Layout(), "1@0 0@50");
  EXPECT_EQ(indexes(), (std::vector{1, 0, NoColumn, 1}));
  Columns().Delete(1);
  EXPECT_EQ(indexes(), (std::vector{0, 0, NoColumn, 0}));
  Columns().Delete(0);
  EXPECT_EQ(indexes(), std::vector(4, NoColumn));
}

TEST_F(TreeColumns, OrderStaysWholeInsideABracket) {
  Columns().ReorderColumns(true);
  {
    const auto update = UpdateScope(Columns());
    Columns().Clear();
    AddColumns({10, 20, 30, 40});
    Columns().Delete(3);
    Column(0).SetPosition(2);
    Column(1).SetPosition(2);
  }
  EXPECT_EQ(Layout(), "2@0 0@30 1@40");
  EXPECT_EQ(Header().GetMainColumn(), 0);
}

TEST_F(TreeColumns, ColourAndReadingOrderFollowTheTreeUntilSet) {
  Column(1).SetColor(clRed);
  Column(1).SetBiDiMode(bdRightToLeftNoAlign);
  Tree->SetColor(clBlue);
  Tree->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(Column(0).GetColor(), clBlue);
  EXPECT_EQ(Column(0).GetBiDiMode(), bdRightToLeft);
  EXPECT_EQ(Column(1).GetColor(), clRed);
  EXPECT_EQ(Column(1).GetBiDiMode(), bdRightToLeftNoAlign);
  Switch(1, coParentColor);
  EXPECT_EQ(Column(1).GetColor(), clBlue);
}

TEST_F(TreeColumns, AutoSizeColumnTakesTheRest) {
  Header().SetAutoSizeIndex(7);
  Turn({hoAutoResize});
  EXPECT_EQ(Column(2).GetWidth(), 200);
  Tree->SetWidth(250);
  EXPECT_EQ(Column(2).GetWidth(), 150);
  Column(0).SetWidth(400);
  EXPECT_EQ(Column(2).GetWidth(), 10);
}

// However wide and however many the columns, the limits stay within what can be drawn, the positions stop where the
// columns' reach ends, and nothing that is summed from them overflows: scrolling, spanning, hit tests, painting.
TEST_F(TreeColumns, ExtremeWidthsStayWithinReach) {
  Enable(toAutoSpanColumns);
  Tree->AddChild(nullptr);
  constexpr int kColumns = 20;
  while (Columns().GetCount() < kColumns) {
    Columns().Add();
  }
  for (TColumnIndex index = 0; index < kColumns; ++index) {
    Column(index).SetMaxWidth(INT_MAX);
    Column(index).SetMinWidth(INT_MAX);
  }
  Switch(0, coFixed);
  EXPECT_EQ(std::tuple(Column(3).GetWidth(), Column(3).GetMinWidth(), Column(3).GetMaxWidth()),
            std::tuple(kMaxColumnWidth, kMaxColumnWidth, kMaxColumnWidth));
  EXPECT_EQ(Columns().TotalWidth(), kMaxColumnsWidth);
  EXPECT_EQ(Column(kColumns - 1).GetLeft(), kMaxColumnsWidth);
  EXPECT_EQ(Columns().ColumnFromPosition(TPoint(INT_MAX, 0)), InvalidColumn);
  Turn({hoAutoResize});
  Tree->SetOffsetX(INT_MIN);
  for (const int x : {0, kMaxColumnWidth, INT_MAX}) {
    THitInfo hit;
    Tree->GetHitTestInfoAt(x, 1, true, hit);
  }
  Tree->Repaint();
  EXPECT_EQ(Column(kColumns - 1).GetWidth(), kMaxColumnWidth);
}

TEST_F(TreeColumns, SpringColumnsShareAChangeAndKeepTheFractions) {
  Turn({hoAutoSpring});
  Switch(0, coAutoSpring);
  Switch(2, coAutoSpring);
  Header().UpdateSpringColumns();
  for (const auto& [width, layout] :
       {std::pair(303, "0@0 1@51 2@101"), {304, "0@0 1@52 2@102"}, {284, "0@0 1@42 2@92"}}) {
    Tree->SetWidth(width);
    EXPECT_EQ(Layout(), layout);
  }
}

TEST_F(TreeColumns, ResizeHasMultiLineRowsMeasuredAgain) {
  Tree->SetRootNodeCount(100);
  TTreeNode* last = Tree->GetLast();
  Tree->SetMultiline(last, true);
  Enable(toVariableNodeHeight);
  Tree->OnMeasureItem = [this](TBaseTree*, TCanvas&, TTreeNode*, int& height) { height = Column(0).GetWidth(); };
  EXPECT_EQ(Tree->GetNodeHeight(last), 50);
  Column(0).SetWidth(30);
  EXPECT_EQ(Tree->GetNodeHeight(last), 30);
}

TEST_F(TreeColumns, HeaderLiesInsideFrameAndBevel) {
  Tree->SetBorderStyle(bsSingle);
  Tree->SetBevelSettings({.Kind = bkTile, .Edges = {beLeft, beTop, beRight}, .BorderWidth = 1});
  Header().RecalculateHeader();
  EXPECT_EQ(Header().GetHeaderRect(), TRect(5, 5, 295, 25));
  EXPECT_TRUE(Header().InHeader({0, -kHeaderHeight}));
  EXPECT_FALSE(Header().InHeader({0, 0}));
}

TEST_F(TreeColumns, SortColumnSortsAndDisplayNameFallsBack) {
  AddRows("a b");
  Enable(toAutoSort);
  Tree->OnCompareNodes = [this](TBaseTree*, TTreeNode* a, TTreeNode* b, TColumnIndex, int& result) {
    result = NameOf(a).compare(NameOf(b));
  };
  Header().SetSortColumn(9);
  Header().SetSortDirection(sdDescending);
  EXPECT_EQ(Header().GetSortColumn(), 2);
  EXPECT_EQ(NameOf(Tree->GetFirst()), "b");
  Column(2).SetText(L"라인");
  EXPECT_EQ(Column(2).GetDisplayName(), L"Column 2");
}

TEST(HeaderButtonLayout, PlacesTextImageAndSortGlyph) {
  const struct {
    TAlignment Alignment;
    TTreeHeaderColumnLayout Layout;
    bool RightToLeft;
    int Width;
    THeaderButtonLayout Expected;
  } cases[] = {
      {taLeftJustify, blGlyphLeft, false, 120, {{24, 15, 54, 25}, {4, 12}, {58, 12}}},
      {taLeftJustify, blGlyphRight, false, 120, {{4, 15, 34, 25}, {38, 12}, {58, 12}}},
      {taLeftJustify, blGlyphTop, false, 120, {{4, 25, 34, 35}, {52, 5}, {72, 12}}},
      {taRightJustify, blGlyphLeft, false, 120, {{66, 15, 96, 25}, {46, 12}, {100, 12}}},
      {taRightJustify, blGlyphBottom, false, 120, {{66, 5, 96, 15}, {52, 19}, {100, 12}}},
      {taRightJustify, blGlyphLeft, true, 120, {{44, 15, 74, 25}, {24, 12}, {4, 12}}},
      {taLeftJustify, blGlyphRight, true, 120, {{66, 15, 96, 25}, {100, 12}, {46, 12}}},
      {taCenter, blGlyphLeft, false, 120, {{55, 15, 85, 25}, {35, 12}, {89, 12}}},
      {taCenter, blGlyphTop, true, 120, {{37, 25, 67, 35}, {52, 5}, {17, 12}}},
      {taLeftJustify, blGlyphLeft, false, 60, {{24, 15, 36, 25}, {4, 12}, {40, 12}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    const THeaderButtonLayout layout = LayOutHeaderButton(
        {TSize(30, 10), TSize(16, 16), TSize(16, 16), test.Alignment, test.Layout, test.RightToLeft, 4, 4},
        TRect(0, 0, test.Width, 40));
    EXPECT_EQ(layout.TextBounds, test.Expected.TextBounds);
    EXPECT_EQ(layout.GlyphPos, test.Expected.GlyphPos);
    EXPECT_EQ(layout.SortGlyphPos, test.Expected.SortGlyphPos);
  }
  EXPECT_EQ(LayOutHeaderButton({.SortGlyph = TSize(16, 16)}, TRect(0, 0, 120, 40)).SortGlyphPos, TPoint(52, 12));
}

// Whatever the gaps and wherever the button, nothing overflows, and unless a gap is negative the caption ends inside
// the button.
TEST(HeaderButtonLayout, ExtremeGapsAndPlaces) {
  const TRect clients[] = {{0, 0, 120, 40}, {INT_MAX - 120, 0, INT_MAX, 40}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}};
  for (const TRect& client : clients) {
    for (const int margin : {0, INT_MAX, INT_MIN}) {
      for (const int spacing : {0, INT_MAX, INT_MIN}) {
        for (const TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
          for (const TTreeHeaderColumnLayout side : {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom}) {
            for (const bool rightToLeft : {false, true}) {
              const THeaderButtonLayout layout = LayOutHeaderButton(
                  {TSize(30, 10), TSize(16, 16), TSize(16, 16), alignment, side, rightToLeft, margin, spacing}, client);
              if (margin >= 0 && spacing >= 0) {
                EXPECT_LE(layout.TextBounds.right, client.right);
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tamsenvue
