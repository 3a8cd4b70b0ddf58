#include <cstring>

#include "framework/streaming/Stream.h"
#include "tests/tree/model/ModelTest.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

using TreeStructure = TModelTest;

TEST_F(TreeStructure, InsertsAtEachPlace) {
  const struct {
    char At;
    TTreeNodeAttachMode Mode;
    const char* Outline;
  } cases[] = {
      {'-', amInsertBefore, "?a(bc)d"}, {'-', amInsertAfter, "a(bc)d?"},    {'c', amInsertBefore, "a(b?c)d"},
      {'a', amInsertAfter, "a(bc)?d"},  {'d', amAddChildLast, "a(bc)d(?)"}, {'a', amAddChildFirst, "a(?bc)d"},
      {'a', amNoWhere, "a(bc)d"},
  };
  for (const auto& c : cases) {
    Tree.Build("a(bc)d");
    Tree.InsertNode(Tree[c.At], c.Mode);
    EXPECT_EQ(Tree.Outline(), c.Outline);
    EXPECT_TRUE(IsConsistent(Tree)) << c.Outline;
  }
}

TEST_F(TreeStructure, EachChangeIsReportedWithItsNodeAndReason) {
  Tree.Build("a(bc)d");
  LogStructureChanges();
  Tree.AddChild(nullptr);
  Tree.InsertNode(Tree['d'], amInsertBefore);
  EXPECT_EQ(TakeLog(), "crChildAdded:- crNodeAdded:?");
  Tree.SetChildCount(Tree['a'], 1);
  EXPECT_EQ(TakeLog(), "crChildDeleted:a crChildAdded:a");

  Tree.BeginUpdate();
  Tree.DeleteNode(Tree['a']);
  Tree.EndUpdate();
  EXPECT_EQ(TakeLog(), "crAccumulated:-") << "the last change was to the children of a node that is gone";
}

TEST_F(TreeStructure, FreesChildrenFirstAndTellsOnlyOfNodesTheOwnerKnows) {
  Tree.Build("a(bc)d");
  Tree.SetChildCount(Tree['a'], 3);
  Tree.OnFreeNode = [this](TBaseTree*, TTreeNode* node) { Log(Tree.Letter(node) + std::to_string(node->GetIndex())); };
  Tree.DeleteNode(Tree['d']);
  Tree.Clear();
  EXPECT_EQ(TakeLog(), "d1 c1 b0 a0");
}

TEST_F(TreeStructure, AParentThatLosesItsLastChildBecomesALeaf) {
  Tree.Build("a(b)");
  Tree.DeleteNode(Tree['b']);
  EXPECT_EQ(Tree['a']->States, (TTreeNodeStates{vsInitialized, vsVisible, vsAllChildrenHidden}));
  EXPECT_EQ(Tree.GetVisibleCount(), 1U);
}

TEST_F(TreeStructure, AHandlerThatRaisesWhileChildrenAreDeletedLeavesTheRest) {
  Tree.Build("a(b(x)c(y)d)e");
  Tree.OnFreeNode = [this](TBaseTree*, TTreeNode* node) { Tree.Letter(node) == 'y' ? Fail() : void(); };
  EXPECT_EQ(ErrorOf([&] { Tree.DeleteNode(Tree['a']); }), L"handler");
  EXPECT_EQ(Tree.Outline(), "a(b(x)c)e");
}

TEST_F(TreeStructure, AHandlerMayDeleteTheNodeThatIsBeingDeletedOrToggled) {
  Tree.Build("a(b)c");
  Tree.SetSelected(Tree['c'], true);
  Tree.OnChange = [this](TBaseTree*, TTreeNode* node) { Tree.DeleteNode(node); };
  Tree.DeleteNode(Tree['c']);
  Tree.OnCollapsed = Tree.OnChange;
  Tree.ToggleNode(Tree['a']);
  EXPECT_EQ(Tree.Outline(), "");
}

TEST_F(TreeStructure, InitialUserDataNeedsRoom) {
  int value = 0;
  TTreeNode* node = Tree.AddChild(nullptr, &value);
  EXPECT_EQ(*Tree.GetNodeData<int*>(node), &value);
  EXPECT_EQ(Tree.GetNodeData(nullptr), nullptr);
  EXPECT_EQ(Tree.GetNodeData(Tree.GetRootNode()), nullptr);

  Tree.OnFreeNode = [this](TBaseTree*, TTreeNode*) { Log("freed"); };
  Tree.SetNodeDataSize(sizeof(void*) - 1);
  EXPECT_EQ(TakeLog(), "freed");
  EXPECT_EQ(TreeErrorOf([&] { Tree.AddChild(nullptr, &value); }), 2008);
  EXPECT_EQ(TreeErrorOf([&] { Tree.InsertNode(nullptr, amAddChildFirst, &value); }), 2008);
  EXPECT_EQ(Tree.Outline(), "???");
}

