#include "tree/model/NodeSorter.h"

#include <algorithm>
#include <vector>

#include "tree/model/ChangeNotifier.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"
#include "tree/model/StructureEditor.h"

namespace tamsenvue {

void TNodeSorter::SortChildren(TTreeNode* parent) {
  if (!FHost.AskAll(&TTreePart::SortStarting) || !parent->Has(vsHasChildren)) {
    return;
  }
  if (FDoInit) {
    FHost.ValidateChildren(parent, false);
  }
  if (parent->ChildCount > 1) {
    Reorder(parent);
  }
  if (!FHost.IsUpdating()) {
    FHost.ValidateCache();
    FView.ShowAll();
  }
}

void TNodeSorter::SortTree() {
  {
    const auto hold = FNotifier.HoldUpdates();
    if (FColumn > InvalidColumn) {
      SortSubtree(FHost.GetRootNode());
    }
    FHost.InvalidateCache();
  }
  FHost.RefreshRows();
}

void TNodeSorter::SortSubtree(TTreeNode* top) {
  FHost.Sort(top, FColumn, FDirection, FDoInit);
  for (TTreeNode* node = NextInSubtree(top, top, true); node != nullptr;
       node = NextInSubtree(node, top, node->Has(vsInitialized))) {
    if (FDoInit) {
      FHost.EnsureInitialized(node);
    }
    if (node->Has(vsInitialized)) {
      FHost.Sort(node, FColumn, FDirection, FDoInit);
    }
  }
}

// The order is worked out beside the tree, so that the comparing handler sees a whole tree, and leaves one if it
// raises.
void TNodeSorter::Reorder(TTreeNode* parent) {
  std::vector<TTreeNode*> children;
  children.reserve(parent->ChildCount);
  for (TTreeNode* child = parent->FirstChild; child != nullptr; child = child->NextSibling) {
    children.push_back(child);
  }
  {
    const auto noDeleting = FStructure.ForbidDeleting();
    std::vector<TTreeNode*> scratch(children.size());
    MergeSort(children, scratch);
  }
  FStore.Reorder(parent, children);
}

// Unlike std::stable_sort, this stays within the array when the owner's answers contradict each other.
void TNodeSorter::MergeSort(std::span<TTreeNode*> nodes, std::span<TTreeNode*> scratch) {
  if (nodes.size() < 2) {
    return;
  }
  const auto left = nodes.first(nodes.size() / 2);
  const auto right = nodes.subspan(left.size());
  MergeSort(left, scratch);
  MergeSort(right, scratch);

  const auto overtakes = [this](TTreeNode* later, TTreeNode* earlier) {
    const int order = FHost.DoCompare(earlier, later, FColumn);
    return FDirection == sdAscending ? order > 0 : order < 0;
  };
  const auto end = std::merge(left.begin(), left.end(), right.begin(), right.end(), scratch.begin(), overtakes);
  std::copy(scratch.begin(), end, nodes.begin());
}

}  // namespace tamsenvue
