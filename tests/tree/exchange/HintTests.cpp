#include "tests/tree/paint/PaintFixture.h"
#include "tree/DrawTree.h"
#include "tree/Platform.h"
#include "tree/exchange/TreeHintWindow.h"

namespace tamsenvue {
namespace {

class TreeHints : public TPaintFixture {
 protected:
  void SetUp() override {
    TPaintFixture::SetUp();
    Tree->SetShowHint(true);
    Tree->SetHint(L"short|long");
    Tree->SetHintAnimation(hatNone);
    Tree->SetDefaultText(L"Some text");
    AddColumns({120, 30});
    Tree->SetRootNodeCount(2);
  }

  // Whether the tree has a hint for a point that the mouse has just come to.
  bool Ask(TPoint point, TBaseTree* tree = nullptr) {
    tree = tree != nullptr ? tree : Tree;
    tree->Perform(CM_MOUSELEAVE);
    Info = {.HintControl = tree, .HintWindowClass = &THintWindow::Class(), .HintMaxWidth = 500, .CursorPos = point};
    return tree->Perform(CM_HINTSHOW, 0, ToLParam(&Info)) == 0;
  }

  TRect Measure() { return Window->CalcHintRect(Info.HintMaxWidth, Info.HintStr, Info.HintData); }
  void Show(int top = 50) { Window->ActivateHint(Measure().Moved(Tree->ClientToScreen({20, top})), Info.HintStr); }
  const TTreeHintData& Data() const { return *static_cast<TTreeHintData*>(Info.HintData); }

