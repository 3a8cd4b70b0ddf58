#include "tree/model/RowLayout.h"

#include "framework/core/Numbers.h"
#include "tree/BaseTree.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

void TRowLayout::SetVisible(TTreeNode* node, bool value) {
  if (node->Has(vsVisible) == value) {
    return;
  }
  FStore.SetVisible(node, value);
  FModelHooks.DetermineHiddenChildrenFlag(node->Parent);
  if (ShowsChildren(node->Parent)) {
    FModelHooks.RefreshRows();
  } else if (!FTree.IsUpdating()) {
    FModelHooks.ValidateCache();
  }
}

void TRowLayout::OpenPath(TTreeNode* node, bool unhide) {
  for (TTreeNode* ancestor = node->Parent; !ancestor->IsRoot(); ancestor = ancestor->Parent) {
    FTree.SetExpanded(ancestor, true);
    if (unhide) {
      SetVisible(ancestor, true);
    }
  }
}

std::uint16_t TRowLayout::DefaultHeightOf(int value) {
  return value == 0 ? TNodeStore::kDefaultNodeHeight : CheckedCast<std::uint16_t>(value);
}

void TRowLayout::SetDefaultNodeHeight(int value) {
  const std::uint16_t height = DefaultHeightOf(value);
  if (height == FTree.GetDefaultNodeHeight()) {
    return;
  }
  FStore.SetHeight(FTree.GetRootNode(), height);
  if (FTree.IsLive() && !FTree.IsUpdating()) {
    FModelHooks.RefreshRows();
    FTree.ScrollIntoView(FTree.GetFocusedNode(), FTree.HasOption(toCenterScrollIntoView), true);
  }
}

void TRowLayout::SetNodeHeight(TTreeNode* node, int value) {
  if (node->NodeHeight == value || FTree.HasOption(toReadOnly)) {
    return;
  }
  FStore.SetHeight(node, CheckedCast<std::uint16_t>(value));
  FModelHooks.Tell(&TTreePart::RowsMoved);
  if (FTree.IsUpdating()) {
    return;
  }
  FModelHooks.ValidateCache();
  if (IsFullyVisible(node)) {
    FView.ShowInitializedRowsFrom(node);
    FView.UpdateScrollBars(true);
  }
}

void TRowLayout::MeasureItemHeight(TCanvas& canvas, TTreeNode* node) {
  if (!node->Has(vsHeightMeasured)) {
    node->States.Include(vsHeightMeasured);
    int height = node->NodeHeight;
    FModelHooks.DoMeasureItem(canvas, node, height);
    FTree.SetNodeHeight(node, height);
  }
}

}  // namespace tamsenvue
