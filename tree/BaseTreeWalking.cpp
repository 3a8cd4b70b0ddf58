// The tree's operations that walk its nodes, and that ask for a node's place and visibility.
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeWalker.h"
#include "tree/model/RowLayout.h"
#include "tree/model/StructureEditor.h"

namespace tamsenvue {
namespace {

bool IsNode(const TTreeNode* node) {
  return node != nullptr && !node->IsRoot();
}

TTreeNode* SkipUninitialized(const TBaseTree& tree, TTreeNode* node, TTreeNode* (TBaseTree::*step)(TTreeNode*) const) {
  while (node != nullptr && !node->Has(vsInitialized)) {
    node = (tree.*step)(node);
  }
  return node;
}

}  // namespace

TNodeWalker TBaseTree::Walker() {
  return {FRoot, &FParts->WalkInitializer};
}

TNodeWalker TBaseTree::NoInitWalker() const {
  return {FRoot, nullptr};
}

TTreeNode* TBaseTree::GetFirst() {
  return Walker().FirstChild(nullptr);
}

TTreeNode* TBaseTree::GetFirstNoInit() const {
  return NoInitWalker().FirstChild(nullptr);
}

TTreeNode* TBaseTree::GetFirstInitialized() const {
  return SkipUninitialized(*this, GetFirstNoInit(), &TBaseTree::GetNextNoInit);
}

TTreeNode* TBaseTree::GetFirstChild(TTreeNode* node) {
  return Walker().FirstChild(node);
}

TTreeNode* TBaseTree::GetFirstVisible() {
  return Walker().FirstVisibleChild(nullptr);
}

TTreeNode* TBaseTree::GetFirstVisibleNoInit() const {
  return NoInitWalker().FirstVisibleChild(nullptr);
}

TTreeNode* TBaseTree::GetFirstVisibleChild(TTreeNode* node) {
  return Walker().FirstVisibleChild(node);
}

TTreeNode* TBaseTree::GetFirstVisibleChildNoInit(TTreeNode* node) const {
  return NoInitWalker().FirstVisibleChild(node);
}

TTreeNode* TBaseTree::GetLast(TTreeNode* node) {
  return Walker().Last(node);
}

TTreeNode* TBaseTree::GetLastNoInit(TTreeNode* node) const {
  return NoInitWalker().Last(node);
}

TTreeNode* TBaseTree::GetLastInitialized(TTreeNode* node) const {
  return SkipUninitialized(*this, GetLastNoInit(node), &TBaseTree::GetPreviousNoInit);
}

TTreeNode* TBaseTree::GetLastChild(TTreeNode* node) {
  return Walker().LastChild(node);
}

TTreeNode* TBaseTree::GetLastChildNoInit(TTreeNode* node) const {
  return NoInitWalker().LastChild(node);
}

TTreeNode* TBaseTree::GetLastVisible(TTreeNode* node) {
  return Walker().LastVisible(node);
}

TTreeNode* TBaseTree::GetLastVisibleNoInit(TTreeNode* node) const {
  return NoInitWalker().LastVisible(node);
}

TTreeNode* TBaseTree::GetLastVisibleChild(TTreeNode* node) {
  return Walker().LastVisibleChild(node);
}

TTreeNode* TBaseTree::GetLastVisibleChildNoInit(TTreeNode* node) const {
  return NoInitWalker().LastVisibleChild(node);
}

TTreeNode* TBaseTree::GetNext(TTreeNode* node) {
  return Walker().Next(node);
}

TTreeNode* TBaseTree::GetNextNoInit(TTreeNode* node) const {
  return NoInitWalker().Next(node);
}

TTreeNode* TBaseTree::GetNextInitialized(TTreeNode* node) const {
  return SkipUninitialized(*this, GetNextNoInit(node), &TBaseTree::GetNextNoInit);
}

TTreeNode* TBaseTree::GetNextVisible(TTreeNode* node) {
  return Walker().NextVisible(node);
}

TTreeNode* TBaseTree::GetNextVisibleNoInit(TTreeNode* node) const {
  return NoInitWalker().NextVisible(node);
}

TTreeNode* TBaseTree::GetNextSibling(TTreeNode* node) {
  return Walker().NextSibling(node);
}

TTreeNode* TBaseTree::GetNextVisibleSibling(TTreeNode* node) {
  return Walker().NextVisibleSibling(node);
}

TTreeNode* TBaseTree::GetNextVisibleSiblingNoInit(TTreeNode* node) const {
  return NoInitWalker().NextVisibleSibling(node);
}

TTreeNode* TBaseTree::GetPrevious(TTreeNode* node) {
  return Walker().Previous(node);
}

TTreeNode* TBaseTree::GetPreviousNoInit(TTreeNode* node) const {
  return NoInitWalker().Previous(node);
}

TTreeNode* TBaseTree::GetPreviousInitialized(TTreeNode* node) const {
  return SkipUninitialized(*this, GetPreviousNoInit(node), &TBaseTree::GetPreviousNoInit);
}

TTreeNode* TBaseTree::GetPreviousVisible(TTreeNode* node) {
  return Walker().PreviousVisible(node);
}

TTreeNode* TBaseTree::GetPreviousVisibleNoInit(TTreeNode* node) const {
  return NoInitWalker().PreviousVisible(node);
}

TTreeNode* TBaseTree::GetPreviousSibling(TTreeNode* node) {
  return Walker().PreviousSibling(node);
}

TTreeNode* TBaseTree::GetPreviousVisibleSibling(TTreeNode* node) {
  return Walker().PreviousVisibleSibling(node);
}

TTreeNode* TBaseTree::GetPreviousVisibleSiblingNoInit(TTreeNode* node) const {
  return NoInitWalker().PreviousVisibleSibling(node);
}

TTreeNode* TBaseTree::IterateSubtree(TTreeNode* node, const TTreeGetNodeProc& callback, void* data,
                                     TTreeNodeStates filter, bool doInit, bool childNodesOnly) {
  Assert(node != FRoot, "Node must not be the hidden root node.");
  const auto iterating = FParts->Structure.ForbidDeleting();
  const TNodeWalker walker = doInit ? Walker() : NoInitWalker();
  const TTreeNode* stop = NextAfterSubtree(RootIfNull(node));
  TTreeNode* run = node != nullptr ? node : GetFirstNoInit();
  if (run != nullptr && doInit) {
    EnsureInitialized(run);
  }
  if (run != nullptr && childNodesOnly) {
    run = run->ChildCount > 0 ? walker.Next(run) : nullptr;
  }
  for (; run != nullptr && run != stop; run = walker.Next(run)) {
    bool abort = false;
    if (run->States.HasAll(filter)) {
      callback(this, run, data, abort);
    }
    if (abort) {
      return run;
    }
  }
  return nullptr;
}

// --- A node's place --------------------------------------------------------------------------------------------------

TTreeNode* TBaseTree::GetNodeParent(const TTreeNode* node) const {
  return IsNode(node) ? NullForRoot(node->Parent) : nullptr;
}

void TBaseTree::SetNodeParent(TTreeNode* node, TTreeNode* value) {
  if (node != nullptr && value != nullptr && node->Parent != value) {
    MoveTo(node, value, amAddChildLast, false);
  }
}

int TBaseTree::GetNodeLevel(const TTreeNode* node) const {
  return node != nullptr ? LevelOf(node) : 0;
}

std::uint32_t TBaseTree::AbsoluteIndex(TTreeNode* node) {
  std::uint32_t index = 0;
  for (; IsNode(node); node = node->Parent) {
    EnsureInitialized(node);
    for (TTreeNode* before = GetPreviousSibling(node); before != nullptr; before = GetPreviousSibling(before)) {
      index += before->TotalCount;
    }
    index += IsNode(node->Parent) ? 1 : 0;
  }
  return index;
}

int TBaseTree::CompareNodePositions(const TTreeNode* node1, const TTreeNode* node2) const {
  Assert(node1 != nullptr && node2 != nullptr, "Nodes must never be nil.");
  return ComparePositions(node1, node2);
}

int TBaseTree::CountLevelDifference(const TTreeNode* node1, const TTreeNode* node2) const {
  Assert(node1 != nullptr && node2 != nullptr, "Both nodes must be Assigned.");
  return LevelOf(node2) - LevelOf(node1);
}

bool TBaseTree::HasAsParent(const TTreeNode* node, const TTreeNode* potentialParent) const {
  return node != nullptr && IsDescendant(node, potentialParent);
}

// --- Visibility ------------------------------------------------------------------------------------------------------

bool TBaseTree::GetVisible(TTreeNode* node) {
  node = RootIfNull(node);
  EnsureInitialized(node);
  return node->Has(vsVisible);
}

void TBaseTree::SetVisible(TTreeNode* node, bool value) {
  Assert(IsNode(node), "Invalid parameter.");
  TRowLayout(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).SetVisible(node, value);
}

bool TBaseTree::GetVisiblePath(const TTreeNode* node) const {
  Assert(IsNode(node), "Invalid parameters.");
  return ShowsChildren(node->Parent);
}

void TBaseTree::SetVisiblePath(TTreeNode* node, bool value) {
  Assert(IsNode(node), "Invalid parameter.");
  if (value) {
    TRowLayout(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).OpenPath(node, false);
  }
}

bool TBaseTree::GetFullyVisible(const TTreeNode* node) const {
  Assert(node != nullptr, "Invalid parameter.");
  return IsFullyVisible(node);
}

void TBaseTree::SetFullyVisible(TTreeNode* node, bool value) {
  Assert(IsNode(node), "Invalid parameter");
  SetVisible(node, value);
  if (value) {
    TRowLayout(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).OpenPath(node, true);
  }
}

TTreeNode* TBaseTree::GetVisibleParent(TTreeNode* node) const {
  Assert(node != nullptr, "Node must not be nil.");
  return VisibleParentOf(node);
}

bool TBaseTree::HasVisibleNextSibling(const TTreeNode* node) const {
  return NoInitWalker().NextVisibleSibling(node) != nullptr;
}

bool TBaseTree::IsFirstVisibleChild(const TTreeNode* parent, const TTreeNode* node) const {
  return node->Parent == parent && node->Has(vsVisible) && NoInitWalker().PreviousVisibleSibling(node) == nullptr;
}

bool TBaseTree::IsLastVisibleChild(const TTreeNode* parent, const TTreeNode* node) const {
  return node->Parent == parent && node->Has(vsVisible) && !HasVisibleNextSibling(node);
}

std::uint32_t TBaseTree::CountVisibleChildren(const TTreeNode* node) const {
  return CountRowsBelow(node);
}

void TBaseTree::DetermineHiddenChildrenFlag(TTreeNode* node) {
  node->States.Set(vsAllChildrenHidden, node->VisibleChildCount == 0 && !node->HasPendingChildren());
}

void TBaseTree::DetermineHiddenChildrenFlagAllNodes() {
  for (TTreeNode* node = GetFirstNoInit(); node != nullptr; node = GetNextNoInit(node)) {
    DetermineHiddenChildrenFlag(node);
  }
}

}  // namespace tamsenvue
