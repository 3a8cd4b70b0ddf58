#include "tree/model/NodeFocus.h"

#include "tree/model/NodeStore.h"

namespace tamsenvue {

void TNodeFocus::SetNode(TTreeNode* node) {
  const TTreeNode* oldNode = FNode;
  FHost.DoFocusNode(node, true);
  if (FNode != oldNode) {
    FHost.DoFocusChange(FNode, FColumn);
  }
}

void TNodeFocus::SetColumn(TColumnIndex column) {
  if (column == FColumn || !FHost.DoFocusChanging(FNode, FNode, FColumn, column)) {
    return;
  }
  FHost.Tell(&TTreePart::FocusSet);
  FColumn = column;
  if (FNode != nullptr) {
    FView.ShowNode(FNode);
    FHost.ScrollIntoView(FNode, FHost.HasOption(toCenterScrollIntoView), !FHost.HasOption(toDisableAutoscrollOnFocus));
  }
  if (TTreeNode* dropTarget = FHost.GetDropTargetNode()) {
    FView.ShowNode(dropTarget);
  }
  FHost.DoFocusChange(FNode, FColumn);
}

void TNodeFocus::SetNodeAndColumn(TTreeNode* node, TColumnIndex column) {
  const bool differs = node != FNode || column != FColumn;
  const TColumnIndex oldColumn = std::exchange(FColumn, column);
  FHost.DoFocusNode(node, true);
  if (FNode != node) {
    FColumn = oldColumn;
    return;
  }
  FHost.Tell(&TTreePart::FocusSet);
  if (differs) {
    FHost.DoFocusChange(FNode, FColumn);
  }
}

void TNodeFocus::MoveTo(TTreeNode* node, bool ask) {
  const TNodeWatch next(FStore, node != FHost.GetRootNode() ? node : nullptr);
  if (!FHost.AskAll(&TTreePart::FocusLeaving)) {
    return;
  }
  if (next.Get() != FNode && (!ask || FHost.DoFocusChanging(FNode, next.Get(), FColumn, FColumn))) {
    Leave(next.Get());
    FNode = next.Get();
  }
  if (FNode != nullptr) {
    ShowFocusedNode();
  }
  if (FHost.GetSelectedCount() == 0) {
    FHost.ResetRangeAnchor();
  }
}

void TNodeFocus::EnsureVisibleColumn() {
  const TColumnIndex mainColumn = FHost.GetMainColumn();
  if (!FHost.IsVisibleColumn(FColumn) && mainColumn > NoColumn) {
    FColumn = FHost.IsVisibleColumn(mainColumn) ? mainColumn : FHost.GetFirstVisibleColumn();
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
  if (FHost.HasOption(toAutoExpand) && next != nullptr && next->Parent == FNode->Parent) {
    FHost.SetExpanded(FNode, false);
  }
}

void TNodeFocus::ShowFocusedNode() {
  if (FHost.GetUseColumns() && !FHost.IsValidColumn(FColumn)) {
    FColumn = 0;
  }
  FView.ShowNode(FNode);
  if (FHost.HasOption(toAutoExpand)) {
    FHost.SetExpanded(FNode, true);
  }
  if (!FHost.IsUpdating()) {
    // Centring would move the row away from under a pressed button.
    const bool buttonDown = FHost.GetTreeStates().HasAny(kButtonStates);
    FHost.ScrollIntoView(FNode, FHost.HasOption(toCenterScrollIntoView) && !buttonDown,
                         !FHost.HasOption(toDisableAutoscrollOnFocus));
  }
}

}  // namespace tamsenvue