  THintInfo Info;
  TOwned<TTreeHintWindow> Window = MakeOwned<TTreeHintWindow>(nullptr);
};

TEST_F(TreeHints, EachModeHasItsPlaces) {
  constexpr TPoint kFittingText(10, 5);
  constexpr TPoint kCutText(130, 5);
  constexpr TPoint kBelow(10, 80);
  const std::pair<TTreeHintMode, std::array<bool, 3>> cases[] = {{hmDefault, {true, true, true}},
                                                                 {hmHint, {true, true, false}},
                                                                 {hmHintAndDefault, {true, true, true}},
                                                                 {hmTooltip, {false, true, false}}};
  for (const auto& [mode, expected] : cases) {
    Tree->SetHintMode(mode);
    EXPECT_EQ((std::array{Ask(kFittingText), Ask(kCutText), Ask(kBelow)}), expected) << EnumName(mode);
    EXPECT_EQ(Tree->HasState(tsHint), expected.back());
  }
  Tree->SetHintMode(hmDefault);
  Ask(kBelow);
  EXPECT_EQ(Info.HintStr, L"short");
  EXPECT_EQ(Info.HintWindowClass, &THintWindow::Class());
  Tree->SetShowHint(false);
  EXPECT_FALSE(Ask(kBelow));
}

TEST_F(TreeHints, ATooltipLiesOnItsTextAndIsOfferedOnce) {
  Tree->SetHintMode(hmTooltip);
  ASSERT_TRUE(Ask({130, 23}));
  const TRect text = Tree->GetDisplayRect(Row(1), 1, true, true);
  EXPECT_EQ(Info.CursorRect, text);
  EXPECT_EQ(Info.HintPos, Tree->ClientToScreen(text.TopLeft()));
  EXPECT_EQ(Measure().Size(), TSize(text.Width() + 2 + 5, 18 + 2 + 5));
  {
    const TScopedValue noMMX(Platform().MMXAvailable, false);
    EXPECT_EQ(Measure().Size(), TSize(text.Width() + 2, 18 + 2));
  }
  EXPECT_NE(Tree->Perform(CM_HINTSHOW, 0, ToLParam(&Info)), 0);
  int pause = 500;
  Tree->Perform(CM_HINTSHOWPAUSE, 0, ToLParam(&pause));
  EXPECT_EQ(pause, 0);

  Tree->SetMultiline(Row(0), true);
  ASSERT_TRUE(Ask({10, 5}));
  EXPECT_EQ(Measure(), TRect());
  Tree->SetDefaultText(L"Some text that needs well over one line of this column");
  EXPECT_GT(Measure().Height(), 25);
}

TEST_F(TreeHints, AColumnsHintDoesNotStickToTheNodes) {
  Tree->SetHintMode(hmHint);
  Tree->GetHeader().SetOptions({hoVisible, hoShowHint});
  Columns()[1].SetHint(L"Column");
  EXPECT_FALSE(Ask({10, -5}));
  ASSERT_TRUE(Ask({130, -5}));
  EXPECT_EQ(Data().DefaultHint, L"Column");
  EXPECT_EQ(Info.CursorRect, TRect(120, -17, 150, 0));

  int asked = 0;
  Tree->OnGetHint = [&](TBaseTree*, TTreeNode*, TColumnIndex, TTreeTooltipLineBreakStyle&, WideString& text) {
    text = ++asked == 1 ? L"Node" : L"";
  };
  ASSERT_TRUE(Ask({10, 5}));
  EXPECT_FALSE(Measure().IsEmpty());
  EXPECT_TRUE(Measure().IsEmpty());
}

TEST_F(TreeHints, EndsUpAsABoxWithAShadowWhateverTheAnimation) {
  Tree->SetHintMode(hmHint);
  Tree->SetAnimationDuration(20);
  Tree->SetDefaultText(L"");
  // The hint copies what is on the screen.
  CaptureWindow(*Tree);
  for (const THintAnimationType animation : {hatNone, hatFade, hatSlide}) {
    Tree->SetHintAnimation(animation);
    ASSERT_TRUE(Ask({10, 5}));
    Show(30 * Ord(animation));
    const auto shown = CaptureWindow(*Window);
    const TPoint corner = shown->GetBounds().BottomRight();
    EXPECT_EQ(PixelAt(*shown, 0, 0), ColorToRGB(clBlack)) << EnumName(animation);
    EXPECT_EQ(PixelAt(*shown, 1, 1), ColorToRGB(clInfoBk));
    EXPECT_EQ(PixelAt(*shown, 1, corner.y - 1), ColorToRGB(clWhite));
    EXPECT_EQ(PixelAt(*shown, corner.x - 1, corner.y - 1), RGB(250, 250, 250));
    EXPECT_EQ(PixelAt(*shown, corner.x - 5, corner.y - 5), RGB(152, 152, 152));
    EXPECT_FALSE(Tree->HasState(tsInAnimation));
    ::ShowWindow(Window->GetHandle(), SW_HIDE);
  }
}

TEST_F(TreeHints, OutlivesItsNodeAndItsTree) {
  Tree->SetHintMode(hmHint);
  Tree->SetHintAnimation(hatSlide);
  ASSERT_TRUE(Ask({10, 5}));
  const TRect bounds = Measure();
  Tree->DeleteNode(Row(0));
  Window->ActivateHint(bounds, L" ");
  EXPECT_FALSE(::IsWindowVisible(Window->GetHandle()));

  // The animation handles this message, and would otherwise last a minute.
  Tree->SetAnimationDuration(60000);
  ASSERT_TRUE(Ask({10, 5}));
  ::PostMessageW(Tree->GetHandle(), CM_RELEASE, 0, 0);
  Show();
  EXPECT_EQ(Form->GetControlCount(), 0);
  EXPECT_EQ(PixelAt(*CaptureWindow(*Window), 1, 1), ColorToRGB(clInfoBk));
  MSG key{.hwnd = Form->GetHandle(), .message = WM_KEYDOWN};
  MSG click{.hwnd = Form->GetHandle(), .message = WM_LBUTTONDOWN};
  EXPECT_FALSE(Window->IsHintMsg(key));
  EXPECT_TRUE(Window->IsHintMsg(click));
}

TEST_F(TreeHints, GoWhenANodeIsDeleted) {
  Tree->SetHintMode(hmHint);
  ASSERT_TRUE(Ask({10, 5}));
  ASSERT_TRUE(Tree->HasState(tsHint));
  Tree->DeleteNode(Row(1));
  EXPECT_FALSE(Tree->HasState(tsHint));
}

TEST_F(TreeHints, TheApplicationShowsThemUnderTheMouse) {
  Tree->SetHintMode(hmTooltip);
  const auto showing = [] { return ::IsWindowVisible(::FindWindowW(L"TTreeHintWindow", nullptr)) != FALSE; };
  MoveMouse(Tree->ClientToScreen({130, 5}));
  EXPECT_TRUE(PumpUntil(showing));
  // The tooltip lies on the text, which can still be clicked.
  ClickMouse(Tree->ClientToScreen({130, 5}));
  EXPECT_TRUE(PumpUntil([&] { return Tree->GetFocusedNode() == Row(0) && !showing(); }));
  MoveMouse(Tree->ClientToScreen({130, 23}));
  EXPECT_TRUE(PumpUntil(showing));
  MoveMouse(Tree->ClientToScreen({10, 80}));
  EXPECT_TRUE(PumpUntil([&] { return !showing(); }));
}

TEST_F(TreeHints, TheHeaderShowsEachColumnsHintUnderTheMouse) {
  Tree->SetHintMode(hmHint);
  Tree->GetHeader().SetOptions({hoVisible, hoShowHint});
  Columns()[0].SetHint(L"First");
  Columns()[1].SetHint(L"Second");
  const auto hintLeft = [] {
    const HWND window = ::FindWindowW(L"TTreeHintWindow", nullptr);
    TRect bounds;
    return ::IsWindowVisible(window) != FALSE && ::GetWindowRect(window, &bounds) != FALSE ? bounds.left : LONG_MIN;
  };
  // The header is the tree's border, so the mouse moves over it are not the client's.
  for (const int x : {60, 130}) {
    MoveMouse(Tree->ClientToScreen({x, -5}));
    EXPECT_TRUE(PumpUntil([&] { return hintLeft() == Tree->ClientToScreen({x, 0}).x; })) << x;
  }
  MoveMouse(Tree->ClientToScreen({10, 80}));
  EXPECT_TRUE(PumpUntil([&] { return hintLeft() == LONG_MIN; }));
}

TEST_F(TreeHints, ADrawTreesOwnerPaintsCellsAndHints) {
  auto* tree = AddControl<TDrawTree>(*Form, {200, 0, 400, 100});
  tree->SetShowHint(true);
  tree->SetHintMode(hmHint);
  tree->SetHintAnimation(hatNone);
  tree->SetRootNodeCount(1);
  EXPECT_EQ(tree->GetDisplayRect(tree->GetFirst(), NoColumn, true).Width(), 8);
  EXPECT_FALSE(Ask({25, 5}, tree));

  const auto fill = [](TCanvas& canvas, const TRect& area) {
    canvas.GetBrush().SetColor(clRed);
    canvas.FillRect(area);
  };
  tree->OnGetNodeWidth = [](TBaseTree*, TCanvas&, TTreeNode*, TColumnIndex, int& width) { width += 30; };
  tree->OnDrawNode = [&](TBaseTree*, const TTreePaintInfo& cell) { fill(*cell.Canvas, cell.ContentRect); };
  tree->OnDrawHint = [&](TBaseTree*, TCanvas& canvas, TTreeNode*, const TRect& area, auto) { fill(canvas, area); };
  tree->Invalidate();
  EXPECT_EQ(tree->GetDisplayRect(tree->GetFirst(), NoColumn, true).Width(), 38);
  EXPECT_EQ(PixelAt(*CaptureWindow(*tree), 100, 10), ColorToRGB(clRed));
  // The second is smaller than the shadow.
  for (const TRect size : {TRect(0, 0, 40, 20), TRect(0, 0, 3, 2)}) {
    tree->OnGetHintSize = [&](TBaseTree*, TTreeNode*, TColumnIndex, TRect& bounds) { bounds = size; };
    ASSERT_TRUE(Ask({25, 5}, tree));
    Show();
    const auto shown = CaptureWindow(*Window);
    EXPECT_EQ(shown->GetBounds(), size);
    EXPECT_EQ(PixelAt(*shown, 0, 0), ColorToRGB(clRed));
  }
}

}  // namespace
}  // namespace tamsenvue
