// The tree's operations on selection, focus and check states.
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
#include "tree/model/CheckRules.h"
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
  FParts->Selection.SetSelected(RootIfNull(node), value);
}

int TBaseTree::GetSelectedCount() const {
  return FParts->Selection.GetCount();
}

TTreeNode* TBaseTree::GetNextSelected(TTreeNode* node) {
  return FParts->Selection.GetNext(RootIfNull(node));
}

std::vector<TTreeNode*> TBaseTree::GetSortedSelection(bool trimOverlapped) const {
  return FParts->Selection.GetSorted(trimOverlapped);
}

void TBaseTree::ClearSelection() {
  FParts->Selection.Clear();
}

void TBaseTree::AddToSelection(TTreeNode* node) {
  RequireNode(node);
  FParts->Selection.Add({&node, 1}, false);
}

void TBaseTree::AddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) {
  FParts->Selection.Add(nodes, forceInsert);
}

void TBaseTree::RemoveFromSelection(TTreeNode* node) {
  RequireNode(node);
  FParts->Selection.Remove(node);
}

bool TBaseTree::InternalAddToSelection(TTreeNode* node, bool forceInsert) {
  RequireNode(node);
  return FParts->Selection.Include({&node, 1}, forceInsert);
}

bool TBaseTree::InternalAddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) {
  return FParts->Selection.Include(nodes, forceInsert);
}

void TBaseTree::InternalClearSelection() {
  FParts->Selection.ExcludeAll();
}

bool TBaseTree::InternalRemoveFromSelection(TTreeNode* node) {
  return FParts->Selection.Exclude(node);
}

void TBaseTree::PackSelection() {
  FParts->Selection.Pack();
}

void TBaseTree::InternalCacheNode(TTreeNode* node) {
  FParts->Selection.CacheNode(node);
}

void TBaseTree::ClearTempCache() {
  FParts->Selection.ClearCache();
}

void TBaseTree::AddCachedToSelection() {
  FParts->Selection.AddCached();
}

void TBaseTree::SelectAll(bool visibleOnly) {
  TRangeSelector(FParts->Hooks.Model, FParts->Invalidator, FParts->Selection).SelectAll(visibleOnly);
}

void TBaseTree::InvertSelection(bool visibleOnly) {
  TRangeSelector(FParts->Hooks.Model, FParts->Invalidator, FParts->Selection).InvertSelection(visibleOnly);
}

void TBaseTree::SelectNodes(TTreeNode* startNode, TTreeNode* endNode, bool addOnly) {
  TRangeSelector(FParts->Hooks.Model, FParts->Invalidator, FParts->Selection).SelectNodes(startNode, endNode, addOnly);
}

void TBaseTree::ToggleSelection(TTreeNode* startNode, TTreeNode* endNode) {
  TRangeSelector(FParts->Hooks.Model, FParts->Invalidator, FParts->Selection).ToggleSelection(startNode, endNode);
}

void TBaseTree::UnselectNodes(TTreeNode* startNode, TTreeNode* endNode) {
  TRangeSelector(FParts->Hooks.Model, FParts->Invalidator, FParts->Selection).UnselectNodes(startNode, endNode);
}

void TBaseTree::HandleClickSelection(TTreeNode* /*lastFocused*/, TTreeNode* newNode, TShiftState shift,
                                     bool dragPending) {
  TRangeSelector(FParts->Hooks.Model, FParts->Invalidator, FParts->Selection).HandleClick(newNode, shift, dragPending);
}

TTreeNode* TBaseTree::GetRangeAnchor() const {
  return FParts->Selection.GetRangeAnchor();
}

void TBaseTree::SetRangeAnchor(TTreeNode* value) {
  FParts->Selection.SetRangeAnchor(value);
}

void TBaseTree::ResetRangeAnchor() {
  SetRangeAnchor(GetFocusedNode());
  SetLastSelectionLevel(TNodeSelection::kNoLevel);
}

int TBaseTree::GetLastSelectionLevel() const {
  return FParts->Selection.GetLastSelectionLevel();
}

void TBaseTree::SetLastSelectionLevel(int value) {
  FParts->Selection.SetLastSelectionLevel(value);
}

// --- Focus -----------------------------------------------------------------------------------------------------------

TTreeNode* TBaseTree::GetFocusedNode() const {
  return FParts->Focus.GetNode();
}

void TBaseTree::SetFocusedNode(TTreeNode* value) {
  FParts->Focus.SetNode(value);
}

TColumnIndex TBaseTree::GetFocusedColumn() const {
  return FParts->Focus.GetColumn();
}

void TBaseTree::SetFocusedColumn(TColumnIndex value) {
  FParts->Focus.SetColumn(value);
}

void TBaseTree::SetFocusedNodeAndColumn(TTreeNode* node, TColumnIndex column) {
  FParts->Focus.SetNodeAndColumn(node, column);
}

void TBaseTree::StoreFocusedColumn(TColumnIndex value) {
  FParts->Focus.StoreColumn(value);
}

void TBaseTree::DoFocusNode(TTreeNode* node, bool ask) {
  FParts->Focus.MoveTo(node, ask);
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
  FParts->Checks.SetCheckState(node, value);
}

TCheckType TBaseTree::GetCheckType(const TTreeNode* node) const {
  Assert(node != nullptr, "Node must not be nil.");
  return node->CheckType;
}

void TBaseTree::SetCheckType(TTreeNode* node, TCheckType value) {
  Assert(node != nullptr, "Node must not be nil.");
  FParts->Checks.SetCheckType(node, value);
}

void TBaseTree::ClearChecked() {
  FParts->Checks.ClearChecked();
}

TTreeNode* TBaseTree::GetNextChecked(TTreeNode* node, TCheckState state) {
  return FParts->Checks.GetNextChecked(RootIfNull(node), state);
}

bool TBaseTree::ChangeCheckState(TTreeNode* node, TCheckState value) {
  return FParts->Checks.ChangeCheckState(node, value);
}

bool TBaseTree::CheckParentCheckState(TTreeNode* node, TCheckState newCheckState) {
  return FParts->Checks.CheckParentCheckState(node, newCheckState);
}

TCheckState TBaseTree::DetermineNextCheckState(TCheckType checkType, TCheckState checkState) {
  return NextCheckState(checkType, checkState);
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
