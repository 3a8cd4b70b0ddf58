// The node store, its helpers, the node set and the position index, each made on its own, without a tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>
#include <vector>

#include "tree/model/NodeQueries.h"
#include "tree/model/NodeSet.h"
#include "tree/model/NodeStore.h"
#include "tree/model/NodeWalker.h"
#include "tree/model/PositionIndex.h"

namespace tamsenvue {
namespace {

constexpr int kHeight = TNodeStore::kDefaultNodeHeight;

struct TStoreFixture : testing::Test {
  int Changes = 0;
  TNodeStore Store{nullptr, [this] { ++Changes; }};
  TTreeNode* Root = Store.GetRoot();

  TTreeNode* Child(TTreeNode* parent, std::uint32_t index) const {
    TTreeNode* node = parent->FirstChild;
    for (std::uint32_t i = 0; i < index; ++i) {
      node = node->NextSibling;
    }
    return node;
  }

  // Counts and heights worked out again from the links alone.
  struct TTotals {
    std::uint32_t Count = 0;
    std::uint32_t Height = 0;
  };
  static TTotals Recount(const TTreeNode* node) {
    TTotals totals{1, node->NodeHeight};
    for (const TTreeNode* child = node->FirstChild; child != nullptr; child = child->NextSibling) {
      const TTotals below = Recount(child);
      totals.Count += below.Count;
      totals.Height += node->Has(vsExpanded) && child->Has(vsVisible) ? below.Height : 0;
    }
    return totals;
  }

