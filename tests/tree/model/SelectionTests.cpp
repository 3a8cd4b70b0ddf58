#include "tests/tree/model/ModelTest.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

class TreeSelection : public TModelTest {
 protected:
  TreeSelection() {
    Tree.Build("a(bc)de(f)g");
    Tree.GetOptions().Set(toMultiSelect);
    Tree.OnChange = Logger("");
  }

  void Select(std::string_view letters) {
    for (const char letter : letters) {
      Tree.SetSelected(Tree[letter], true);
    }
    TakeLog();
  }

  std::string Click(char letter, TShiftState shift) {
    Tree.HandleClickSelection(nullptr, Tree[letter], shift, false);
    return Tree.Selection();
  }
};

TEST_F(TreeSelection, IsReadInTreeOrder) {
  Select("gcaf");
  EXPECT_EQ(Tree.GetFirstSelected(), Tree['a']);
  EXPECT_EQ(Tree.GetNextSelected(Tree['c']), Tree['f']);
  EXPECT_EQ(Tree.Letters(Tree.GetSortedSelection(true)), "afg");
}

TEST_F(TreeSelection, WithoutMultiSelectANewNodeReplacesTheOld) {
  Select("ab");
  Tree.GetOptions().Set(toMultiSelect, false);
  EXPECT_EQ(Tree.Selection(), "");
  Select("d");
  Tree.SetSelected(Tree['g'], true);
  Tree.SelectAll(false);
  EXPECT_EQ(Tree.Selection(), "g");
  EXPECT_EQ(TakeLog(), "- g");
}

TEST_F(TreeSelection, ConstraintsAndDisabledNodesAreRespected) {
  Tree.GetOptions().Set(toLevelSelectConstraint);
  Select("bdf");
  EXPECT_EQ(Tree.Selection(), "bf");
  Tree.GetOptions().Set(toSiblingSelectConstraint);
  Select("bfc");
  EXPECT_EQ(Tree.Selection(), "bc");

  Tree.ClearSelection();
  Tree.SetDisabled(Tree['d'], true);
  TakeLog();
  Tree.SetSelected(Tree['d'], true);
  EXPECT_EQ(Tree.Selection() + TakeLog(), "");
}

TEST_F(TreeSelection, ClicksExtendFromTheAnchor) {
  EXPECT_EQ(Click('d', {}), "d");
  EXPECT_EQ(Click('f', {ssShift}), "def");
  EXPECT_EQ(Click('c', {ssShift}), "cd");
  EXPECT_EQ(Click('g', {ssCtrl}), "cdg");
  EXPECT_EQ(Click('f', {ssCtrl, ssShift}), "cdfg");
  EXPECT_EQ(Click('d', {ssCtrl}), "cfg");
  EXPECT_EQ(TakeLog(), "d - - g - d");
}

TEST_F(TreeSelection, TogglingMovesTheFreeEndOfARange) {
  Select("d");
  Tree.ToggleSelection(Tree['d'], Tree['f']);
  EXPECT_EQ(Tree.Selection(), "def");
  Tree.ToggleSelection(Tree['f'], Tree['b']);
  EXPECT_EQ(Tree.Selection(), "bcd");
  TakeLog();
  Tree.ToggleSelection(Tree['b'], Tree['c']);
  Tree.UnselectNodes(Tree['g'], Tree['d']);
  EXPECT_EQ(Tree.Selection(), "c");
  EXPECT_EQ(TakeLog(), "");

  Tree.ClearSelection();
  Tree.ToggleSelection(nullptr, Tree['b']);
  EXPECT_EQ(Tree.Selection(), "ab") << "without an anchor the start stands in";
}

TEST_F(TreeSelection, ARangeWhoseEndHasNoRowStopsThere) {
  Tree.SetExpanded(Tree['e'], false);
  Tree.SelectNodes(Tree['c'], Tree['f'], false);
  EXPECT_EQ(Tree.Selection(), "cde");
  Tree.SelectNodes(Tree['g'], Tree['f'], false);
  EXPECT_EQ(Tree.Selection(), "g");
}

TEST_F(TreeSelection, SelectsAndInvertsAllAsOneChange) {
  Tree.SetVisible(Tree['a'], false);
  Select("d");
  Tree.InvertSelection(true);
  EXPECT_EQ(Tree.Selection(), "efg");
  Tree.SelectAll(false);
  EXPECT_EQ(Tree.Selection(), "abcdefg");
  Tree.InvertSelection(false);
  EXPECT_EQ(Tree.Selection(), "");
  EXPECT_EQ(TakeLog(), "- - -");
}

TEST_F(TreeSelection, DeletesWhatIsSelectedAndStillThere) {
  Select("abfg");
  Tree.OnFreeNode = [this](TBaseTree*, TTreeNode* node) {
    Tree.DeleteNode(Tree.Letter(node) == 'g' ? Tree['e'] : nullptr);
  };
  Tree.DeleteSelectedNodes();
  EXPECT_EQ(Tree.Outline(), "d");

  Select("d");
  const auto update = UpdateScope(Tree);
  Tree.DeleteNode(Tree['d']);
  Tree.AddChild(nullptr);
  Tree.DeleteSelectedNodes();
  EXPECT_EQ(Tree.Outline(), "?") << "the new node has the old one's memory, but is not selected";
}

TEST_F(TreeSelection, ClearingRepaintsOnlyTheSelectedRows) {
  Show();
  Select("cd");
  Tree.Update();
  Tree.ClearSelection();
  TRect invalid;
  ::GetUpdateRect(Tree.GetHandle(), &invalid, FALSE);
  EXPECT_EQ(invalid.top, 2 * 18);
  EXPECT_EQ(invalid.bottom, 4 * 18);

  Select("a");
  Tree.SetBottomSpace(1000);
  Tree.SetOffsetY(-500);
  Tree.ClearSelection();
  EXPECT_EQ(Tree.Selection(), "");
}

TEST_F(TreeSelection, TheFocusAsksTellsAndGoesWithItsNode) {
  Tree.GetHeader().GetColumns().Add();
  Tree.GetHeader().GetColumns().Add();
  Tree.OnFocusChanging = [this](TBaseTree*, TTreeNode*, TTreeNode* node, TColumnIndex, TColumnIndex, bool& allowed) {
    allowed = node != Tree['g'];
  };
  Tree.OnFocusChanged = [this](TBaseTree*, TTreeNode* node, TColumnIndex column) {
    Log(Tree.Letter(node) + std::to_string(column));
  };
  Tree.SetFocusedNode(Tree['d']);
  Tree.SetFocusedNodeAndColumn(Tree['g'], 1);
  EXPECT_EQ(Tree.GetFocusedColumn(), 0);
  Tree.SetFocusedColumn(1);
  Tree.SetFocusedNodeAndColumn(Tree['b'], 0);
  EXPECT_EQ(Tree.GetRangeAnchor(), Tree['b']);
  Tree.DeleteNode(Tree['a']);
  EXPECT_EQ(TakeLog(), "d0 d1 b0 -0");
  EXPECT_EQ(Tree.GetRangeAnchor(), nullptr);
}

TEST_F(TreeSelection, AutoExpandFollowsTheFocus) {
  Tree.FullCollapse();
  Tree.GetOptions().Set(toAutoExpand);
  Tree.SetFocusedNode(Tree['a']);
  EXPECT_TRUE(Tree.GetExpanded(Tree['a']));
  Tree.SetFocusedNode(Tree['e']);
  EXPECT_FALSE(Tree.GetExpanded(Tree['a']));
}

}  // namespace
}  // namespace tamsenvue
