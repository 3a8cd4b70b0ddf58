// Random operations, applied both to a tree and to a naive model of it.
#include <algorithm>
#include <list>
#include <random>

#include "tests/tree/model/ModelTest.h"

namespace tamsenvue {
namespace {

struct TItem {
  TTreeNode* Node = nullptr;
  TItem* Parent = nullptr;
  int Height = 18;
  bool Visible = true;
  bool Expanded = false;
  bool Selected = false;
  std::list<TItem> Children;

  std::list<TItem>::iterator Place() {
    return std::ranges::find_if(Parent->Children, [this](const TItem& item) { return &item == this; });
  }
  bool IsWithin(const TItem* other) const { return this == other || (Parent != nullptr && Parent->IsWithin(other)); }
  // After it lost a child.
  void CollapseIfLeaf() { Expanded = Expanded && (Parent == nullptr || !Children.empty()); }
};

class TreeRandomOperations : public TModelTest {
 protected:
  TreeRandomOperations() {
    Tree.GetOptions().Set(toMultiSelect);
    Tree.GetOptions().Set(toAutoScrollOnExpand, false);
    Tree.OnCompareNodes = [](TBaseTree*, TTreeNode* first, TTreeNode* second, TColumnIndex, int& result) {
      result = first->NodeHeight - second->NodeHeight;
    };
  }

  void Fill(int count) {
    Tree.SetRootNodeCount(count);
    for (TTreeNode* node = Tree.GetFirstNoInit(); node != nullptr; node = node->NextSibling) {
      FRoot.Children.push_back({node, &FRoot});
    }
  }

  void ApplyRandomOperation() {
    FItems.clear();
    Gather(FRoot);
    if (FItems.empty()) {
      Fill(3);
      return;
    }
    TItem& item = PickItem();
    switch (Pick(12)) {
      case 0:
        item.Children.push_back({Tree.AddChild(item.Node), &item});
        break;
      case 1:
        Tree.DeleteNode(item.Node, Pick(2) == 0);
        Remove(item);
        break;
      case 2:
      case 3:
        Move(item, PickItem());
        break;
      case 4:
      case 5:
        Tree.ToggleNode(item.Node);
        item.Expanded = !item.Expanded && !item.Children.empty();
        break;
      case 6:
        item.Visible = Pick(2) == 0;
        Tree.SetVisible(item.Node, item.Visible);
        break;
      case 7:
        item.Height = Pick(40);
        Tree.SetNodeHeight(item.Node, item.Height);
        break;
      case 8:
        item.Selected = !item.Selected;
        Tree.SetSelected(item.Node, item.Selected);
        break;
      case 9:
        Tree.Sort(item.Parent->Node, 0, sdAscending);
        item.Parent->Children.sort([](const TItem& a, const TItem& b) { return a.Height < b.Height; });
        break;
      default:
        Insert(item);
    }
  }

  // Positions are compared for about one row in `stride`.
  void Compare(int stride) {
    int top = 0;
    ASSERT_NO_FATAL_FAILURE(CompareChildren(FRoot, true, stride, top));
    ASSERT_EQ(Tree.GetContentHeight(), top);
    ASSERT_TRUE(IsConsistent(Tree));
  }

  int Pick(std::size_t count) { return static_cast<int>(FRandom() % count); }

 private:
  struct TPlace {
    TItem* Parent;
    std::list<TItem>::iterator Before;
  };

  void Gather(TItem& parent) {
    for (TItem& child : parent.Children) {
      FItems.push_back(&child);
      Gather(child);
    }
  }

  // Often one of the first few, so that a large tree grows branches too.
  TItem& PickItem() { return *FItems[Pick(Pick(2) == 0 ? FItems.size() : std::min<std::size_t>(FItems.size(), 12))]; }
  TTreeNodeAttachMode PickMode() { return static_cast<TTreeNodeAttachMode>(1 + Pick(4)); }