  void ExpectConsistent() const {
    const TNodeWalker walker(Root, nullptr);
    std::uint32_t rows = 0;
    std::uint32_t top = 0;
    for (TTreeNode* node = walker.FirstVisibleChild(nullptr); node != nullptr; node = walker.NextVisible(node)) {
      EXPECT_EQ(TopOfRow(node), top) << "row " << rows;
      std::uint32_t foundTop = 0;
      EXPECT_EQ(RowAtPosition(Root, top + node->NodeHeight - 1, foundTop), node) << "row " << rows;
      EXPECT_EQ(foundTop, top);
      top += node->NodeHeight;
      ++rows;
    }
    EXPECT_EQ(Store.GetVisibleCount(), rows);
    EXPECT_EQ(Root->TotalHeight - Root->NodeHeight, top);
    const TTotals totals = Recount(Root);
    EXPECT_EQ(Root->TotalCount, totals.Count);
    EXPECT_EQ(Root->TotalHeight, totals.Height);
  }
};

using NodeStore = TStoreFixture;

TEST_F(NodeStore, KeepsCountsHeightsAndRowsThroughEveryKindOfChange) {
  Store.AppendBlank(Root, 4);
  ExpectConsistent();
  TTreeNode* first = Child(Root, 0);
  Store.AppendBlank(first, 3);
  ExpectConsistent();
  EXPECT_EQ(Store.GetVisibleCount(), 4u);

  Store.SetExpanded(first, true);
  ExpectConsistent();
  EXPECT_EQ(Store.GetVisibleCount(), 7u);
  Store.SetHeight(Child(first, 1), 40);
  Store.SetVisible(Child(Root, 2), false);
  ExpectConsistent();
  EXPECT_EQ(Store.GetVisibleCount(), 6u);
  EXPECT_EQ(Root->TotalHeight - Root->NodeHeight, 5u * kHeight + 40u);

  TTreeNode* moved = Child(first, 1);
  Store.Unlink(moved, true);
  Store.Link(moved, Child(Root, 3), amAddChildFirst);
  ExpectConsistent();
  Store.SetExpanded(Child(Root, 3), true);
  ExpectConsistent();
  EXPECT_EQ(LevelOf(moved), 1);
  EXPECT_TRUE(IsDescendant(moved, Child(Root, 3)));

  Store.SetExpanded(first, false);
  ExpectConsistent();
  EXPECT_EQ(Store.GetVisibleCount(), 4u);
}

TEST_F(NodeStore, AParentThatLosesItsLastChildIsCollapsedAndHasNoChildren) {
  Store.AppendBlank(Root, 1);
  TTreeNode* parent = Child(Root, 0);
  Store.AppendBlank(parent, 1);
  Store.SetExpanded(parent, true);
  TTreeNode* only = parent->FirstChild;
  ASSERT_TRUE(parent->Has(vsHasChildren));

  Store.Unlink(only, true);
  Store.Release(only);

  EXPECT_EQ(parent->ChildCount, 0u);
  EXPECT_FALSE(parent->Has(vsHasChildren));
  EXPECT_FALSE(parent->Has(vsExpanded));
  ExpectConsistent();
}

TEST_F(NodeStore, AsksBeforeEachChangeAndNeverForALookUp) {
  Store.AppendBlank(Root, 3);
  TTreeNode* node = Child(Root, 1);
  const int afterAppend = Changes;
  EXPECT_GE(afterAppend, 1);

  (void)Store.Contains(node);
  (void)TopOfRow(node);
  (void)Store.GetUserData(node);
  EXPECT_EQ(Changes, afterAppend);

  for (const auto& change : std::vector<std::function<void()>>{
           [&] { Store.SetHeight(node, 30); }, [&] { Store.SetVisible(node, false); },
           [&] { Store.SetExpanded(Root->FirstChild, true); }, [&] { Store.Unlink(node, true); },
           [&] { Store.Link(node, Root->FirstChild, amInsertBefore); }}) {
    const int before = Changes;
    change();
    EXPECT_GT(Changes, before);
  }
}

TEST_F(NodeStore, KnowsOnlyItsOwnLinkedNodes) {
  Store.AppendBlank(Root, 2);
  TTreeNode* node = Child(Root, 1);
  int other = 0;
  EXPECT_TRUE(Store.Contains(node));
  EXPECT_FALSE(Store.Contains(&other));
  EXPECT_FALSE(Store.Contains(nullptr));
  EXPECT_FALSE(Store.Contains(reinterpret_cast<const std::byte*>(node) + 1));

  Store.Unlink(node, true);
  EXPECT_FALSE(Store.Contains(node));
  {
    TNodeWatch watch(Store, node);
    Store.Release(node);
    EXPECT_TRUE(watch.IsGone());
  }
}

TEST_F(NodeStore, ReordersChildrenAndRenumbersThem) {
  Store.AppendBlank(Root, 4);
  std::vector<TTreeNode*> children;
  for (TTreeNode* child = Root->FirstChild; child != nullptr; child = child->NextSibling) {
    children.push_back(child);
  }
  std::ranges::reverse(children);

  Store.Reorder(Root, children);

  for (std::uint32_t index = 0; index < children.size(); ++index) {
    EXPECT_EQ(Child(Root, index), children[index]);
    EXPECT_EQ(children[index]->GetIndex(), index);
  }
  EXPECT_LT(ComparePositions(children[0], children[3]), 0);
  ExpectConsistent();
}

TEST_F(NodeStore, GivesEachNodeAZeroedUserAreaBehindItsInternalOne) {
  const std::uint32_t internalOffset = Store.ReserveInternalArea(6);
  Store.SetUserDataSize(16);
  Store.AppendBlank(Root, 2);
  auto* first = static_cast<std::byte*>(Store.GetUserData(Child(Root, 0)));
  auto* second = static_cast<std::byte*>(Store.GetUserData(Child(Root, 1)));

  EXPECT_EQ(Store.GetUserData(Root), nullptr);
  EXPECT_GE(first - reinterpret_cast<std::byte*>(Child(Root, 0)), static_cast<std::ptrdiff_t>(internalOffset) + 6);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % alignof(void*), 0u);
  EXPECT_TRUE(std::all_of(first, first + 16, [](std::byte b) { return b == std::byte{0}; }));
  EXPECT_NE(first, second);
}

TEST(NodeSet, AnswersAsASetThroughAddsRemovesAndPacks) {
  TNodeStore store(nullptr, [] {});
  store.AppendBlank(store.GetRoot(), 200);
  std::vector<TTreeNode*> nodes;
  for (TTreeNode* node = store.GetRoot()->FirstChild; node != nullptr; node = node->NextSibling) {
    nodes.push_back(node);
  }
  std::ranges::shuffle(nodes, std::mt19937(7));

  TNodeSet set;
  for (std::size_t i = 0; i < nodes.size(); i += 2) {
    set.Add(nodes[i]);
    nodes[i]->States.Include(vsSelected);
  }
  EXPECT_EQ(set.GetCount(), 100u);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(set.Contains(nodes[i]), i % 2 == 0) << i;
  }

