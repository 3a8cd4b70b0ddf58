#include "tree/input/Editor.h"

#include "framework/forms/Application.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/exchange/DragSource.h"
#include "tree/input/AutoScroller.h"
#include "tree/input/CheckPress.h"
#include "tree/input/RubberBand.h"
#include "tree/model/NodeSelection.h"
#include "tree/model/NodeStore.h"
#include "tree/paint/NodeGeometry.h"

namespace tamsenvue {

bool TTreeEditor::HandleMessage(TMessage& message) {
  if (!IsTimerMessage(message, TTreeTimer::Edit)) {
    return false;
  }
  // A timer's message can outlive the timer.
  if (FTree.HasState(tsEditPending)) {
    FInputHooks.DoEdit();
  } else {
    Disarm();
  }
  return true;
}

void TTreeEditor::Shutdown() {
  FTree.CancelEditNode();
  // Also an editor that refuses goes now, while its parent is still there.
  Close();
}

bool TTreeEditor::FocusLeaving() {
  return !IsEditing() || FTree.EndEditNode();
}

void TTreeEditor::FocusSet() {
  FTree.CancelEditNode();
}

bool TTreeEditor::SortStarting() {
  if (IsPending()) {
    Disarm();
  }
  return !IsEditing() || FInputHooks.DoEndEdit();
}

void TTreeEditor::NodeResetting() {
  FInputHooks.DoCancelEdit();
}

void TTreeEditor::ClearStarting() {
  FTree.CancelEditNode();
}

void TTreeEditor::RowsMoved() {
  FInputHooks.UpdateEditBounds();
}

bool TTreeEditor::EditNode(TTreeNode* node, TColumnIndex column) {
  Assert(node != nullptr, "Node must not be nil.");
  Assert(column > InvalidColumn && column < FTree.GetHeader().GetColumns().GetCount(),
         "Column must be a valid column index (-1 if no header is shown).");
  if (FTree.IsEditing()) {
    return true;
  }
  if (FTree.HasOption(toReadOnly)) {
    return false;
  }
  const TNodeWatch edited(FStore, node);
  const auto isFocused = [&] { return !edited.IsGone() && FTree.GetFocusedNode() == node; };
  FTree.SetFocusedNode(node);
  if (isFocused() && FTree.CanEdit(node, column) && isFocused()) {
    FTree.EnsureInitialized(node);
    EditColumn(column);
  }
  return FTree.IsEditing();
}

void TTreeEditor::EditColumn(TColumnIndex column) {
  if (!FLink) {
    FColumn = column;
  }
  FInputHooks.DoEdit();
}

void TTreeEditor::ArmFor(TTreeNode* clickedNode) {
  if (clickedNode != nullptr && clickedNode == FTree.GetFocusedNode() &&
      FTree.CanEdit(clickedNode, FTree.GetFocusedColumn())) {
    FColumn = FTree.GetFocusedColumn();
    FTree.StartTimer(TTreeTimer::Edit, FTree.GetEditDelay());
  } else {
    Disarm();
  }
}

void TTreeEditor::Disarm() {
  FTree.StopTimer(TTreeTimer::Edit);
  LeaveState(tsEditPending);
}

bool TTreeEditor::YieldToMouse() {
  Disarm();
  return !FTree.IsEditing() || FInputHooks.DoEndEdit();
}

void TTreeEditor::Begin() {
  Application().CancelHint();
  FAutoScroller.Stop();
  Disarm();
  const TNodeWatch node(FStore, FTree.GetFocusedNode());
  if (node.IsGone() || node.Get()->Has(vsDisabled) || FTree.HasOption(toReadOnly) || FLink) {
    return;
  }
  const TComPtr<ITreeEditLink> link = FInputHooks.DoCreateEditor(node.Get(), FColumn);
  if (!link || node.IsGone() || node.Get() != FTree.GetFocusedNode()) {
    return;
  }
  FLink = link;
  TScopeExit refused([this] { Close(); });
  FCheckPress.Cancel();
  FRubberBand.Stop();
  TTreeStateChange change{.Enter = Owned({tsEditing})};
  FSelection.DropDeferred(change);
  FDragSource.Forget(change);
  ChangeStates(change);
  if (Open(*link)) {
    refused.Dismiss();
  }
}

bool TTreeEditor::Open(ITreeEditLink& link) {
  // Any step may fire an event that ends the edit, or takes the node away.
  const auto goesOn = [&] { return FLink.Get() == &link && FTree.GetFocusedNode() != nullptr; };
  FTree.ScrollIntoView(FTree.GetFocusedNode(), FTree.HasOption(toCenterScrollIntoView),
                       !FTree.HasOption(toDisableAutoscrollOnEdit));
  if (!goesOn() || !link.PrepareEdit(&FTree, FTree.GetFocusedNode(), FColumn) || !goesOn()) {
    return false;
  }
  FTree.InvalidateNode(FTree.GetFocusedNode());
  FInputHooks.UpdateEditBounds();
  return goesOn() && link.BeginEdit();
}

void TTreeEditor::Close() {
  const TComPtr<ITreeEditLink> link = std::move(FLink);
  LeaveState(tsEditing);
}

bool TTreeEditor::End() {
  Disarm();
  const TComPtr<ITreeEditLink> link = FLink;
  if (!FTree.IsEditing() || !link || !link->EndEdit()) {
    return false;
  }
  Close();
  FTree.OnEdited(&FTree, FTree.GetFocusedNode(), FColumn);
  return true;
}

bool TTreeEditor::Cancel() {
  Disarm();
  const TComPtr<ITreeEditLink> link = FLink;
  if (!FTree.IsEditing() || !link || !link->CancelEdit()) {
    return false;
  }
  Close();
  FTree.OnEditCancelled(&FTree, FColumn);
  return true;
}

void TTreeEditor::UpdateBounds() {
  const TComPtr<ITreeEditLink> link = FLink;
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  TTreeNode* node = FTree.GetFocusedNode();
  if (!FTree.IsEditing() || !link || node == nullptr || FColumn >= columns.GetCount()) {
    return;
  }
  TRect bounds = FTree.GetDisplayRect(node, FColumn, !node->Has(vsMultiline), true);
  if (FTree.HasOption(toGridExtensions)) {
    int left = 0;
    int right = 0;
    columns.GetColumnBounds(FColumn, left, right);
    if (GetCellDirection(FTree, FColumn).Alignment == taLeftJustify) {
      bounds.right = right;
    } else {
      bounds.left = left;
    }
  }
  if (FTree.HasOption(toShowHorzGridLines)) {
    --bounds.bottom;
  }
  link->SetBounds(bounds);
}

}  // namespace tamsenvue