  static TPlace PlaceOf(TItem& target, TTreeNodeAttachMode mode) {
    if (mode == amInsertBefore || mode == amInsertAfter) {
      return {target.Parent, std::next(target.Place(), mode == amInsertAfter ? 1 : 0)};
    }
    return {&target, mode == amAddChildFirst ? target.Children.begin() : target.Children.end()};
  }

  void Insert(TItem& target) {
    const TTreeNodeAttachMode mode = PickMode();
    const auto [parent, before] = PlaceOf(target, mode);
    parent->Children.insert(before, {Tree.InsertNode(target.Node, mode), parent});
  }

  static void Remove(TItem& item) {
    TItem* parent = item.Parent;
    parent->Children.erase(item.Place());
    parent->CollapseIfLeaf();
  }

  void Move(TItem& item, TItem& target) {
    if (target.IsWithin(&item)) {
      return;
    }
    const TTreeNodeAttachMode mode = PickMode();
    Tree.MoveTo(item.Node, target.Node, mode, false);
    std::list<TItem> moving;
    moving.splice(moving.end(), item.Parent->Children, item.Place());
    item.Parent->CollapseIfLeaf();
    const auto [parent, before] = PlaceOf(target, mode);
    item.Parent = parent;
    parent->Children.splice(before, moving);
  }

  void CompareChildren(const TItem& parent, bool shown, int stride, int& top) {
    const TTreeNode* node = parent.Node->FirstChild;
    for (const TItem& item : parent.Children) {
      ASSERT_TRUE(node == item.Node && node->NodeHeight == item.Height && node->Has(vsVisible) == item.Visible &&
                  node->Has(vsExpanded) == item.Expanded && node->Has(vsSelected) == item.Selected);
      const bool hasRow = shown && item.Visible;
      if (hasRow && Pick(stride) == 0) {
        ASSERT_NO_FATAL_FAILURE(CompareRow(item, top));
      }
      top += hasRow ? item.Height : 0;
      if (!item.Children.empty() || node->FirstChild != nullptr) {
        ASSERT_NO_FATAL_FAILURE(CompareChildren(item, hasRow && item.Expanded, stride, top));
      }
      node = node->NextSibling;
    }
    ASSERT_EQ(node, nullptr);
  }

  void CompareRow(const TItem& item, int top) {
    ASSERT_EQ(Tree.GetNodeTop(item.Node), top);
    if (item.Height > 0) {
      int foundTop = -1;
      ASSERT_EQ(Tree.GetNodeAtPosition(top + (Pick(2) == 0 ? 0 : item.Height - 1), foundTop), item.Node);
      ASSERT_EQ(foundTop, top);
    }
  }

  std::mt19937 FRandom{2024};
  TItem FRoot{.Node = Tree.GetRootNode(), .Expanded = true};
  std::vector<TItem*> FItems;
};

TEST_F(TreeRandomOperations, ASmallTreeMatchesTheModel) {
  for (int round = 0; round < 800; ++round) {
    // Several in a row, so that one operation meets the indexes that another has left to be renumbered.
    for (int count = Pick(4); count >= 0; --count) {
      ApplyRandomOperation();
    }
    ASSERT_NO_FATAL_FAILURE(Compare(2)) << "round " << round;
  }
}

TEST_F(TreeRandomOperations, ALargeTreeMatchesTheModelWhileTheWorkerRuns) {
  Show();
  Fill(4500);
  for (int round = 0; round < 25; ++round) {
    for (int count = 0; count < 4; ++count) {
      ApplyRandomOperation();
      // Lets the worker get past its first message, and so into the tree.
      Application().ProcessMessages();
    }
    if (round % 2 == 0) {
      ASSERT_TRUE(PumpUntil([this] { return Tree.HasState(tsUseCache); })) << "round " << round;
    }
    ASSERT_NO_FATAL_FAILURE(Compare(400)) << "round " << round;
  }
}

}  // namespace
}  // namespace tamsenvue
