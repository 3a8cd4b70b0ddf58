#include "tree/model/RowLayout.h"

#include "framework/core/Numbers.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"
#include "tree/model/TreePart.h"

namespace tamsenvue {

void TRowLayout::SetVisible(TTreeNode* node, bool value) {
  if (node->Has(vsVisible) == value) {
    return;
  }
  FStore.SetVisible(node, value);
  FHost.DetermineHiddenChildrenFlag(node->Parent);
  if (ShowsChildren(node->Parent)) {
    FHost.RefreshRows();
  } else if (!FHost.IsUpdating()) {
    FHost.ValidateCache();
  }
}

void TRowLayout::OpenPath(TTreeNode* node, bool unhide) {
  for (TTreeNode* ancestor = node->Parent; !ancestor->IsRoot(); ancestor = ancestor->Parent) {
    FHost.SetExpanded(ancestor, true);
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
  if (height == FHost.GetDefaultNodeHeight()) {
    return;
  }
  FStore.SetHeight(FHost.GetRootNode(), height);
  if (FHost.IsLive() && !FHost.IsUpdating()) {
    FHost.RefreshRows();
    FHost.ScrollIntoView(FHost.GetFocusedNode(), FHost.HasOption(toCenterScrollIntoView), true);
  }
}

void TRowLayout::SetNodeHeight(TTreeNode* node, int value) {
  if (node->NodeHeight == value || FHost.HasOption(toReadOnly)) {
    return;
  }
  FStore.SetHeight(node, CheckedCast<std::uint16_t>(value));
  FHost.Tell(&TTreePart::RowsMoved);
  if (FHost.IsUpdating()) {
    return;
  }
  FHost.ValidateCache();
  if (IsFullyVisible(node)) {
    FView.ShowInitializedRowsFrom(node);
    FView.UpdateScrollBars(true);
  }
}

void TRowLayout::MeasureItemHeight(TCanvas& canvas, TTreeNode* node) {
  if (!node->Has(vsHeightMeasured)) {
    node->States.Include(vsHeightMeasured);
    int height = node->NodeHeight;
    FHost.DoMeasureItem(canvas, node, height);
    FHost.SetNodeHeight(node, height);
  }
}

}  // namespace tamsenvue
