#include "tests/tree/paint/PaintFixture.h"
#include "tree/Platform.h"

namespace tamsenvue {
namespace {

using TreePaint = TPaintFixture;

TEST_F(TreePaint, FiresItsEventsInOrderAndDoesNotReenter) {
  AddColumns({20, 20, 20});
  Tree->SetRootNodeCount(2);
  std::string log;
  const auto record = [&log](const char* step) { return [&log, step](auto&&...) { log += step; }; };
  Tree->OnBeforePaint = [&](TBaseTree*, TCanvas& canvas) {
    log += "<";
    Tree->PaintTree(canvas, {0, 0, 9, 9}, {}, {});
  };
  Tree->OnBeforeItemPaint = [&](TBaseTree*, TCanvas&, TTreeNode* node, const TRect&, bool& customDraw) {
    log += "[";
    customDraw = node->GetIndex() == 1;
  };
  Tree->OnBeforeItemErase = record("e");
  Tree->OnAfterItemErase = record("E");
  Tree->OnBeforeCellPaint = [&](TBaseTree*, TCanvas&, TTreeNode*, TColumnIndex column, const TRect&) {
    log += "(" + std::to_string(column);
  };
  Tree->OnAfterCellPaint = record(")");
  Tree->OnAfterItemPaint = record("]");
  Tree->OnPaintBackground = record("_");
  Tree->OnAfterPaint = record(">");

  Paint({20, 0, 60, 50});
  EXPECT_EQ(std::exchange(log, ""), "<[eE(1)(2)][_>");
  Paint({0, 0, 60, 10}, {poMainOnly});
  EXPECT_EQ(log, "<[eE(0)]>");
}

TEST_F(TreePaint, SurvivesHandlersThatThrowOrDeleteNodes) {
  AddColumns({20, 20});
  Tree->SetRootNodeCount(3);
  int finished = 0;
  Tree->OnAfterPaint = [&](auto&&...) { ++finished; };
  Tree->OnBeforeCellPaint = [](auto&&...) { throw Exception(L"failed"); };
  EXPECT_EQ(ErrorOf([&] { Paint({0, 0, 40, 60}); }), L"failed");
  EXPECT_FALSE(Tree->HasState(tsPainting));

  int cells = 0;
  Tree->OnBeforeCellPaint = [&](auto&&...) {
    ++cells;
    Tree->Clear();
  };
  Paint({0, 0, 40, 60});
  EXPECT_EQ(cells, 1);
  EXPECT_EQ(finished, 2);
}

TEST_F(TreePaint, TouchesOnlyTheRowsInView) {
  Tree->SetRootNodeCount(10000);
  Tree->SetOffsetY(-18 * 5000 - 9);
  std::vector<std::uint32_t> painted;
  Tree->OnAfterItemPaint = [&](TBaseTree*, TCanvas&, TTreeNode* node, const TRect&) {
    painted.push_back(node->GetIndex());
  };
  Tree->Repaint();
  EXPECT_EQ(painted, (std::vector<std::uint32_t>{5000, 5001, 5002, 5003, 5004, 5005, 5006}));
}

TEST_F(TreePaint, JoinsNodesWithLines) {
  Enable(toShowRoot, toShowTreeLines);
  Tree->SetDefaultNodeHeight(4);
  Tree->SetIndent(4);
  Tree->SetRootNodeCount(1);
  EXPECT_EQ(Pixels({0, 0, 6, 4}), (TPicturePixels{"......", "......", "..###.", "......"}));

  Tree->SetRootNodeCount(2);
  Tree->SetChildCount(Row(0), 2);
  Tree->FullExpand();
  const TPicturePixels expected{"..........", "..........", "..###.....", "..#.......",  // The first of two.
                                "..#...#...", "..#...#...", "..#...###.", "..#...#...",  // Its children.
                                "..#...#...", "..#...#...", "..#...###.", "..#.......",  //
                                "..#.......", "..#.......", "..###.....", ".........."};
  EXPECT_EQ(Pixels({0, 0, 10, 16}), expected);
  // A window that starts inside a row shows the same.
  EXPECT_EQ(Pixels({0, 9, 10, 16}), TPicturePixels(expected.begin() + 9, expected.end()));

  AddColumns({10});
  Columns()[0].SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(Pixels({0, 10, 10, 11}), (TPicturePixels{"..###...#."}));
}

TEST_F(TreePaint, KeepsLinePatternsInStepAcrossRowsAndWindows) {
  Enable(toShowVertGridLines, toFullVertGridLines);
  Tree->SetDefaultNodeHeight(3);
  AddColumns({10});
  Tree->SetRootNodeCount(1);
  Tree->SetLineStyle(lsDotted);
  EXPECT_EQ(Pixels({9, 0, 10, 6}), (TPicturePixels{".", "+", ".", "+", ".", "+"}));
  EXPECT_EQ(Pixels({8, 1, 10, 5}), (TPicturePixels{".+", "..", ".+", ".."}));

  static constexpr std::uint16_t kGaps[8] = {0xFF, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  Tree->OnGetLineStyle = [](TBaseTree*, const void*& bits) { bits = kGaps; };
  Tree->SetLineStyle(lsCustomStyle);
  EXPECT_EQ(Pixels({9, 0, 10, 3}), (TPicturePixels{".", ".", "+"}));
}

TEST_F(TreePaint, DrawsEachLineInTheColoursOfTheMoment) {
  Enable(toShowRoot, toShowTreeLines, toShowHorzGridLines);
  Tree->SetLineStyle(lsDotted);
  Tree->SetDefaultNodeHeight(4);
  Tree->SetIndent(4);
  AddColumns({6});
  Tree->SetRootNodeCount(1);
  const auto paint = [&] { return Pixels({0, 0, 6, 4}); };
  EXPECT_EQ(paint(), (TPicturePixels{"......", "......", "..#.#.", ".+.+.+"}));
  Tree->GetColors().SetTreeLineColor(clRed);
  Tree->GetColors().SetGridLineColor(clLime);
  EXPECT_EQ(paint(), (TPicturePixels{"......", "......", "..R.R.", ".G.G.G"}));
  Tree->SetColor(clYellow);
  EXPECT_EQ(paint(), (TPicturePixels{"YYYYYY", "YYYYYY", "YYRYRY", "YGYGYG"}));
}

TEST_F(TreePaint, ClosesBandsUnderTheLastRowOfABranch) {
  Enable(toShowRoot, toShowTreeLines);
  Tree->SetLineMode(lmBands);
  Tree->SetDefaultNodeHeight(2);
  Tree->SetIndent(3);
  Tree->SetRootNodeCount(1);
  Tree->SetChildCount(Row(0), 2);
  Tree->FullExpand();
  EXPECT_EQ(Pixels({0, 0, 8, 6}),
            (TPicturePixels{"+.......", "+.......", "+..+....", "+..++++.", "+..+....", "+++++++."}));
  EXPECT_EQ(Pixels({0, 4, 8, 6}, {}), (TPicturePixels{"........", "........"}));
}

TEST_F(TreePaint, DrawsExpandButtons) {
  Enable(toShowRoot, toShowButtons);
  Tree->GetFont().SetColor(clRed);
  Tree->SetRootNodeCount(1);
  Tree->SetChildCount(Row(0), 1);
  // (18 - 9) / 2 rounds to 4 across, and the middle of the row is at 9.
  const TRect button = TRect::FromBounds(4, 5, 9, 9);
  EXPECT_EQ(Pixels(button), (TPicturePixels{"#########", "#.......#", "#...R...#", "#...R...#", "#.RRRRR.#",
                                            "#...R...#", "#...R...#", "#.......#", "#########"}));
  Tree->FullExpand();
  Tree->SetButtonStyle(bsTriangle);
  EXPECT_EQ(Pixels(button), (TPicturePixels{".........", ".........", "#########", ".#######.", "..#####..",
                                            "...###...", "....#....", ".........", "........."}));

  Tree->SetNodeAlignment(naFromTop);
  Tree->SetVerticalAlignment(Row(0), 2);
  EXPECT_EQ(Pixels({4, 0, 13, 1}), (TPicturePixels{"#########"}));
  Tree->SetVisible(Row(1), false);
  Enable(toAutoHideButtons);
  EXPECT_EQ(Pixels({4, 0, 13, 1}), (TPicturePixels{"........."}));
}

TEST_F(TreePaint, FillsAWindowBelowTheRowsAndAWindowThatStartsInsideARow) {
  Enable(toFullRowSelect);
  Tree->SetRootNodeCount(2);
  Tree->SetSelected(Row(1), true);
  EXPECT_EQ(Pixels({0, 50, 3, 52}), (TPicturePixels{"...", "..."}));
  EXPECT_EQ(Pixels({0, 34, 3, 38}), (TPicturePixels{"BBB", "BBB", "...", "..."}));
}

TEST_F(TreePaint, DrawsGridAndColumnColorsDownToTheBottom) {
  Enable(toShowHorzGridLines, toShowVertGridLines, toFullVertGridLines);
  Tree->SetDefaultNodeHeight(2);
  AddColumns({10, 10});
  Columns()[1].SetColor(clYellow);
  Tree->SetRootNodeCount(1);
  EXPECT_EQ(Pixels({7, 0, 22, 3}), (TPicturePixels{"..+YYYYYYYYY+..", "+++++++++++++..", "..+YYYYYYYYY+.."}));
  EXPECT_EQ(Pixels({7, 1, 22, 3}, {}), (TPicturePixels{"...............", "..............."}));

  Tree->GetHeader().SetOptions({hoAutoResize});
  EXPECT_EQ(Pixels({198, 0, 200, 3}), (TPicturePixels{"YY", "++", "YY"}));
}

TEST_F(TreePaint, MarksTheSelectionAsWideAsTheOptionsSay) {
  AddColumns({16, 10});
  Tree->SetRootNodeCount(1);
  Tree->SetFocusedColumn(0);
  Tree->SetSelected(Row(0), true);
  const auto middleLine = [&] { return Pixels({0, 9, 28, 10}).front(); };
  // An empty text still has its two margins.
  EXPECT_EQ(middleLine(), "....BBBBBBBB................");
  Columns()[0].SetAlignment(taRightJustify);
  EXPECT_EQ(middleLine(), "........BBBBBBBB............");
  Enable(toGridExtensions);
  EXPECT_EQ(middleLine(), "BBBBBBBBBBBBBBBB............");
  Enable(toFullRowSelect);
  EXPECT_EQ(middleLine(), "BBBBBBBBBBBBBBBBBBBBBBBBBBBB");
  Tree->GetOptions().Set(toPopupMode, false);
  Tree->GetColors().SetUnfocusedSelectionColor(clRed);
  Tree->GetColors().SetUnfocusedSelectionBorderColor(clRed);
  ::SetFocus(Form->GetHandle());
  EXPECT_EQ(middleLine(), "RRRRRRRRRRRRRRRRRRRRRRRRRRRR");
  Enable(toHideSelection);
  EXPECT_EQ(middleLine(), "............................");
}

TEST_F(TreePaint, BlendsTheSelectionWhereTheProcessorCan) {
  Enable(toUseBlendedSelection, toFullRowSelect);
  Tree->SetRootNodeCount(1);
  Tree->SetSelected(Row(0), true);
  for (const bool mmx : {true, false}) {
    const TScopedValue flag(Platform().MMXAvailable, mmx);
    EXPECT_EQ(PixelAt(*Paint({50, 0, 60, 18}), 9, 9), mmx ? RGB(127, 127, 255) : RGB(0, 0, 255));
  }
}

TEST_F(TreePaint, DotsTheFocusedCell) {
  Tree->SetRootNodeCount(1);
  Tree->SetFocusedNode(Row(0));
  EXPECT_EQ(std::ranges::count(Pixels({0, 0, 20, 1}).front(), '#'), 4);
  Enable(toHideFocusRect);
  EXPECT_EQ(std::ranges::count(Pixels({0, 0, 20, 1}).front(), '#'), 0);
}

TEST_F(TreePaint, LetsTheOwnerEraseAndLeavesOutUnselectedRows) {
  Tree->SetDefaultNodeHeight(1);
  Tree->SetRootNodeCount(4);
  Tree->SetChildCount(Row(3), 1);
  Tree->FullExpand();
  Tree->OnBeforeItemErase = [](TBaseTree*, TCanvas&, TTreeNode* node, const TRect&, TColor& color,
                               TItemEraseAction& action) {
    color = clRed;
    action = std::array{eaColor, eaNone, eaDefault, eaDefault}[node->GetIndex()];
  };
  EXPECT_EQ(Pixels({0, 0, 1, 4}), (TPicturePixels{"R", "R", ".", "."}));
  Tree->SetSelected(Row(3), true);
  EXPECT_EQ(Pixels({0, 0, 1, 5}, {poSelectedOnly}), (TPicturePixels{" ", " ", " ", ".", "R"}));

  // Each paint starts from white, whatever the one before left.
  Tree->OnBeforeItemErase = [](TBaseTree*, TCanvas&, TTreeNode*, const TRect&, TColor&, TItemEraseAction& action) {
    action = eaNone;
  };
  EXPECT_EQ(Pixels({0, 0, 1, 2}), (TPicturePixels{".", "."}));
}

TEST_F(TreePaint, AnchorsTheBackgroundPictureToTheWindow) {
  Enable(toShowBackground);
  TBitmap& picture = Tree->GetBackground().GetBitmap();
  picture.Assign(FilledBitmap(3, 2, clLime).get());
  picture.GetCanvas().SetPixel(0, 0, clRed);
  Tree->SetDefaultNodeHeight(3);
  Tree->SetRootNodeCount(1);
  Tree->SetBackgroundOffsetX(1);
  const auto corner = [&] { return Pixels(*CaptureWindow(*Tree), {0, 0, 6, 5}); };
  const TPicturePixels tiled{"GGRGGR", "GGGGGG", "GGRGGR", "GGGGGG", "GGRGGR"};
  EXPECT_EQ(corner(), tiled);
  Tree->SetRootNodeCount(100);
  Tree->SetOffsetY(-7);
  EXPECT_EQ(corner(), tiled);

  Enable(toStaticBackground);
  Tree->SetBackgroundOffsetY(1);
  EXPECT_EQ(corner(), (TPicturePixels{"......", ".RGG..", ".GGG..", "......", "......"}));
  picture.SetTransparent(true);
  picture.SetTransparentColor(clLime);
  Tree->Invalidate();
  EXPECT_EQ(corner(), (TPicturePixels{"......", ".R....", "......", "......", "......"}));
}

TEST_F(TreePaint, TilesThePictureAnewWhenItIsReplacedOrResized) {
  Enable(toShowBackground);
  TBitmap& picture = Tree->GetBackground().GetBitmap();
  picture.Assign(FilledBitmap(2, 2, clLime).get());
  Tree->SetDefaultNodeHeight(2);
  Tree->SetRootNodeCount(1);
  const auto corner = [&] { return Pixels(*CaptureWindow(*Tree), {0, 0, 4, 2}); };
  EXPECT_EQ(corner(), (TPicturePixels{"GGGG", "GGGG"}));
  // The same bitmap object, with other pixels and then another size.
  picture.Assign(FilledBitmap(2, 2, clRed).get());
  EXPECT_EQ(corner(), (TPicturePixels{"RRRR", "RRRR"}));
  picture.SetWidth(3);
  picture.GetCanvas().SetPixel(2, 0, clYellow);
  picture.GetCanvas().SetPixel(2, 1, clYellow);
  Tree->Invalidate();
  EXPECT_EQ(corner(), (TPicturePixels{"RRYR", "RRYR"}));
}

TEST_F(TreePaint, WashesTheRubberBandOverRowsAndEmptySpace) {
  Enable(toMultiSelect);
  Tree->SetDrawSelectionMode(smBlendedRectangle);
  Tree->GetColors().SetSelectionRectangleBlendColor(clBlue);
  Tree->GetColors().SetSelectionRectangleBorderColor(clRed);
  Tree->SetRootNodeCount(1);
  MoveMouse(Tree->ClientToScreen({120, 40}));
  PressMouse();
  MoveMouse(Tree->ClientToScreen({110, 20}));
  MoveMouse(Tree->ClientToScreen({100, 10}));
  const auto window = CaptureWindow(*Tree);
  ReleaseMouse();
  for (const int y : {12, 30}) {
    EXPECT_EQ(PixelAt(*window, 100, y), ColorToRGB(clRed));
    EXPECT_EQ(PixelAt(*window, 110, y), RGB(127, 127, 255));
    EXPECT_EQ(PixelAt(*window, 120, y), ColorToRGB(clWhite));
  }
  EXPECT_EQ(PixelAt(*window, 110, 39), ColorToRGB(clRed));
}

TEST_F(TreePaint, PaintsBevelBorderAndHeaderAroundTheClientArea) {
  Tree->GetColors().SetBorderColor(clRed);
  Tree->SetBorderWidth(2);
  Tree->GetHeader().SetBackground(clLime);
  Tree->GetHeader().SetHeight(3);
  Tree->GetHeader().SetOptions({hoVisible});
  EXPECT_EQ(Tree->GetClientRect(), TRect(0, 0, 196, 93));
  EXPECT_EQ(Pixels(*CaptureWindow(*Tree), {0, 1, 4, 6}), (TPicturePixels{"RRRR", "RRGG", "RRGG", "RRGG", "RR.."}));

  Tree->SetBevelSettings({.Kind = bkTile, .BorderWidth = 2});
  const auto window = CaptureWindow(*Tree);
  EXPECT_EQ(PixelAt(*window, 0, 50), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Pixels(*window, {2, 50, 6, 51}), (TPicturePixels{"RR.."}));
}

TEST_F(TreePaint, PrintsItsClientAreaWithoutColumnColors) {
  Enable(toShowVertGridLines);
  AddColumns({10});
  Columns()[0].SetColor(clYellow);
  Tree->SetRootNodeCount(1);
  const auto print = [&] {
    const auto bitmap = FilledBitmap(20, 20, clFuchsia);
    ::SendMessageW(Tree->GetHandle(), WM_PRINTCLIENT, ToWParam(bitmap->GetCanvas().GetHandle()), PRF_CHECKVISIBLE);
    return Pixels(*bitmap, {8, 17, 11, 19});
  };
  EXPECT_EQ(print(), (TPicturePixels{".+.", "..."}));
  Tree->Hide();
  EXPECT_EQ(print(), (TPicturePixels{"   ", "   "}));
}

TEST_F(TreePaint, LeaksNoGdiObjects) {
  Tree->GetOptions().SetPaintOptions(TTreePaintOptions::All() - toAlwaysHideSelection);
  Enable(toCheckSupport);
  Tree->SetBorderStyle(bsSingle);
  Tree->GetBackground().GetBitmap().Assign(FilledBitmap(30, 30, clLime).get());
  Tree->GetHeader().SetOptions({hoVisible});
  Tree->SetDefaultText(L"Too long for its column");
  AddColumns({80, 40});
  Tree->SetRootNodeCount(2);
  Tree->SetChildCount(Row(0), 1);
  Tree->SetCheckType(Row(0), ctButton);
  Tree->SetSelected(Row(0), true);
  const auto repaint = [&] {
    ::RedrawWindow(Tree->GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  };
  repaint();
  const int before = CountGdiObjects();
  for (int i = 0; i < 20; ++i) {
    repaint();
  }
  EXPECT_EQ(CountGdiObjects(), before);
}

int framePaints = 0;
WNDPROC treeProcedure = nullptr;

// Counts the repaints that ask for pixels of the frame, not only of the client area.
LRESULT CALLBACK CountFramePaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCPAINT) {
    TRect asked;
    RECT client;
    ::GetClientRect(window, &client);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    framePaints += wParam == 1 || ::GetRgnBox(reinterpret_cast<HRGN>(wParam), &asked) == ERROR ||
                           asked.Intersection(TRect(client)) != asked
                       ? 1
                       : 0;
  }
  return ::CallWindowProcW(treeProcedure, window, message, wParam, lParam);
}

// The frame holds the header and the scroll bars. An update that changes neither leaves it as it is; one that changes
// either, or that asks for it, has it repainted once the update ends.
TEST_F(TreePaint, RepaintsTheFrameAfterAnUpdateOnlyWhenItChanged) {
  Tree->GetHeader().SetOptions({hoVisible});
  AddColumns({50, 50});
  Tree->SetRootNodeCount(2);
  const HWND window = Tree->GetHandle();
  treeProcedure = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountFramePaints)));
  const auto framePaintsOf = [&](const std::function<void()>& change) {
    ::UpdateWindow(window);
    framePaints = 0;
    {
      const auto update = UpdateScope(*Tree);
      change();
    }
    ::UpdateWindow(window);
    return framePaints;
  };
  // As a full list of the viewer takes a record.
  EXPECT_EQ(framePaintsOf([&] {
              Tree->DeleteNode(Tree->GetFirst());
              Tree->AddChild(nullptr);
            }),
            0);
  EXPECT_EQ(framePaintsOf([&] { Columns()[0].SetText(L"Time"); }), 1);
  EXPECT_EQ(framePaintsOf([&] { Tree->SetRootNodeCount(50); }), 1);
  EXPECT_EQ(framePaintsOf([&] { Tree->InvalidateFrame(); }), 1);
  ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(treeProcedure));
}

}  // namespace
}  // namespace tamsenvue
