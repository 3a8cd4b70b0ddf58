#include "tests/tree/model/ModelTest.h"

namespace tamsenvue {
namespace {

// b, f and j are hidden, and h is collapsed: the rows are a, c, d, e and h.
class TreeWalking : public TModelTest {
 protected:
  TreeWalking() {
    Tree.Build("a(bc(d)e)f(g)h(i)j");
    for (const char hidden : {'b', 'f', 'j'}) {
      Tree.SetVisible(Tree[hidden], false);
    }
    Tree.SetExpanded(Tree['h'], false);
  }

  template <class Step>
  std::string Walk(TTreeNode* node, Step step) {
    std::string letters;
    for (; node != nullptr; node = (Tree.*step)(node)) {
      letters += Tree.Letter(node);
    }
    return letters;
  }

  std::string Iterate(TTreeNode* node, TTreeNodeStates filter, bool childrenOnly) {
    std::string letters;
    const auto visit = [&](TBaseTree*, TTreeNode* visited, void*, bool&) { letters += Tree.Letter(visited); };
    Tree.IterateSubtree(node, visit, nullptr, filter, false, childrenOnly);
    return letters;
  }
};

TEST_F(TreeWalking, WalksBothWays) {
  EXPECT_EQ(Walk(Tree.GetFirst(), &TBaseTree::GetNext), "abcdefghij");
  EXPECT_EQ(Walk(Tree.GetLast(), &TBaseTree::GetPrevious), "jihgfedcba");
  EXPECT_EQ(Walk(Tree.GetFirstVisible(), &TBaseTree::GetNextVisible), "acdeh");
  EXPECT_EQ(Walk(Tree.GetLastVisible(), &TBaseTree::GetPreviousVisible), "hedca");
  EXPECT_EQ(Walk(Tree.GetFirstVisibleChild(Tree['a']), &TBaseTree::GetNextVisibleSibling), "ce");
  EXPECT_EQ(Walk(Tree.GetLastChild(nullptr), &TBaseTree::GetPreviousSibling), "jhfa");
  EXPECT_EQ(Tree.GetLastVisibleChild(Tree['h']), nullptr);
  EXPECT_THROW(Tree.GetNext(Tree.GetRootNode()), EAssertionFailed);
  EXPECT_THROW(Tree.GetNextVisibleSibling(nullptr), EAssertionFailed);
}

TEST_F(TreeWalking, FromANodeWithoutARowTheWalkRestartsBelowItsVisibleParent) {
  EXPECT_EQ(Tree.GetVisibleParent(Tree['g']), Tree.GetRootNode());
  EXPECT_EQ(Tree.GetNextVisible(Tree['i']), Tree['a']);
  EXPECT_EQ(Tree.GetPreviousVisible(Tree['i']), Tree['h']);
  Tree.SetExpanded(Tree['c'], false);
  EXPECT_EQ(Tree.GetVisibleParent(Tree['d']), Tree['a']);
  EXPECT_EQ(Tree.GetNextVisible(Tree['d']), Tree['c']);
}

TEST_F(TreeWalking, NoInitWalksLeaveNodesBlank) {
  Tree.Build("a");
  Tree.InsertNode(nullptr, amAddChildFirst);
  Tree.AddChild(nullptr);
  EXPECT_EQ(Walk(Tree.GetFirstVisibleNoInit(), &TBaseTree::GetNextVisibleNoInit), "?a?");
  EXPECT_EQ(Walk(Tree.GetLastNoInit(), &TBaseTree::GetPreviousNoInit), "?a?");
  EXPECT_EQ(Walk(Tree.GetFirstInitialized(), &TBaseTree::GetNextInitialized), "a");
  EXPECT_EQ(Walk(Tree.GetLastInitialized(), &TBaseTree::GetPreviousInitialized), "a");
}

TEST_F(TreeWalking, KnowsThePlaceOfANode) {
  EXPECT_EQ(Tree.GetNodeLevel(Tree['d']), 2);
  EXPECT_EQ(Tree.CountLevelDifference(Tree['d'], Tree['h']), -2);
  EXPECT_EQ(Tree.AbsoluteIndex(Tree['i']), 8U);
  EXPECT_EQ(Tree.CompareNodePositions(Tree['d'], Tree['a']), 1);
  EXPECT_EQ(Tree.CompareNodePositions(Tree['d'], Tree['j']), -3);
  EXPECT_TRUE(Tree.HasAsParent(Tree['d'], Tree.GetRootNode()));
  EXPECT_FALSE(Tree.HasAsParent(Tree['d'], Tree['d']));
  EXPECT_FALSE(Tree.HasAsParent(Tree['d'], nullptr));
  EXPECT_TRUE(Tree.IsFirstVisibleChild(Tree['a'], Tree['c']));
  EXPECT_TRUE(Tree.IsLastVisibleChild(Tree.GetRootNode(), Tree['h']));
  EXPECT_FALSE(Tree.IsLastVisibleChild(Tree['a'], Tree['c']));
  EXPECT_EQ(Tree.CountVisibleChildren(Tree['a']), 3U);
}

TEST_F(TreeWalking, OpensThePathToANode) {
  Tree.SetExpanded(Tree['f'], false);
  Tree.SetVisiblePath(Tree['g'], true);
  EXPECT_TRUE(Tree.GetExpanded(Tree['f']));
  EXPECT_FALSE(Tree.GetVisiblePath(Tree['g']));
  Tree.SetFullyVisible(Tree['g'], true);
  EXPECT_TRUE(Tree.GetFullyVisible(Tree['g']));
}

TEST_F(TreeWalking, IteratesASubtree) {
  EXPECT_EQ(Iterate(nullptr, {vsExpanded, vsVisible}, false), "ac");
  EXPECT_EQ(Iterate(Tree['c'], {}, false), "cd");
  EXPECT_EQ(Iterate(Tree['a'], {}, true), "bcde");
  EXPECT_EQ(Iterate(Tree['e'], {}, true), "");
  const auto stopAtData = [](TBaseTree*, TTreeNode* node, void* data, bool& abort) { abort = node == data; };
  EXPECT_EQ(Tree.IterateSubtree(nullptr, stopAtData, Tree['g']), Tree['g']);

  const auto remove = [](TBaseTree* tree, TTreeNode* node, void*, bool&) { tree->DeleteNode(node); };
  EXPECT_THROW(Tree.IterateSubtree(nullptr, remove), EAssertionFailed);
  EXPECT_FALSE(Tree.HasState(tsIterating));
}

}  // namespace
}  // namespace tamsenvue