TEST_F(TreeStructure, ANewDataSizeReplacesTheNodesEvenInAReadOnlyTree) {
  Tree.Build("a(b)c");
  Tree.GetOptions().Set(toReadOnly);
  Tree.OnFreeNode = [](TBaseTree* tree, TTreeNode*) { EXPECT_EQ(tree->GetNodeDataSize(), int{sizeof(void*)}); };
  Tree.SetNodeDataSize(500);
  EXPECT_TRUE(Tree.HasOption(toReadOnly));
  std::memset(Tree.GetNodeData(Tree.GetFirstNoInit()), 'x', 500);
  EXPECT_EQ(Tree.Outline(), "x?");
}

TEST_F(TreeStructure, AnUnknownDataSizeIsAskedForAndNeverNegative) {
  Tree.SetNodeDataSize(-7);
  EXPECT_EQ(Tree.GetNodeDataSize(), -1);
  Tree.OnGetNodeDataSize = [](TBaseTree*, int& size) { size = -100; };
  TTreeNode* node = Tree.AddChild(nullptr);
  EXPECT_EQ(Tree.GetNodeDataSize(), 0);
  EXPECT_TRUE(ErrorOf([&] { Tree.GetNodeData(node); }).starts_with(L"NodeDataSize not initialized."));
}

TEST_F(TreeStructure, NodesHaveNoDataAtDesignTime) {
  Tree.SetDesigning(true);
  EXPECT_EQ(Tree.GetNodeData(Tree.AddChild(nullptr)), nullptr);
}

TEST_F(TreeStructure, InternalAreasLieBeforeTheAlignedUserData) {
  const std::uint32_t first = Tree.AllocateInternalDataArea(1);
  const std::uint32_t second = Tree.AllocateInternalDataArea(5);
  EXPECT_EQ(second, first + 4);
  TTreeNode* node = Tree.AddChild(nullptr);
  const auto data = reinterpret_cast<std::uintptr_t>(Tree.GetNodeData(node));
  EXPECT_GE(data, reinterpret_cast<std::uintptr_t>(node) + second + 8);
  EXPECT_EQ(data % alignof(double), 0U);
  EXPECT_THROW(Tree.AllocateInternalDataArea(4), EAssertionFailed);
}

TEST_F(TreeStructure, AReadOnlyTreeKeepsItsNodes) {
  Tree.Build("a(b)c");
  Tree.SetSelected(Tree['c'], true);
  Tree.GetOptions().Set(toReadOnly);
  TMemoryStream empty;

  EXPECT_EQ(Tree.AddChild(nullptr), nullptr);
  Tree.SetRootNodeCount(5);
  Tree.SetHasChildren(Tree['a'], false);
  Tree.DeleteNode(Tree['b']);
  Tree.DeleteSelectedNodes();
  Tree.MoveTo(Tree['c'], Tree['a'], amAddChildLast, false);
  Tree.CopyTo(Tree['c'], Tree['a'], amAddChildLast, false);
  Tree.LoadFromStream(empty);
  Tree.ResetNode(Tree['a']);
  Tree.Clear();
  EXPECT_EQ(Tree.Outline(), "a(b)c");

  Tree.InsertNode(nullptr, amAddChildLast);
  EXPECT_EQ(Tree.Outline(), "a(b)c?");
}

TEST(TreeLife, FreeingAReadOnlyTreeFreesItsNodes) {
  int freed = 0;
  auto tree = MakeOwned<TLetterTree>(nullptr);
  tree->Build("a(b)c");
  tree->GetOptions().Set(toReadOnly);
  tree->OnFreeNode = [&](TBaseTree*, TTreeNode*) { ++freed; };
  tree.reset();
  EXPECT_EQ(freed, 3);
}

TEST_F(TreeStructure, AHeightThatOverflowsIsRefusedBeforeAnyChange) {
  Tree.SetDefaultNodeHeight(60000);
  EXPECT_THROW(Tree.SetRootNodeCount(80000), EIntOverflow);
  EXPECT_EQ(Tree.GetRootNodeCount(), 0U);
  EXPECT_THROW(Tree.SetNodeHeight(Tree.AddChild(nullptr), 65536), ERangeError);
}