  for (std::size_t i = 0; i < 40; i += 2) {
    EXPECT_TRUE(set.Remove(nodes[i]));
    EXPECT_FALSE(set.Remove(nodes[i]));
    nodes[i]->States.Exclude(vsSelected);
  }
  EXPECT_FALSE(set.Remove(nodes[1]));
  EXPECT_EQ(set.GetCount(), 80u);
  set.PackArray();
  EXPECT_EQ(set.GetCount(), 80u);
  EXPECT_FALSE(set.Contains(nodes[0]));
  EXPECT_TRUE(set.Contains(nodes[40]));

  set.Clear(vsSelected);
  EXPECT_EQ(set.GetCount(), 0u);
  EXPECT_TRUE(std::ranges::none_of(nodes, [](const TTreeNode* node) { return node->Has(vsSelected); }));
}

struct TIndexFixture : TStoreFixture {
  static constexpr std::uint32_t kRows = 2 * TPositionIndex::kRowsPerEntry + 5;
  std::atomic<bool> Stop = false;
  TPositionIndex Index;

  void SetUp() override {
    Store.AppendBlank(Root, kRows);
    std::uint16_t height = 1;
    for (TTreeNode* node = Root->FirstChild; node != nullptr; node = node->NextSibling) {
      Store.SetHeight(node, height);
      height = height % 29 + 1;
    }
    Store.SetVisible(Child(Root, 7), false);
  }
};

using PositionIndex = TIndexFixture;

TEST_F(PositionIndex, StartsEachLookUpAtTheNearestEntryBeforeIt) {
  ASSERT_TRUE(Index.Build(Root, Store.GetVisibleCount(), Stop));
  const TNodeWalker walker(Root, nullptr);
  std::uint32_t row = 0;
  for (TTreeNode* node = walker.FirstVisibleChild(nullptr); node != nullptr; node = walker.NextVisible(node), ++row) {
    const std::uint32_t top = TopOfRow(node);
    const TPositionIndex::TEntry byNode = Index.FindAtOrBefore(node);
    EXPECT_EQ(byNode.AbsoluteTop, TopOfRow(byNode.Node));
    EXPECT_LE(ComparePositions(byNode.Node, node), 0);
    const TPositionIndex::TEntry byPosition = Index.FindAtOrAbove(top + node->NodeHeight - 1);
    EXPECT_EQ(byPosition.Node, byNode.Node) << "row " << row;
    if (row % TPositionIndex::kRowsPerEntry == 0) {
      EXPECT_EQ(byNode.Node, node) << "row " << row;
    }
  }
}

TEST_F(PositionIndex, BuildsNothingForASmallTreeOrWhenStopped) {
  EXPECT_FALSE(Index.Build(Root, TPositionIndex::kRowsPerEntry, Stop));
  EXPECT_TRUE(Index.IsEmpty());
  Stop = true;
  EXPECT_FALSE(Index.Build(Root, Store.GetVisibleCount(), Stop));
  EXPECT_TRUE(Index.IsEmpty());
}

}  // namespace
}  // namespace tamsenvue
