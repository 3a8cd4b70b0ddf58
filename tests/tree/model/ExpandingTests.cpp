#include "tests/tree/model/ModelTest.h"
#include "tree/columns/Header.h"
#include "tree/paint/Animation.h"

namespace tamsenvue {
namespace {

using TreeExpanding = TModelTest;

TEST_F(TreeExpanding, AsksAndThenTells) {
  Tree.Build("a(b(c))d");
  Tree.OnCollapsed = Logger("-");
  Tree.OnExpanded = Logger("+");
  Tree.FullCollapse();
  Tree.ToggleNode(Tree.GetRootNode());
  EXPECT_EQ(TakeLog(), "-b -a");

  Tree.OnExpanding = [this](TBaseTree*, TTreeNode* node, bool& allowed) {
    Log({'?', Tree.Letter(node)});
    allowed = node != Tree['b'];
  };
  Tree.FullExpand(Tree['a']);
  EXPECT_EQ(TakeLog(), "?a +a ?b ?c");
  EXPECT_EQ(Tree.GetVisibleCount(), 3U);
}

TEST_F(TreeExpanding, AHandlerThatRaisesLeavesNoStateBehind) {
  Tree.Build("a(b)");
  Tree.OnCollapsed = Tree.OnExpanded = [](TBaseTree*, TTreeNode*) { Fail(); };
  EXPECT_EQ(ErrorOf([&] { Tree.FullCollapse(); }), L"handler");
  EXPECT_EQ(ErrorOf([&] { Tree.FullExpand(); }), L"handler");
  EXPECT_FALSE(Tree.GetTreeStates().HasAny({tsCollapsing, tsExpanding, tsUpdating}));
}

TEST_F(TreeExpanding, ChildrenThatAreFreedOnCollapseAreAskedForAgain) {
  Tree.Build("a(bc)");
  Tree.GetOptions().Set(toAutoFreeOnCollapse);
  Tree.OnInitChildren = [](TBaseTree*, TTreeNode*, std::uint32_t& count) { count = 1; };
  Tree.ToggleNode(Tree['a']);
  EXPECT_EQ(Tree.Outline(), "a");
  Tree.ToggleNode(Tree['a']);
  EXPECT_EQ(Tree.Outline(), "a(?)");
}

TEST_F(TreeExpanding, ScrollsTheChildrenIntoView) {
  Show();
  Tree.Build("abcd(ef)g(hijklmnop)q");
  Tree.FullCollapse();
  Tree.ToggleNode(Tree['d']);
  EXPECT_EQ(Tree.GetDisplayRect(Tree['f'], NoColumn, false).bottom, Tree.GetClientHeight());
  Tree.ToggleNode(Tree['g']);
  EXPECT_EQ(Tree.GetTopNode(), Tree['g']);
}

TEST_F(TreeExpanding, AnimatesOnlyWhenThereIsSomethingToSlide) {
  Show();
  Tree.Build("a(b)c(d)");
  Tree.SetAnimationDuration(5);
  Tree.OnStateChange = [this](TBaseTree*, TTreeStates enter, TTreeStates) {
    if (enter.Has(tsInAnimation)) {
      Log("slide");
    }
  };
  Tree.FullCollapse();
  Tree.ToggleNode(Tree['c']);
  EXPECT_EQ(TakeLog(), "");
  Tree.ToggleNode(Tree['a']);
  Tree.ToggleNode(Tree['a']);
  EXPECT_EQ(TakeLog(), "slide slide");
  Tree.SetAnimationDuration(0);
  EXPECT_FALSE(Tree.HasOption(toAnimatedToggle));
}

TEST_F(TreeExpanding, AnAnimationCanBeStoppedAndDoesNotNest) {
  Tree.EnterState(tsCancelHintAnimation);
  Tree.Animate(100, 20, [&](int step, int stepSize) {
    Log(std::to_string(step) + "+" + std::to_string(stepSize));
    Tree.Animate(1, 1, [](int, int) -> bool { Fail(); });
    return false;
  });
  EXPECT_EQ(TakeLog(), "0+5 0+0");
  EXPECT_FALSE(Tree.GetTreeStates().HasAny({tsInAnimation, tsCancelHintAnimation}));
}

TEST_F(TreeExpanding, TheUncoveredStripHasTheColoursOfTheColumns) {
  Tree.SetBorderStyle(bsNone);
  Show();
  TTreeColumns& columns = Tree.GetHeader().GetColumns();
  columns.Add()->SetWidth(20);
  columns.Add()->SetColor(clRed);
  Tree.Update();
  TCanvas& canvas = Tree.GetCanvas();
  canvas.GetBrush().SetColor(clBlue);
  canvas.FillRect({0, 10, 60, 15});

  TToggleAnimation(Tree, {0, 10, 60, 50}, true).ToggleCallback(0, 8);
  EXPECT_EQ(ColorToRGB(canvas.GetPixel(10, 12)), ColorToRGB(clWindow));
  EXPECT_EQ(canvas.GetPixel(30, 12), clRed);
  EXPECT_EQ(canvas.GetPixel(10, 21), clBlue);
}

TEST_F(TreeExpanding, VariableHeightsAreMeasuredOnce) {
  Tree.Build("ab");
  Tree.OnMeasureItem = [this](TBaseTree*, TCanvas&, TTreeNode* node, int& height) {
    Log({Tree.Letter(node)});
    height += 10;
  };
  EXPECT_EQ(Tree.GetNodeHeight(Tree['a']), 18);
  Tree.GetOptions().Set(toVariableNodeHeight);
  EXPECT_EQ(Tree.GetNodeHeight(Tree['a']), 28);
  EXPECT_EQ(Tree.GetNodeHeight(Tree['a']), 28);
  EXPECT_EQ(Tree.GetNodeHeight(Tree.GetRootNode()), 0);
  EXPECT_EQ(TakeLog(), "a");

  Tree.SetDefaultNodeHeight(30);
  Tree.AddChild(nullptr);
  EXPECT_EQ(Tree.GetContentHeight(), 28 + 18 + 30);
  Tree.SetDefaultNodeHeight(0);
  EXPECT_EQ(Tree.GetDefaultNodeHeight(), 18);
}

}  // namespace
}  // namespace tamsenvue