TEST_F(TreeStructure, NodesAndChildrenAreAskedForWhenFirstNeeded) {
  Tree.OnInitNode = [this](TBaseTree*, TTreeNode* parent, TTreeNode* node, TTreeNodeInitStates& states) {
    Tree.SetLetter(node, static_cast<char>((parent == nullptr ? 'a' : 'x') + node->GetIndex()));
    Log({Tree.Letter(node)});
    states = parent == nullptr ? TTreeNodeInitStates{ivsHasChildren} : TTreeNodeInitStates{ivsDisabled, ivsMultiline};
    if (Tree.Letter(node) == 'b') {
      states += {ivsExpanded, ivsSelected};
    }
  };
  Tree.OnInitChildren = [](TBaseTree*, TTreeNode* node, std::uint32_t& count) { count = 2 - node->GetIndex(); };
  Tree.SetRootNodeCount(3);
  EXPECT_EQ(TakeLog(), "");
  EXPECT_FALSE(Tree.GetChildrenInitialized(Tree.GetFirst()));
  EXPECT_EQ(TakeLog(), "a");

  EXPECT_EQ(Tree.GetTotalCount(), 6U);
  EXPECT_EQ(Tree.Outline(), "a(xy)b(x)c");
  EXPECT_EQ(Tree.Selection(), "b");
  EXPECT_EQ(Tree.GetVisibleCount(), 4U);
  EXPECT_TRUE(Tree.GetDisabled(Tree['y']) && Tree.GetMultiline(Tree['y']));
  EXPECT_FALSE(Tree.GetHasChildren(Tree['c']));

  TakeLog();
  Tree.ReinitNode(Tree['a'], true);
  Tree.OnResetNode = Logger("reset:");
  Tree.ResetNode(Tree['b']);
  EXPECT_EQ(TakeLog(), "a x y reset:b");
  EXPECT_EQ(Tree.Outline(), "a(xy)bc");
  EXPECT_FALSE(Tree['b']->Has(vsInitialized));
}

TEST_F(TreeStructure, MovesWithinTheTree) {
  const struct {
    char Source;
    char Target;
    TTreeNodeAttachMode Mode;
    bool ChildrenOnly;
    const char* Outline;
  } cases[] = {
      {'e', '-', amInsertAfter, false, "e(f)a(bcd)"},  {'a', 'a', amAddChildLast, false, "a(bcd)e(f)"},
      {'f', 'c', amInsertBefore, false, "a(bfcd)e"},   {'a', 'e', amInsertAfter, true, "ae(f)dcb"},
      {'a', 'e', amAddChildFirst, true, "ae(bcdf)"},   {'a', 'a', amInsertBefore, true, "bcdae(f)"},
      {'-', 'a', amAddChildLast, false, "a(bcd)e(f)"},
  };
  for (const auto& c : cases) {
    Tree.Build("a(bcd)e(f)");
    Tree.SetFocusedNode(Tree['f']);
    Tree.MoveTo(Tree[c.Source], Tree[c.Target], c.Mode, c.ChildrenOnly);
    EXPECT_EQ(Tree.Outline(), c.Outline);
    EXPECT_EQ(Tree.GetFocusedNode(), Tree['f']);
    EXPECT_TRUE(IsConsistent(Tree)) << c.Outline;
  }
  EXPECT_EQ(TreeErrorOf([&] { Tree.MoveTo(Tree['a'], Tree['b'], amInsertAfter, false); }), 2001);

  LogStructureChanges();
  Tree.OnNodeMoving = [](TBaseTree*, TTreeNode*, TTreeNode*, bool& allowed) { allowed = false; };
  Tree.SetNodeParent(Tree['e'], Tree['a']);
  EXPECT_EQ(Tree.Outline(), "a(bcd)e(f)");
  EXPECT_EQ(TakeLog(), "crNodeMoved:e");
}

TEST_F(TreeStructure, MovesIntoAnotherTree) {
  const auto other = MakeOwned<TLetterTree>(nullptr);
  other->Build("x");
  Tree.Build("a(b(c))d");
  LogStructureChanges();
  Tree.MoveTo(Tree['a'], *other, amInsertBefore, false);

  EXPECT_EQ(Tree.Outline(), "d");
  EXPECT_EQ(other->Outline(), "a(b(c))x");
  EXPECT_EQ(TreeFromNode((*other)['c']), other.get());
  EXPECT_TRUE(IsConsistent(*other));
  EXPECT_TRUE(TakeLog().ends_with("crNodeMoved:-"));
  EXPECT_THROW(Tree.MoveTo((*other)['x'], nullptr, amAddChildLast, false), EAssertionFailed);
}

