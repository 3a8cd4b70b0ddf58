#include "tree/model/NodeFocus.h"

#include "tree/BaseTree.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

void TNodeFocus::SetNode(TTreeNode* node) {
  const TTreeNode* oldNode = FNode;
  FModelHooks.DoFocusNode(node, true);
  if (FNode != oldNode) {
    FModelHooks.DoFocusChange(FNode, FColumn);
  }
}

void TNodeFocus::SetColumn(TColumnIndex column) {
  if (column == FColumn || !FModelHooks.DoFocusChanging(FNode, FNode, FColumn, column)) {
    return;
  }
  FModelHooks.Tell(&TTreePart::FocusSet);
  FColumn = column;
  if (FNode != nullptr) {
    FView.ShowNode(FNode);
    FTree.ScrollIntoView(FNode, FTree.HasOption(toCenterScrollIntoView), !FTree.HasOption(toDisableAutoscrollOnFocus));
  }
  if (TTreeNode* dropTarget = FTree.GetDropTargetNode()) {
    FView.ShowNode(dropTarget);
  }
  FModelHooks.DoFocusChange(FNode, FColumn);
}

void TNodeFocus::SetNodeAndColumn(TTreeNode* node, TColumnIndex column) {
  const bool differs = node != FNode || column != FColumn;
  const TColumnIndex oldColumn = std::exchange(FColumn, column);
  FModelHooks.DoFocusNode(node, true);
  if (FNode != node) {
    FColumn = oldColumn;
    return;
  }
  FModelHooks.Tell(&TTreePart::FocusSet);
  if (differs) {
    FModelHooks.DoFocusChange(FNode, FColumn);
  }
}

void TNodeFocus::MoveTo(TTreeNode* node, bool ask) {
  const TNodeWatch next(FStore, node != FTree.GetRootNode() ? node : nullptr);
  if (!FModelHooks.AskAll(&TTreePart::FocusLeaving)) {
    return;
  }
  if (next.Get() != FNode && (!ask || FModelHooks.DoFocusChanging(FNode, next.Get(), FColumn, FColumn))) {
    Leave(next.Get());
    FNode = next.Get();
  }
  if (FNode != nullptr) {
    ShowFocusedNode();
  }
  if (FTree.GetSelectedCount() == 0) {
    FModelHooks.ResetRangeAnchor();
  }
}

void TNodeFocus::EnsureVisibleColumn() {
  const TColumnIndex mainColumn = FModelHooks.GetMainColumn();
  if (!FModelHooks.IsVisibleColumn(FColumn) && mainColumn > NoColumn) {
    FColumn = FModelHooks.IsVisibleColumn(mainColumn) ? mainColumn : FModelHooks.GetFirstVisibleColumn();
  }
}

void TNodeFocus::ForgetNode(const TTreeNode* node) noexcept {
  if (FNode == node) {
    FNode = nullptr;
  }
}

void TNodeFocus::Leave(const TTreeNode* next) {
  if (FNode == nullptr) {
    return;
  }
  FView.ShowNode(FNode);
  if (FTree.HasOption(toAutoExpand) && next != nullptr && next->Parent == FNode->Parent) {
    FTree.SetExpanded(FNode, false);
  }
}

void TNodeFocus::ShowFocusedNode() {
  if (FModelHooks.GetUseColumns() && !FModelHooks.IsValidColumn(FColumn)) {
    FColumn = 0;
  }
  FView.ShowNode(FNode);
  if (FTree.HasOption(toAutoExpand)) {
    FTree.SetExpanded(FNode, true);
  }
  if (!FTree.IsUpdating()) {
    // Centring would move the row away from under a pressed button.
    const bool buttonDown = FTree.GetTreeStates().HasAny(kButtonStates);
    FTree.ScrollIntoView(FNode, FTree.HasOption(toCenterScrollIntoView) && !buttonDown,
                         !FTree.HasOption(toDisableAutoscrollOnFocus));
  }
}

}  // namespace tamsenvue
