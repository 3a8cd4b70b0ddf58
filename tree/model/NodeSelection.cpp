#include "tree/model/NodeSelection.h"

#include "tree/BaseTree.h"
#include "tree/model/NodeFocus.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

TTreeNode* TNodeSelection::GetNext(TTreeNode* node) {
  if (GetCount() == 0) {
    return nullptr;
  }
  node = node->IsRoot() ? node->FirstChild : FTree.GetNextNoInit(node);
  while (node != nullptr && !node->Has(vsSelected)) {
    node = FTree.GetNextNoInit(node);
  }
  if (node != nullptr) {
    FTree.EnsureInitialized(node);
  }
  return node;
}

std::vector<TTreeNode*> TNodeSelection::GetSorted(bool trimOverlapped) const {
  std::vector<TTreeNode*> result;
  result.reserve(FNodes.GetCount());
  TTreeNode* node = FTree.GetFirstNoInit();
  while (node != nullptr && result.size() < FNodes.GetCount()) {
    if (node->Has(vsSelected)) {
      result.push_back(node);
    }
    node = trimOverlapped && node->Has(vsSelected) ? NextAfterSubtree(node) : FTree.GetNextNoInit(node);
  }
  return result;
}

bool TNodeSelection::Include(std::span<TTreeNode* const> nodes, bool forceInsert) {
  if (!nodes.empty() && !forceInsert) {
    StartConstraints(nodes.front());
  }
  const int oldCount = GetCount();
  for (TTreeNode* node : nodes) {
    if (!node->Has(vsSelected) && (forceInsert || MaySelect(node))) {
      FNodes.Add(node);
      node->States.Include(vsSelected);
    }
  }
  return GetCount() > oldCount;
}

bool TNodeSelection::Exclude(TTreeNode* node) {
  if (!node->Has(vsSelected)) {
    return false;
  }
  node->States.Exclude(vsSelected);
  return FNodes.Remove(node);
}

void TNodeSelection::DeferClear() {
  EnterState(tsClearPending);
}

bool TNodeSelection::IsClearDeferred() const {
  return FTree.HasState(tsClearPending);
}

void TNodeSelection::DropDeferredClear() {
  LeaveState(tsClearPending);
}

void TNodeSelection::DropDeferredClear(TTreeStateChange& change) const {
  change.Leave += Owned({tsClearPending});
}

void TNodeSelection::DropDeferred(TTreeStateChange& change) const {
  change.Leave += Owned({tsClearPending, tsToggleFocusedSelection});
}

void TNodeSelection::DeferToggle() {
  EnterState(tsToggleFocusedSelection);
}

bool TNodeSelection::IsToggleDeferred() const {
  return FTree.HasState(tsToggleFocusedSelection);
}

void TNodeSelection::DropDeferredToggle() {
  LeaveState(tsToggleFocusedSelection);
}

void TNodeSelection::ExcludeAll() {
  FNodes.Clear(vsSelected);
  FModelHooks.ResetRangeAnchor();
  DropDeferredClear();
}

void TNodeSelection::Add(std::span<TTreeNode* const> nodes, bool forceInsert) {
  if (!Include(nodes, forceInsert)) {
    return;
  }
  if (nodes.size() == 1) {
    FView.ShowNode(nodes.front());
    FModelHooks.Change(nodes.front());
  } else {
    FView.ShowAll();
    FModelHooks.Change(nullptr);
  }
}

void TNodeSelection::Remove(TTreeNode* node) {
  if (!Exclude(node)) {
    return;
  }
  if (!FTree.IsUpdating()) {
    Pack();
  }
  if (GetCount() == 0) {
    FModelHooks.ResetRangeAnchor();
  }
  // A blank node has never been painted, and asking for its row would initialise it.
  if (node->Has(vsInitialized)) {
    FView.ShowNode(node);
  }
  FModelHooks.Change(node);
}

void TNodeSelection::SetSelected(TTreeNode* node, bool value) {
  if (node->IsRoot() || node->Has(vsSelected) == value) {
    return;
  }
  if (value) {
    Select(node);
  } else {
    FModelHooks.RemoveFromSelection(node);
  }
}

void TNodeSelection::Select(TTreeNode* node) {
  const TNodeWatch selected(FStore, node);
  if (GetCount() == 0) {
    FRangeAnchor = node;
  } else if (!FTree.HasOption(toMultiSelect)) {
    FTree.ClearSelection();
  }
  if (!selected.IsGone()) {
    FModelHooks.AddToSelection(node);
  }
  FFocus.EnsureVisibleColumn();
  if (FRangeAnchor == nullptr) {
    FRangeAnchor = selected.Get();
  }
}

void TNodeSelection::Clear() {
  if (GetCount() == 0 || FTree.IsDestroying()) {
    return;
  }
  if (!FTree.IsUpdating() && FTree.HandleAllocated()) {
    InvalidateSelectedRows();
  }
  FModelHooks.InternalClearSelection();
  FModelHooks.Change(nullptr);
}

bool TNodeSelection::AddCached() {
  // OnChange may gather nodes again.
  const std::vector<TTreeNode*> nodes = std::move(FCached);
  FModelHooks.ClearTempCache();
  if (!nodes.empty()) {
    FModelHooks.AddToSelection(nodes);
  }
  return !nodes.empty();
}

void TNodeSelection::ForgetNode(const TTreeNode* node) noexcept {
  // A handler may have selected it again on its way out.
  if (node->Has(vsSelected)) {
    FNodes.Remove(node);
  }
  if (FRangeAnchor == node) {
    FRangeAnchor = nullptr;
  }
  std::erase(FCached, node);
}

// The first node of a selection sets the level and the parent for the others.
void TNodeSelection::StartConstraints(TTreeNode* first) {
  if (FTree.HasOption(toLevelSelectConstraint) && FLastSelectionLevel == kNoLevel) {
    FLastSelectionLevel = LevelOf(first);
  }
  if (FTree.HasOption(toSiblingSelectConstraint) && FRangeAnchor == nullptr) {
    FRangeAnchor = first;
  }
}

bool TNodeSelection::MaySelect(const TTreeNode* node) const {
  return !node->Has(vsDisabled) &&
         (!FTree.HasOption(toLevelSelectConstraint) || LevelOf(node) == FLastSelectionLevel) &&
         (!FTree.HasOption(toSiblingSelectConstraint) || node->Parent == FRangeAnchor->Parent);
}

void TNodeSelection::InvalidateSelectedRows() {
  const TRect client = FTree.GetClientRect();
  const int offset = FTree.GetOffsetXY().y;
  int top = 0;
  TTreeNode* node = FTree.GetNodeAtPosition(-offset, top);
  for (top += offset; node != nullptr && top < client.bottom; node = FTree.GetNextVisibleNoInit(node)) {
    const TRect row(client.left, top, client.right, top + node->NodeHeight);
    if (node->Has(vsSelected)) {
      FView.ShowRow(row);
    }
    top = row.bottom;
  }
}

}  // namespace tamsenvue
