// The tree's operations on selection, focus and check states.
#include "tree/BaseTree.h"
#include "tree/model/CheckStates.h"
#include "tree/model/NodeFocus.h"
#include "tree/model/NodeSelection.h"
#include "tree/model/RangeSelector.h"

namespace tamsenvue {
namespace {

void RequireNode(const TTreeNode* node) {
  Assert(node != nullptr, "Node must not be nil!");
}

}  // namespace

// --- Selection -------------------------------------------------------------------------------------------------------

void TBaseTree::SetSelected(TTreeNode* node, bool value) {
  FSelection->SetSelected(RootIfNull(node), value);
}

int TBaseTree::GetSelectedCount() const {
  return FSelection->GetCount();
}

TTreeNode* TBaseTree::GetNextSelected(TTreeNode* node) {
  return FSelection->GetNext(RootIfNull(node));
}

std::vector<TTreeNode*> TBaseTree::GetSortedSelection(bool trimOverlapped) const {
  return FSelection->GetSorted(trimOverlapped);
}

void TBaseTree::ClearSelection() {
  FSelection->Clear();
}

void TBaseTree::AddToSelection(TTreeNode* node) {
  RequireNode(node);
  FSelection->Add({&node, 1}, false);
}

void TBaseTree::AddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) {
  FSelection->Add(nodes, forceInsert);
}

void TBaseTree::RemoveFromSelection(TTreeNode* node) {
  RequireNode(node);
  FSelection->Remove(node);
}

bool TBaseTree::InternalAddToSelection(TTreeNode* node, bool forceInsert) {
  RequireNode(node);
  return FSelection->Include({&node, 1}, forceInsert);
}

bool TBaseTree::InternalAddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) {
  return FSelection->Include(nodes, forceInsert);
}

void TBaseTree::InternalClearSelection() {
  FSelection->ExcludeAll();
}

bool TBaseTree::InternalRemoveFromSelection(TTreeNode* node) {
  return FSelection->Exclude(node);
}

void TBaseTree::PackSelection() {
  FSelection->Pack();
}

void TBaseTree::InternalCacheNode(TTreeNode* node) {
  FSelection->CacheNode(node);
}

void TBaseTree::ClearTempCache() {
  FSelection->ClearCache();
}

void TBaseTree::AddCachedToSelection() {
  FSelection->AddCached();
}

void TBaseTree::SelectAll(bool visibleOnly) {
  TRangeSelector(*this).SelectAll(visibleOnly);
}

void TBaseTree::InvertSelection(bool visibleOnly) {
  TRangeSelector(*this).InvertSelection(visibleOnly);
}

void TBaseTree::SelectNodes(TTreeNode* startNode, TTreeNode* endNode, bool addOnly) {
  TRangeSelector(*this).SelectNodes(startNode, endNode, addOnly);
}

void TBaseTree::ToggleSelection(TTreeNode* startNode, TTreeNode* endNode) {
  TRangeSelector(*this).ToggleSelection(startNode, endNode);
}

void TBaseTree::UnselectNodes(TTreeNode* startNode, TTreeNode* endNode) {
  TRangeSelector(*this).UnselectNodes(startNode, endNode);
}

void TBaseTree::HandleClickSelection(TTreeNode* /*lastFocused*/, TTreeNode* newNode, TShiftState shift,
                                     bool dragPending) {
  TRangeSelector(*this).HandleClick(newNode, shift, dragPending);
}

TTreeNode* TBaseTree::GetRangeAnchor() const {
  return FSelection->GetRangeAnchor();
}

void TBaseTree::SetRangeAnchor(TTreeNode* value) {
  FSelection->SetRangeAnchor(value);
}

void TBaseTree::ResetRangeAnchor() {
  SetRangeAnchor(GetFocusedNode());
  SetLastSelectionLevel(TNodeSelection::kNoLevel);
}

int TBaseTree::GetLastSelectionLevel() const {
  return FSelection->GetLastSelectionLevel();
}

