#include "tests/tree/paint/PaintFixture.h"

namespace tamsenvue {
namespace {

class TreeScroll : public TPaintFixture {
 protected:
  // The range, the page and the position.
  std::array<int, 3> Bar(int bar) {
    SCROLLINFO info{.cbSize = sizeof(SCROLLINFO), .fMask = SIF_ALL};
    ::GetScrollInfo(Tree->GetHandle(), bar, &info);
    return {info.nMax, static_cast<int>(info.nPage), info.nPos};
  }

  bool Shows(LONG barStyle) { return (::GetWindowLongW(Tree->GetHandle(), GWL_STYLE) & barStyle) != 0; }
};

TEST_F(TreeScroll, ShowsBarsOnlyForWhatDoesNotFit) {
  Tree->SetRootNodeCount(5);
  Tree->SetOffsetXY({50, -100});
  EXPECT_EQ(Tree->GetOffsetXY(), TPoint());
  EXPECT_FALSE(Shows(WS_VSCROLL | WS_HSCROLL));

  AddColumns({150, 150});
  Tree->SetRootNodeCount(50);
  Tree->SetBottomSpace(30);
  TPoint scrolled;
  Tree->OnScroll = [&](TBaseTree*, int dx, int dy) { scrolled = scrolled + TPoint(dx, dy); };
  Tree->SetOffsetXY({-9999, -9999});
  const TSize client = Tree->GetClientRect().Size();
  EXPECT_EQ(Tree->GetOffsetXY(), TPoint(client.cx - 300, client.cy - 930));
  EXPECT_EQ(scrolled, Tree->GetOffsetXY());
  EXPECT_EQ(Bar(SB_HORZ), (std::array<int, 3>{300, client.cx + 1, 300 - client.cx}));
  EXPECT_EQ(Bar(SB_VERT), (std::array<int, 3>{930, client.cy + 1, 930 - client.cy}));

  Tree->SetRootNodeCount(1);
  EXPECT_EQ(Tree->GetOffsetY(), 0);
  EXPECT_FALSE(Shows(WS_VSCROLL));
  Tree->GetScrollBarOptions().SetAlwaysVisible(true);
  EXPECT_TRUE(Shows(WS_VSCROLL));
  Tree->GetScrollBarOptions().SetScrollBars(ssNone);
  EXPECT_FALSE(Shows(WS_VSCROLL | WS_HSCROLL));
  Tree->SetOffsetX(-25);
  EXPECT_EQ(Tree->GetEffectiveOffsetX(), 25);
  EXPECT_THROW(Tree->GetScrollBarOptions().SetScrollBarStyle(sbmFlat), EAssertionFailed);
}

TEST_F(TreeScroll, AClearedTreeStartsAtItsTopLeftCorner) {
  AddColumns({600, 150});
  Tree->SetRootNodeCount(50);
  Tree->SetOffsetXY({-100, -200});
  ASSERT_EQ(Tree->GetOffsetXY(), TPoint(-100, -200));
  Tree->Clear();
  EXPECT_EQ(Tree->GetOffsetXY(), TPoint());
}

TEST_F(TreeScroll, ObeysScrollBarCommands) {
  AddColumns({1000});
  Tree->SetRootNodeCount(10000);
  Tree->GetScrollBarOptions().SetHorizontalIncrement(7);
  const TSize page = Tree->GetClientRect().Size();
  const TPoint end(1000 - page.cx, 180000 - page.cy);
  const std::pair<int, TPoint> steps[] = {{SB_LINEDOWN, {7, 20}},
                                          {SB_PAGEDOWN, {7 + page.cx, 20 + page.cy}},
                                          {SB_LINEUP, {page.cx, page.cy}},
                                          {SB_BOTTOM, end},
                                          {SB_THUMBPOSITION, end},
                                          {SB_ENDSCROLL, end},
                                          {SB_PAGEUP, end - TPoint(page.cx, page.cy)},
                                          {SB_TOP, {}}};
  for (const auto& [code, position] : steps) {
    Tree->Perform(WM_HSCROLL, code);
    Tree->Perform(WM_VSCROLL, code);
    EXPECT_EQ(-Tree->GetOffsetXY(), position) << code;
    EXPECT_EQ(Tree->HasState(tsThumbTracking), code == SB_THUMBPOSITION);
  }
}

TEST_F(TreeScroll, ReachesRowsAddedInTheSameUpdateAndTracksTheMouseOnce) {
  Enable(toHotTrack, toFullRowSelect);
  Tree->SetRootNodeCount(10);
  MoveMouse(Tree->ClientToScreen({10, 95}));
  int hotChanges = 0;
  Tree->OnHotChange = [&](auto&&...) { ++hotChanges; };
  Tree->BeginUpdate();
  for (int i = 0; i < 20; ++i) {
    Tree->AddChild(nullptr);
    Tree->Perform(WM_VSCROLL, SB_BOTTOM);
  }
  EXPECT_EQ(hotChanges, 0);
  Tree->EndUpdate();
  EXPECT_EQ(Tree->GetOffsetY(), 100 - 30 * 18);
  EXPECT_EQ(hotChanges, 1);
  EXPECT_EQ(Tree->GetHotNode(), Tree->GetLast());
}

TEST_F(TreeScroll, TakesItsWidthFromTheRowsInView) {
  Enable(toShowRoot);
  Tree->OnGetText = [](TBaseTree*, TTreeNode* node, TColumnIndex, TStringTreeTextType, WideString& text) {
    text = node->GetIndex() == 40 ? WideString(100, L'W') : L"";
  };
  Tree->SetRootNodeCount(80);
  EXPECT_EQ(Tree->GetRangeX(), 18 + 2 * 4 + 4);
  EXPECT_TRUE(Tree->ScrollIntoView(Row(40), false));
  EXPECT_TRUE(Shows(WS_HSCROLL));
  EXPECT_LE(Tree->GetDisplayRect(Row(40), NoColumn, false).bottom, Tree->GetClientHeight());

  Tree->SetBottomSpace(1000);
  Tree->SetOffsetY(-99999);
  EXPECT_EQ(Tree->GetTopNode(), nullptr);
  EXPECT_FALSE(Shows(WS_HSCROLL));
}

TEST_F(TreeScroll, BringsNodesIntoView) {
  Tree->GetOptions().Set(toAutoScrollOnExpand, false);
  Tree->SetRootNodeCount(50);
  TTreeNode* child = Tree->AddChild(Row(20));
  Tree->SetExpanded(Row(20), false);
  const auto bounds = [&](TTreeNode* node) { return Tree->GetDisplayRect(node, NoColumn, false); };
  EXPECT_TRUE(Tree->ScrollIntoView(child, false));
  EXPECT_EQ(bounds(child).bottom, 100);
  EXPECT_FALSE(Tree->ScrollIntoView(Row(19), false));
  EXPECT_TRUE(Tree->ScrollIntoView(Row(19), true));
  EXPECT_EQ(bounds(Row(19)).bottom, 50);
  EXPECT_TRUE(Tree->ScrollIntoView(Row(5), false));
  EXPECT_EQ(Tree->GetTopNode(), Row(5));
  Tree->SetTopNode(child);
  EXPECT_EQ(bounds(child).top, 0);

  Tree->SetVisible(child, false);
  EXPECT_FALSE(Tree->ScrollIntoView(child, true));
  EXPECT_FALSE(Tree->ScrollIntoView(nullptr, true));
}

TEST_F(TreeScroll, KeepsFixedColumnsInPlaceAndBringsCellsBesideThem) {
  Enable(toExtendedFocus, toGridExtensions, toDisableAutoscrollOnFocus);
  AddColumns({40, 200, 100, 300});
  Columns()[0].SetColor(clYellow);
  Columns()[2].SetColor(clLime);
  Tree->SetRootNodeCount(1);
  Tree->SetFocusedColumn(2);
  EXPECT_TRUE(Tree->ScrollIntoView(Row(0), false, true));
  EXPECT_EQ(Tree->GetEffectiveOffsetX(), (240 + 339) / 2 - 100);

  AddOption(0, coFixed);
  Tree->Update();
  EXPECT_TRUE(Tree->ScrollIntoView(Row(0), false, true));
  EXPECT_EQ(Tree->GetEffectiveOffsetX(), 200);
  EXPECT_EQ(Pixels(*CaptureWindow(*Tree), {38, 17, 42, 19}), (TPicturePixels{"YYGG", "YYGG"}));
  Tree->SetFocusedColumn(0);
  EXPECT_FALSE(Tree->ScrollIntoView(Row(0), false, true));
  EXPECT_EQ(Tree->GetEffectiveOffsetX(), 200);
}

TEST_F(TreeScroll, MovesChildWindowsOverABackgroundPicture) {
  Enable(toShowBackground);
  Tree->GetBackground().GetBitmap().SetSize(4, 4);
  Tree->SetRootNodeCount(50);
  const auto* child = AddControl<TCustomControl>(*Tree, {10, 50, 20, 60});
  Tree->SetOffsetY(-30);
  EXPECT_EQ(child->GetTop(), 20);
}

using TreeRectangles = TPaintFixture;

TEST_F(TreeRectangles, PlaceRowsCellsAndText) {
  Enable(toShowRoot, toCheckSupport);
  AddColumns({100, 60, 10, 200});
  Tree->SetRootNodeCount(20);
  TTreeNode* node = Tree->AddChild(Row(0));
  Tree->SetCheckType(node, ctCheckBox);
  Tree->SetExpanded(Row(0), false);
  EXPECT_EQ(Tree->GetDisplayRect(node, 0, false), TRect());
  Tree->SetExpanded(Row(0), true);
  Tree->SetOffsetXY({-5, -3});
  const auto span = [&](TColumnIndex column, bool textOnly, bool unclipped = false) {
    const TRect bounds = Tree->GetDisplayRect(node, column, textOnly, unclipped);
    EXPECT_EQ(TPoint(bounds.top, bounds.bottom), TPoint(15, 33));
    return TPoint(bounds.left + 5, bounds.right + 5);
  };
  EXPECT_EQ(span(NoColumn, false), TPoint(0, 370));
  EXPECT_EQ(span(1, false), TPoint(100, 159));
  // The margin, two levels and the check image come before the text, which is just its own margins.
  EXPECT_EQ(span(0, true), TPoint(58, 66));
  EXPECT_EQ(span(1, true), TPoint(104, 112));
  Columns()[1].SetAlignment(taCenter);
  EXPECT_EQ(span(1, true), TPoint(127, 135));
  Columns()[0].SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(span(0, true), TPoint(33, 41));
  EXPECT_EQ(span(2, true), TPoint(164, 169));
  EXPECT_EQ(span(2, true, true), TPoint(164, 172));

  EXPECT_THROW(Tree->GetDisplayRect(nullptr, 0, false), EAssertionFailed);
  EXPECT_THROW(Tree->GetDisplayRect(Tree->GetRootNode(), 0, false), EAssertionFailed);
}

TEST_F(TreeRectangles, InvalidateJustWhatIsAsked) {
  Tree->GetScrollBarOptions().SetScrollBars(ssNone);
  AddColumns({50, 50});
  Tree->SetRootNodeCount(20);
  Tree->SetChildCount(Row(1), 2);
  Tree->FullExpand();
  TakeUpdateRect();

  Tree->InvalidateNode(Row(1));
  EXPECT_EQ(TakeUpdateRect(), TRect(0, 18, 200, 36));
  Tree->InvalidateChildren(Row(1), true);
  EXPECT_EQ(TakeUpdateRect(), TRect(0, 18, 200, 72));
  Tree->InvalidateColumn(1);
  EXPECT_EQ(TakeUpdateRect(), TRect(50, 0, 100, 100));
  Tree->InvalidateToBottom(Row(2));
  EXPECT_EQ(TakeUpdateRect(), TRect(0, 36, 200, 100));
  Tree->InvalidateToBottom(Row(10));
  Tree->InvalidateColumn(7);
  EXPECT_EQ(TakeUpdateRect(), TRect());

  std::vector<TTreeNode*> painted;
  Tree->OnAfterItemPaint = [&](TBaseTree*, TCanvas&, TTreeNode* node, const TRect&) { painted.push_back(node); };
  Tree->RepaintNode(Row(2));
  EXPECT_EQ(painted, std::vector{Row(2)});
}

// The model asks for these repaints; the rows are 18 pixels high and the client area is 200 x 100.
TEST_F(TreeRectangles, RepaintWhatTheModelChanged) {
  Tree->GetScrollBarOptions().SetScrollBars(ssNone);
  Tree->SetRootNodeCount(4);
  Tree->SetChildCount(Row(2), 1);
  Tree->SetCheckType(Row(1), ctCheckBox);
  TakeUpdateRect();
  const TRect secondRow(0, 18, 200, 36);
  const auto expectRepaint = [&](const TRect& area, const std::function<void()>& change) {
    change();
    EXPECT_EQ(TakeUpdateRect(), area);
  };
  expectRepaint(secondRow, [&] { Tree->SetCheckState(Row(1), csCheckedNormal); });
  expectRepaint(secondRow, [&] { Tree->SetSelected(Row(1), true); });
  expectRepaint(secondRow, [&] { Tree->SetMultiline(Row(1), true); });
  expectRepaint(secondRow, [&] { Tree->SetText(Row(1), 0, L"new"); });
  expectRepaint(secondRow, [&] { Tree->SetFocusedNode(Row(1)); });
  expectRepaint(TRect(0, 18, 200, 54), [&] { Tree->SetFocusedNode(Row(2)); });
  expectRepaint(secondRow, [&] { Tree->SetDisabled(Row(1), true); });
  expectRepaint(TRect(0, 36, 200, 100), [&] { Tree->SetExpanded(Row(2), true); });
  expectRepaint(TRect(0, 36, 200, 100), [&] { Tree->SetNodeHeight(Row(2), 30); });
  Tree->SetSelected(Row(3), true);
  TakeUpdateRect();
  // A deleted selected child repaints from its parent down, a deleted top-level node all rows.
  expectRepaint(TRect(0, 36, 200, 100), [&] { Tree->DeleteNode(Row(3)); });
  expectRepaint(TRect(0, 0, 200, 100), [&] { Tree->DeleteNode(Row(0)); });
  // Inside a bracket nothing is asked for until its end, which repaints everything.
  Tree->BeginUpdate();
  expectRepaint(TRect(), [&] { Tree->SetDisabled(Row(0), false); });
  expectRepaint(TRect(0, 0, 200, 100), [&] { Tree->EndUpdate(); });
}

}  // namespace
}  // namespace tamsenvue
