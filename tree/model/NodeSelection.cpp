#include "tree/model/NodeSelection.h"

#include "tree/model/NodeFocus.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

TTreeNode* TNodeSelection::GetNext(TTreeNode* node) {
  if (GetCount() == 0) {
    return nullptr;
  }
  node = node->IsRoot() ? node->FirstChild : FHost.GetNextNoInit(node);
  while (node != nullptr && !node->Has(vsSelected)) {
    node = FHost.GetNextNoInit(node);
  }
  if (node != nullptr) {
    FHost.EnsureInitialized(node);
  }
  return node;
}

std::vector<TTreeNode*> TNodeSelection::GetSorted(bool trimOverlapped) const {
  std::vector<TTreeNode*> result;
  result.reserve(FNodes.GetCount());
  TTreeNode* node = FHost.GetFirstNoInit();
  while (node != nullptr && result.size() < FNodes.GetCount()) {
    if (node->Has(vsSelected)) {
      result.push_back(node);
    }
    node = trimOverlapped && node->Has(vsSelected) ? NextAfterSubtree(node) : FHost.GetNextNoInit(node);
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
  return FHost.HasState(tsClearPending);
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
  return FHost.HasState(tsToggleFocusedSelection);
}

void TNodeSelection::DropDeferredToggle() {
  LeaveState(tsToggleFocusedSelection);
}

void TNodeSelection::ExcludeAll() {
  FNodes.Clear(vsSelected);
  FHost.ResetRangeAnchor();
  DropDeferredClear();
}

void TNodeSelection::Add(std::span<TTreeNode* const> nodes, bool forceInsert) {
  if (!Include(nodes, forceInsert)) {
    return;
  }
  if (nodes.size() == 1) {
    FView.ShowNode(nodes.front());
    FHost.Change(nodes.front());
  } else {
    FView.ShowAll();
    FHost.Change(nullptr);
  }
}

void TNodeSelection::Remove(TTreeNode* node) {
  if (!Exclude(node)) {
    return;
  }
  if (!FHost.IsUpdating()) {
    Pack();
  }
  if (GetCount() == 0) {
    FHost.ResetRangeAnchor();
  }
  // A blank node has never been painted, and asking for its row would initialise it.
  if (node->Has(vsInitialized)) {
    FView.ShowNode(node);
  }
  FHost.Change(node);
}

void TNodeSelection::SetSelected(TTreeNode* node, bool value) {
  if (node->IsRoot() || node->Has(vsSelected) == value) {
    return;
  }
  if (value) {
    Select(node);
  } else {
    FHost.RemoveFromSelection(node);
  }
}

void TNodeSelection::Select(TTreeNode* node) {
  const TNodeWatch selected(FStore, node);
  if (GetCount() == 0) {
    FRangeAnchor = node;
  } else if (!FHost.HasOption(toMultiSelect)) {
    FHost.ClearSelection();
  }
  if (!selected.IsGone()) {
    FHost.AddToSelection(node);
  }
  FFocus.EnsureVisibleColumn();
  if (FRangeAnchor == nullptr) {
    FRangeAnchor = selected.Get();
  }
}

void TNodeSelection::Clear() {
  if (GetCount() == 0 || FHost.IsDestroying()) {
    return;
  }
  if (!FHost.IsUpdating() && FHost.HandleAllocated()) {
    InvalidateSelectedRows();
  }
  FHost.InternalClearSelection();
  FHost.Change(nullptr);
}

bool TNodeSelection::AddCached() {
  // OnChange may gather nodes again.
  const std::vector<TTreeNode*> nodes = std::move(FCached);
  FHost.ClearTempCache();
  if (!nodes.empty()) {
    FHost.AddToSelection(nodes);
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
  if (FHost.HasOption(toLevelSelectConstraint) && FLastSelectionLevel == kNoLevel) {
    FLastSelectionLevel = LevelOf(first);
  }
  if (FHost.HasOption(toSiblingSelectConstraint) && FRangeAnchor == nullptr) {
    FRangeAnchor = first;
  }
}

bool TNodeSelection::MaySelect(const TTreeNode* node) const {
  return !node->Has(vsDisabled) &&
         (!FHost.HasOption(toLevelSelectConstraint) || LevelOf(node) == FLastSelectionLevel) &&
         (!FHost.HasOption(toSiblingSelectConstraint) || node->Parent == FRangeAnchor->Parent);
}

void TNodeSelection::InvalidateSelectedRows() {
  const TRect client = FHost.GetClientRect();
  const int offset = FHost.GetOffsetXY().y;
  int top = 0;
  TTreeNode* node = FHost.GetNodeAtPosition(-offset, top);
  for (top += offset; node != nullptr && top < client.bottom; node = FHost.GetNextVisibleNoInit(node)) {
    const TRect row(client.left, top, client.right, top + node->NodeHeight);
    if (node->Has(vsSelected)) {
      FView.ShowRow(row);
    }
    top = row.bottom;
  }
}

}  // namespace tamsenvue