void TBaseTree::SetLastSelectionLevel(int value) {
  FSelection->SetLastSelectionLevel(value);
}

// --- Focus -----------------------------------------------------------------------------------------------------------

TTreeNode* TBaseTree::GetFocusedNode() const {
  return FFocus->GetNode();
}

void TBaseTree::SetFocusedNode(TTreeNode* value) {
  FFocus->SetNode(value);
}

TColumnIndex TBaseTree::GetFocusedColumn() const {
  return FFocus->GetColumn();
}

void TBaseTree::SetFocusedColumn(TColumnIndex value) {
  FFocus->SetColumn(value);
}

void TBaseTree::SetFocusedNodeAndColumn(TTreeNode* node, TColumnIndex column) {
  FFocus->SetNodeAndColumn(node, column);
}

void TBaseTree::StoreFocusedColumn(TColumnIndex value) {
  FFocus->StoreColumn(value);
}

void TBaseTree::DoFocusNode(TTreeNode* node, bool ask) {
  FFocus->MoveTo(node, ask);
}

bool TBaseTree::DoFocusChanging(TTreeNode* oldNode, TTreeNode* newNode, TColumnIndex oldColumn,
                                TColumnIndex newColumn) {
  bool allowed = true;
  OnFocusChanging(this, oldNode, newNode, oldColumn, newColumn, allowed);
  return allowed;
}

void TBaseTree::DoFocusChange(TTreeNode* node, TColumnIndex column) {
  OnFocusChanged(this, node, column);
  for (const DWORD event : {EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE,
                            EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_SELECTION, EVENT_OBJECT_FOCUS}) {
    NotifyAccessibility(event);
  }
}

// --- Check states ----------------------------------------------------------------------------------------------------

TCheckState TBaseTree::GetCheckState(const TTreeNode* node) const {
  Assert(node != nullptr, "Node must not be nil.");
  return node->CheckState;
}

void TBaseTree::SetCheckState(TTreeNode* node, TCheckState value) {
  Assert(node != nullptr, "Node must not be nil.");
  FChecks->SetCheckState(node, value);
}

TCheckType TBaseTree::GetCheckType(const TTreeNode* node) const {
  Assert(node != nullptr, "Node must not be nil.");
  return node->CheckType;
}

void TBaseTree::SetCheckType(TTreeNode* node, TCheckType value) {
  Assert(node != nullptr, "Node must not be nil.");
  FChecks->SetCheckType(node, value);
}

void TBaseTree::ClearChecked() {
  FChecks->ClearChecked();
}

TTreeNode* TBaseTree::GetNextChecked(TTreeNode* node, TCheckState state) {
  return FChecks->GetNextChecked(RootIfNull(node), state);
}

bool TBaseTree::ChangeCheckState(TTreeNode* node, TCheckState value) {
  return FChecks->ChangeCheckState(node, value);
}

bool TBaseTree::CheckParentCheckState(TTreeNode* node, TCheckState newCheckState) {
  return FChecks->CheckParentCheckState(node, newCheckState);
}

TCheckState TBaseTree::DetermineNextCheckState(TCheckType checkType, TCheckState checkState) {
  return TCheckStates::NextState(checkType, checkState);
}

bool TBaseTree::DoChecking(TTreeNode* node, TCheckState& newCheckState) {
  bool allowed = !HasOption(toReadOnly);
  if (allowed) {
    OnChecking(this, node, newCheckState, allowed);
  }
  return allowed;
}

void TBaseTree::DoCheckClick(TTreeNode* node, TCheckState newCheckState) {
  if (ChangeCheckState(node, newCheckState)) {
    DoChecked(node);
  }
}

void TBaseTree::DoChecked(TTreeNode* node) {
  OnChecked(this, node);
  NotifyAccessibility(EVENT_OBJECT_STATECHANGE);
}

}  // namespace tamsenvue
