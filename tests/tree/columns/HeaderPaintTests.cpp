#include "tests/tree/columns/HeaderFixture.h"

namespace tamsenvue {
namespace {

class HeaderPaint : public THeaderTest {
 protected:
  std::unique_ptr<TBitmap> Paint(int hOffset = 0) const {
    auto bitmap = FilledBitmap(300, kHeaderHeight, clFuchsia);
    Columns().PaintHeader(bitmap->GetCanvas().GetHandle(), Header().GetHeaderRect(), hOffset);
    return bitmap;
  }

  // Around the pixels of the first column that differ between two paintings.
  static TRect Difference(const TBitmap& a, const TBitmap& b) {
    TRect bounds;
    for (int y = 0; y < kHeaderHeight; ++y) {
      for (int x = 0; x < 50; ++x) {
        if (const TRect pixel(x, y, x + 1, y + 1); PixelAt(a, x, y) != PixelAt(b, x, y)) {
          ::UnionRect(&bounds, &bounds, &pixel);
        }
      }
    }
    return bounds;
  }
};

TEST_F(HeaderPaint, FlatButtonsAndBackground) {
  Header().SetStyle(hsFlatButtons);
  Header().SetBackground(clRed);
  Columns().GetMarks().DownIndex = 1;
  const auto bitmap = Paint();
  const std::pair<int, TColor> pixels[] = {{0, clBtnHighlight}, {25, clBtnFace},      {49, clBtnShadow},
                                           {50, clBtnShadow},   {99, clBtnHighlight}, {150, clRed}};
  for (const auto& [x, color] : pixels) {
    EXPECT_EQ(PixelAt(*bitmap, x, 10), ColorToRGB(color)) << x;
  }
  Turn({hoAutoResize});
  Tree->SetBevelSettings({.Kind = bkTile, .Edges = {}});
  EXPECT_EQ(PixelAt(*Paint(), 299, 10), ColorToRGB(clBtnFace)) << "the bevel stands in for the last edge";
}

TEST_F(HeaderPaint, AnEnormousColumnLooksLikeAWideOne) {
  Tree->GetOptions().Set(toThemeAware, true);
  Column(0).SetWidth(10'000);
  const auto wide = Paint();
  Column(0).SetMaxWidth(100'000'000);
  Column(0).SetWidth(100'000'000);
  EXPECT_TRUE(Difference(*wide, *Paint()).IsEmpty());
}

TEST_F(HeaderPaint, XPStyleLines) {
  Header().SetStyle(hsXPStyle);
  Columns().GetMarks().DownIndex = 1;
  const auto bitmap = Paint();
  EXPECT_EQ(PixelMap(*bitmap, {47, 14, 54, 20},
                     {{'.', TColor{0xDBEAEB}},
                      {'|', TColor{0xB2C5C7}},
                      {'w', clWhite},
                      {'1', TColor{0xCFDEE0}},
                      {'2', TColor{0xC3D2D5}},
                      {'3', TColor{0xB8C7CB}},
                      {'#', TColor{0x97A5A5}},
                      {'a', TColor{0xB8C2C1}},
                      {'b', TColor{0xC9D1D0}},
                      {'d', TColor{0xD8DFDE}}}),
            (std::vector<std::string>{".|w#abd", "...#abd", "...#abd", "111#abd", "222#abd", "333####"}));
}

TEST_F(HeaderPaint, ContentIsShortenedAndMovesWhenPressed) {
  const auto blank = Paint();
  Column(0).SetText(L"A caption that is far too long");
  const TRect caption = Difference(*blank, *Paint());
  EXPECT_GE(caption.left, 6);
  EXPECT_GT(caption.Width(), 20);
  EXPECT_LE(caption.right, 44);

  Columns().GetMarks().DownIndex = 0;
  const auto pressed = Paint();
  Column(0).SetText(L"");
  EXPECT_EQ(Difference(*Paint(), *pressed), caption.Moved({1, 1}));
}

TEST_F(HeaderPaint, SortGlyphWinsOverTheImage) {
  auto* images = Create<TImageList>(Form.get());
  images->Add(*FilledBitmap(16, 16, clRed), nullptr);
  Header().SetImages(images);
  Turn({hoShowImages, hoShowSortGlyphs});
  Column(0).SetImageIndex(0);
  Header().SetSortColumn(0);
  const auto ascending = Paint();
  EXPECT_EQ(PixelAt(*ascending, 6, 2), ColorToRGB(clRed));
  Header().SetSortDirection(sdDescending);
  const TRect glyph = Difference(*ascending, *Paint());
  EXPECT_EQ(glyph.Intersection({26, 2, 42, 18}), glyph);
  EXPECT_FALSE(glyph.IsEmpty());
  Column(0).SetWidth(40);
  EXPECT_NE(PixelAt(*Paint(), 6, 2), ColorToRGB(clRed));
}

// Gaps at the limits of int, as a form or a program may set them. A margin wider than the column pushes all the content
// out of it; none of them may overflow, through the header's own painting or the tree's WM_PRINT.
TEST_F(HeaderPaint, ExtremeGapsPaint) {
  const auto bare = Paint();
  Turn({hoShowSortGlyphs});
  Header().SetSortColumn(0);
  Column(0).SetText(L"Time");
  const std::pair<int, int> gaps[] = {{INT_MAX, 4}, {INT_MAX, INT_MAX}, {INT_MAX, INT_MIN}, {4, INT_MAX}, {4, INT_MIN}};
  for (const auto& [margin, spacing] : gaps) {
    for (const TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
      for (const TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
        SCOPED_TRACE(Format("%d %d %s %s", margin, spacing, EnumName(alignment), EnumName(mode)));
        Column(0).SetMargin(margin);
        Column(0).SetSpacing(spacing);
        Column(0).SetAlignment(alignment);
        Column(0).SetBiDiMode(mode);
        const auto painted = Paint();
        if (margin == INT_MAX) {
          EXPECT_TRUE(Difference(*bare, *painted).IsEmpty());
        }
        const auto printed = FilledBitmap(300, 100, clFuchsia);
        Tree->Perform(WM_PRINT, ToWParam(printed->GetCanvas().GetHandle()), PRF_NONCLIENT);
      }
    }
  }
}

TEST_F(HeaderPaint, OwnerDrawnColumnsScrollBehindFixedOnes) {
  static constexpr TColor kColors[] = {clRed, clLime, clBlue};
  Turn({hoOwnerDraw});
  Switch(0, coFixed);
  Column(0).SetStyle(vsOwnerDraw);
  Column(1).SetStyle(vsOwnerDraw);
  Tree->OnHeaderDraw = [this](TTreeHeader*, TCanvas& canvas, TTreeColumn* column, const TRect& bounds, bool, bool,
                              TTreeDropMarkMode mark) {
    Note(Format("%d:%s", bounds.left, EnumName(mark)));
    canvas.GetBrush().SetColor(kColors[column->GetIndex()]);
    canvas.FillRect(bounds.Inflated(100, 0));
  };
  Columns().GetMarks() = {.DragIndex = 0, .DropTarget = 1, .DropBefore = true};
  EXPECT_EQ(PixelMap(*Paint(-47), {48, 5, 55, 6}, {{'r', clRed}, {'g', clLime}})[0], "rrggg??");
  EXPECT_EQ(TakeLog(), "0:dmmNone 3:dmmLeft");

  Tree->OnHeaderDrawQueryElements = [](TTreeHeader*, THeaderPaintInfo& info, THeaderPaintElements& elements) {
    if (info.Column == nullptr || info.Column->GetIndex() == 2) {
      elements = {hpeBackground, hpeText};
    }
  };
  Tree->OnAdvancedHeaderDraw = [this](TTreeHeader*, THeaderPaintInfo& info, THeaderPaintElements elements) {
    Note(Format("%s@%d", elements.Has(hpeText) ? "text" : "back", info.PaintRectangle.left));
  };
  Paint();
  EXPECT_EQ(TakeLog(), "back@0 back@100 text@102");
}

TEST_F(HeaderPaint, LeaksNoGdiObjects) {
  Column(0).SetText(L"Time");
  Turn({hoHotTrack});
  Columns().GetMarks() = {.HoverIndex = 0, .DownIndex = 1};
  const auto paintAllStyles = [this] {
    for (const TTreeHeaderStyle style : {hsThickButtons, hsFlatButtons, hsPlates, hsXPStyle}) {
      Header().SetStyle(style);
      Paint();
    }
  };
  paintAllStyles();
  const int before = CountGdiObjects();
  paintAllStyles();
  EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
}  // namespace tamsenvue
