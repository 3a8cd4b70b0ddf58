#include "tree/model/NodeFocus.h"

#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/input/Editor.h"
#include "tree/input/Mouse.h"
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
  FTree.CancelEditNode();
  FColumn = column;
  if (FNode != nullptr) {
    FTree.InvalidateNode(FNode);
    FTree.ScrollIntoView(FNode, FTree.HasOption(toCenterScrollIntoView), !FTree.HasOption(toDisableAutoscrollOnFocus));
  }
  if (TTreeNode* dropTarget = FTree.GetDropTargetNode()) {
    FTree.InvalidateNode(dropTarget);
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
  FTree.CancelEditNode();
  if (differs) {
    FModelHooks.DoFocusChange(FNode, FColumn);
  }
}

void TNodeFocus::MoveTo(TTreeNode* node, bool ask) {
  const TNodeWatch next(FStore, node != FTree.GetRootNode() ? node : nullptr);
  if (FEditor.IsEditing() && !FTree.EndEditNode()) {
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
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  const auto isVisible = [&](TColumnIndex column) {
    return columns.IsValidColumn(column) && columns[column].GetOptions().Has(coVisible);
  };
  const TColumnIndex mainColumn = FTree.GetHeader().GetMainColumn();
  if (!isVisible(FColumn) && mainColumn > NoColumn) {
    FColumn = isVisible(mainColumn) ? mainColumn : columns.GetFirstVisibleColumn();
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
  FTree.InvalidateNode(FNode);
  if (FTree.HasOption(toAutoExpand) && next != nullptr && next->Parent == FNode->Parent) {
    FTree.SetExpanded(FNode, false);
  }
}

void TNodeFocus::ShowFocusedNode() {
  const TTreeHeader& header = FTree.GetHeader();
  if (header.GetUseColumns() && !header.GetColumns().IsValidColumn(FColumn)) {
    FColumn = 0;
  }
  FTree.InvalidateNode(FNode);
  if (FTree.HasOption(toAutoExpand)) {
    FTree.SetExpanded(FNode, true);
  }
  if (!FTree.IsUpdating()) {
    // Centring would move the row away from under a pressed button.
    const bool buttonDown = FMouse.IsButtonDown();
    FTree.ScrollIntoView(FNode, FTree.HasOption(toCenterScrollIntoView) && !buttonDown,
                         !FTree.HasOption(toDisableAutoscrollOnFocus));
  }
}

}  // namespace tamsenvue