TEST_F(TreeStructure, CopiesUnlessRefused) {
  Tree.Build("a(bc)d");
  Tree.SetCheckType(Tree['a'], ctCheckBox);
  const TTreeNode* copy = Tree.CopyTo(Tree['a'], Tree['b'], amAddChildLast, false);
  EXPECT_EQ(Tree.Outline(), "a(b(a(bc))c)d");
  EXPECT_EQ(copy, Tree['b']->LastChild);
  EXPECT_EQ(copy->CheckType, ctCheckBox);

  Tree.Build("a(bcx)d");
  Tree.OnNodeCopying = [this](TBaseTree*, TTreeNode* node, TTreeNode*, bool& ok) { ok = Tree.Letter(node) != 'x'; };
  EXPECT_EQ(Tree.CopyTo(Tree['x'], Tree['d'], amAddChildLast, false), nullptr);
  EXPECT_EQ(Tree.CopyTo(Tree['a'], Tree['d'], amAddChildFirst, true), Tree['d']);
  EXPECT_EQ(Tree.Outline(), "a(bcx)d(cb)");
}

// Each handler deletes a node that the transfer still has in hand: the source, the target, or the node just moved or
// copied. The transfer leaves what is gone alone; a move into another tree that cannot finish keeps its source.
TEST_F(TreeStructure, ATransferSurvivesAHandlerThatDeletesItsNodes) {
  const auto other = MakeOwned<TLetterTree>(nullptr);
  const auto deleteFrom = [](TLetterTree& tree, char letter) {
    return [&tree, letter](TBaseTree*, TTreeNode*) { tree.DeleteNode(tree[letter]); };
  };
  // The events come from the source tree, also for a node in another one.
  const auto deleteInHand = [](TBaseTree*, TTreeNode* node) { TreeFromNode(node)->DeleteNode(node); };
  enum TEvent { Moved, Copied, Copying, Refused };
  const struct {
    const char* Name;
    TEvent Event;
    bool IntoOther;
    bool ChildrenOnly;
    TTreeChangeEvent Handler;
    const char* Outline;
    const char* OtherOutline;
    char Result;
  } cases[] = {
      {"moved children lose their target", Moved, false, true, deleteFrom(Tree, 'x'), "a(cd)", "yz", 0},
      {"moved children lose their source", Moved, false, true, deleteFrom(Tree, 'a'), "x(b)", "yz", 0},
      {"children moved out lose their target", Moved, true, true, deleteFrom(*other, 'y'), "a(bcd)x", "z", 0},
      {"children moved out lose their source", Moved, true, true, deleteFrom(Tree, 'a'), "x", "y(bcd)z", 0},
      {"copied children lose their target", Copied, false, true, deleteFrom(Tree, 'x'), "a(bcd)", "yz", '-'},
      {"copied children lose their source", Copied, false, true, deleteFrom(Tree, 'a'), "x(bcd)", "yz", 'x'},
      {"a copy is deleted as it arrives", Copied, false, false, deleteInHand, "a(bcd)x", "yz", '-'},
      {"a copy is deleted while it is asked for", Copying, false, false, deleteInHand, "a(bcd)x", "yz", '-'},
      {"a refused copy is deleted", Refused, false, false, deleteInHand, "a(bcd)x", "yz", '-'},
      {"children copied out lose their target", Copied, true, true, deleteFrom(*other, 'y'), "a(bcd)x", "z", '-'},
      {"a copy that went out is deleted", Copied, true, false, deleteInHand, "a(bcd)x", "yz", '-'},
  };
  for (const auto& c : cases) {
    Tree.Build("a(bcd)x");
    other->Build("yz");
    TLetterTree& target = c.IntoOther ? *other : Tree;
    std::string events;
    const auto seen = [&](TTreeNode* node) { events += node == nullptr || target.IsLiveNode(node) ? '.' : '!'; };
    Tree.OnNodeMoved = c.Event == Moved ? c.Handler : nullptr;
    Tree.OnNodeCopied = [&](TBaseTree* tree, TTreeNode* node) {
      seen(node);
      if (c.Event == Copied) {
        c.Handler(tree, node);
      }
    };
    Tree.OnNodeCopying = [&](TBaseTree* tree, TTreeNode* node, TTreeNode*, bool& allowed) {
      if (c.Event == Copying || c.Event == Refused) {
        c.Handler(tree, node);
        allowed = c.Event == Copying;
      }
    };
    Tree.OnStructureChange = [&](TBaseTree*, TTreeNode* node, TChangeReason) {
      events += node == nullptr || Tree.IsLiveNode(node) || other->IsLiveNode(node) ? '.' : '!';
    };
    other->OnStructureChange = Tree.OnStructureChange;

    TTreeNode* to = target[c.IntoOther ? 'y' : 'x'];
    const auto mode = c.ChildrenOnly ? amAddChildLast : amInsertAfter;
    char result = 0;
    if (c.Event == Moved) {
      Tree.MoveTo(Tree['a'], to, mode, c.ChildrenOnly);
    } else {
      TTreeNode* copy = Tree.CopyTo(Tree['a'], to, mode, c.ChildrenOnly);
      result = target.IsLiveNode(copy) ? target.Letter(copy) : copy == nullptr ? '-' : '!';
    }
    EXPECT_EQ(Tree.Outline(), c.Outline) << c.Name;
    EXPECT_EQ(other->Outline(), c.OtherOutline) << c.Name;
    EXPECT_EQ(result, c.Result) << c.Name;
    EXPECT_EQ(events.find('!'), std::string::npos) << c.Name << ": an event was given a freed node";
    EXPECT_TRUE(IsConsistent(Tree)) << c.Name;
    EXPECT_TRUE(IsConsistent(*other)) << c.Name;
    Tree.OnStructureChange = nullptr;
    other->OnStructureChange = nullptr;
  }
}

// Nested far deeper than a recursion could follow on the stack. Built from the bottom up, so that it takes linear time.
TTreeNode* AddChain(TBaseTree& tree, int depth) {
  TTreeNode* chain = tree.AddChild(nullptr);
  for (int level = 1; level < depth; ++level) {
    TTreeNode* above = tree.AddChild(nullptr);
    tree.MoveTo(chain, above, amAddChildLast, false);
    chain = above;
  }
  return chain;
}

TEST_F(TreeStructure, AChainOfAnyDepthIsCountedSortedAndDeleted) {
  constexpr int kDepth = 30'000;
  int freed = 0;
  Tree.OnFreeNode = [&](TBaseTree*, TTreeNode*) { ++freed; };
  TTreeNode* chain = AddChain(Tree, kDepth);
  Tree.AddChild(nullptr);
  ASSERT_EQ(Tree.GetRootNode()->TotalCount, kDepth + 2U);
  EXPECT_EQ(Tree.GetTotalCount(), kDepth + 1U);
  int compared = 0;
  Tree.OnCompareNodes = [&](TBaseTree*, TTreeNode*, TTreeNode*, TColumnIndex, int&) { ++compared; };
  Tree.SortTree(NoColumn, sdAscending);
  EXPECT_EQ(compared, 1);
  Tree.DeleteNode(chain);
  EXPECT_EQ(freed, kDepth);
  EXPECT_EQ(Tree.GetRootNode()->TotalCount, 2U);
  EXPECT_EQ(Tree.GetVisibleCount(), 1U);

  auto other = MakeOwned<TLetterTree>(nullptr);
  AddChain(*other, kDepth);
  other.reset();
}

TEST_F(TreeStructure, SortsStablyInBothDirections) {
  Tree.OnCompareNodes = [this](TBaseTree*, TTreeNode* first, TTreeNode* second, TColumnIndex, int& result) {
    result = std::tolower(Tree.Letter(first)) - std::tolower(Tree.Letter(second));
  };
  Tree.Build("bA(zy)Bca");
  Tree.SortTree(InvalidColumn, sdAscending);
  EXPECT_EQ(Tree.Outline(), "bA(zy)Bca");
  Tree.Sort(nullptr, 0, sdAscending);
  EXPECT_EQ(Tree.Outline(), "A(zy)abBc");
  Tree.SortTree(0, sdDescending);
  EXPECT_EQ(Tree.Outline(), "cbBA(zy)a");

  Tree.GetOptions().Set(toAutoSort);
  Tree.Build("ca(zy)b");
  EXPECT_EQ(Tree.Outline(), "a(yz)bc");

  Tree.OnCompareNodes = [](TBaseTree*, TTreeNode*, TTreeNode*, TColumnIndex, int&) { Fail(); };
  EXPECT_EQ(ErrorOf([&] { Tree.SortTree(0, sdDescending); }), L"handler");
  EXPECT_EQ(Tree.Outline(), "a(yz)bc");
}

}  // namespace
}  // namespace tamsenvue
