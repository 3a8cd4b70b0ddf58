// The parts and properties of the tree's model, and the operations that make, initialise, move and delete nodes.
#include "tree/BaseTree.h"
#include "tree/NodeTransfer.h"
#include "tree/TreeParts.h"
#include "tree/model/ChangeNotifier.h"
#include "tree/model/CheckStates.h"
#include "tree/model/Expander.h"
#include "tree/model/NodeFocus.h"
#include "tree/model/NodeInitializer.h"
#include "tree/model/NodeReader.h"
#include "tree/model/NodeSelection.h"
#include "tree/model/NodeSorter.h"
#include "tree/model/NodeStore.h"
#include "tree/model/PositionCache.h"
#include "tree/model/StructureEditor.h"

namespace tamsenvue {

void TBaseTree::PublishModel(TPropertyTable<TBaseTree>& table) {
  table.Declare("AnimationDuration", &TBaseTree::GetAnimationDuration, &TBaseTree::SetAnimationDuration)
      .Default(TExpander::kDefaultAnimationDuration);
  table.Declare("ChangeDelay", &TBaseTree::GetChangeDelay, &TBaseTree::SetChangeDelay).Default(0);
  table.Declare("DefaultNodeHeight", &TBaseTree::GetDefaultNodeHeight, &TBaseTree::SetDefaultNodeHeight)
      .Default(TNodeStore::kDefaultNodeHeight)
      .Range(0, UINT16_MAX);
  table.Declare("NodeDataSize", &TBaseTree::GetNodeDataSize, &TBaseTree::SetNodeDataSize)
      .Default(TStructureEditor::kUnknownDataSize);
  table.Declare("RootNodeCount", &TBaseTree::GetRootNodeCount, &TBaseTree::SetRootNodeCount).Default(0);
  table.Declare("OnChange", &TBaseTree::OnChange);
  table.Declare("OnChecked", &TBaseTree::OnChecked);
  table.Declare("OnChecking", &TBaseTree::OnChecking);
  table.Declare("OnCollapsed", &TBaseTree::OnCollapsed);
  table.Declare("OnCollapsing", &TBaseTree::OnCollapsing);
  table.Declare("OnCompareNodes", &TBaseTree::OnCompareNodes);
  table.Declare("OnExpanded", &TBaseTree::OnExpanded);
  table.Declare("OnExpanding", &TBaseTree::OnExpanding);
  table.Declare("OnFocusChanged", &TBaseTree::OnFocusChanged);
  table.Declare("OnFocusChanging", &TBaseTree::OnFocusChanging);
  table.Declare("OnFreeNode", &TBaseTree::OnFreeNode);
  table.Declare("OnGetNodeDataSize", &TBaseTree::OnGetNodeDataSize);
  table.Declare("OnInitChildren", &TBaseTree::OnInitChildren);
  table.Declare("OnInitNode", &TBaseTree::OnInitNode);
  table.Declare("OnLoadNode", &TBaseTree::OnLoadNode);
  table.Declare("OnMeasureItem", &TBaseTree::OnMeasureItem);
  table.Declare("OnNodeCopied", &TBaseTree::OnNodeCopied);
  table.Declare("OnNodeCopying", &TBaseTree::OnNodeCopying);
  table.Declare("OnNodeMoved", &TBaseTree::OnNodeMoved);
  table.Declare("OnNodeMoving", &TBaseTree::OnNodeMoving);
  table.Declare("OnResetNode", &TBaseTree::OnResetNode);
  table.Declare("OnSaveNode", &TBaseTree::OnSaveNode);
  table.Declare("OnStructureChange", &TBaseTree::OnStructureChange);
  table.Declare("OnUpdating", &TBaseTree::OnUpdating);
}

// --- Nodes and their data --------------------------------------------------------------------------------------------

bool TBaseTree::IsLiveNode(const void* pointer) const {
  return FParts->Store.Contains(pointer);
}

int TBaseTree::GetNodeDataSize() const {
  return FParts->Structure.GetNodeDataSize();
}

void TBaseTree::SetNodeDataSize(int value) {
  FParts->Structure.SetNodeDataSize(value);
}

void TBaseTree::ValidateNodeDataSize(int& size) {
  size = 0;
  OnGetNodeDataSize(this, size);
}

void* TBaseTree::GetNodeData(const TTreeNode* node) const {
  Assert(GetNodeDataSize() > 0, "NodeDataSize not initialized.");
  return node != nullptr ? FParts->Store.GetUserData(node) : nullptr;
}

std::uint32_t TBaseTree::AllocateInternalDataArea(std::uint32_t size) {
  return FParts->Store.ReserveInternalArea(size);
}

TTreeNode* TBaseTree::MakeNewNode() {
  return FParts->Structure.MakeNewNode();
}

void TBaseTree::DoFreeNode(TTreeNode* node) {
  const TScopeExit release([&] {
    for (TTreePart* part : FPartOrder) {
      part->ForgetNode(node);
    }
    FParts->Store.Release(node);
  });
  if (node->States.HasAny({vsInitialized, vsInitialUserData})) {
    OnFreeNode(this, node);
  }
}

// --- Adding and deleting ---------------------------------------------------------------------------------------------

void TBaseTree::InternalConnectNode(TTreeNode* node, TTreeNode* destination, TBaseTree& target,
                                    TTreeNodeAttachMode mode) {
  node->States -= {vsChecking, vsCutOrCopy, vsDeleting, vsClearing};
  target.FParts->Store.Link(node, destination, mode);
}

void TBaseTree::InternalDisconnectNode(TTreeNode* node, bool keepFocus, bool reindex) {
  FParts->Structure.Disconnect(node, keepFocus, reindex);
}

TTreeNode* TBaseTree::AddChild(TTreeNode* parent, void* userData) {
  return FParts->Structure.AddChild(RootIfNull(parent), userData);
}

TTreeNode* TBaseTree::InsertNode(TTreeNode* node, TTreeNodeAttachMode mode, void* userData) {
  return FParts->Structure.InsertNode(RootIfNull(node), mode, userData);
}

void TBaseTree::DeleteNode(TTreeNode* node, bool reindex) {
  FParts->Structure.DeleteNode(node, reindex);
}

void TBaseTree::DeleteChildren(TTreeNode* node, bool resetHasChildren) {
  FParts->Structure.DeleteChildren(RootIfNull(node), resetHasChildren);
}

void TBaseTree::DeleteNodes(std::span<TTreeNode* const> nodes) {
  FParts->Structure.DeleteNodes(nodes);
}

void TBaseTree::DeleteSelectedNodes() {
  FParts->Structure.DeleteSelectedNodes();
}

void TBaseTree::Clear() {
  FParts->Structure.Clear();
}

std::uint32_t TBaseTree::GetChildCount(const TTreeNode* node) const {
  return (node != nullptr ? node : FRoot)->ChildCount;
}

void TBaseTree::SetChildCount(TTreeNode* node, std::uint32_t count) {
  FParts->Structure.SetChildCount(RootIfNull(node), count);
}

std::uint32_t TBaseTree::GetRootNodeCount() const {
  return FParts->Structure.GetRootNodeCount();
}

void TBaseTree::SetRootNodeCount(std::uint32_t value) {
  FParts->Structure.SetRootNodeCount(value);
}

std::uint32_t TBaseTree::GetTotalCount() {
  const auto hold = FParts->Notifier.HoldUpdates();
  ValidateNode(FRoot, true);
  return FRoot->TotalCount - 1;
}

std::uint32_t TBaseTree::GetVisibleCount() const {
  return FParts->Store.GetVisibleCount();
}

bool TBaseTree::GetHasChildren(const TTreeNode* node) const {
  return (node != nullptr ? node : FRoot)->Has(vsHasChildren);
}

void TBaseTree::SetHasChildren(TTreeNode* node, bool value) {
  if (node == nullptr || HasOption(toReadOnly)) {
    return;
  }
  node->States.Set(vsHasChildren, value);
  if (!value) {
    DeleteChildren(node);
  }
  DetermineHiddenChildrenFlag(node);
}

void TBaseTree::SetDisabled(TTreeNode* node, bool value) {
  if (node != nullptr && node != FRoot && node->Has(vsDisabled) != value) {
    node->States.Set(vsDisabled, value);
    InvalidateNode(node);
  }
}

// --- Initialising ----------------------------------------------------------------------------------------------------

void TBaseTree::InitNode(TTreeNode* node) {
  TNodeInitializer(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).InitNode(node);
}

void TBaseTree::InitChildren(TTreeNode* node) {
  TNodeInitializer(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).InitChildren(RootIfNull(node));
}

void TBaseTree::ValidateNode(TTreeNode* node, bool recursive) {
  TNodeInitializer(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).ValidateNode(RootIfNull(node), recursive);
}

void TBaseTree::ValidateChildren(TTreeNode* node, bool recursive) {
  TNodeInitializer(FParts->Hooks.Model, FParts->Invalidator, FParts->Store)
      .ValidateChildren(RootIfNull(node), recursive);
}

void TBaseTree::ReinitNode(TTreeNode* node, bool recursive) {
  TNodeInitializer(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).ReinitNode(RootIfNull(node), recursive);
}

void TBaseTree::ReinitChildren(TTreeNode* node, bool recursive) {
  TNodeInitializer(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).ReinitChildren(RootIfNull(node), recursive);
}

void TBaseTree::ResetNode(TTreeNode* node) {
  TNodeInitializer(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).ResetNode(RootIfNull(node));
}

void TBaseTree::DoInitNode(TTreeNode* parent, TTreeNode* node, TTreeNodeInitStates& initStates) {
  OnInitNode(this, parent, node, initStates);
}

void TBaseTree::DoInitChildren(TTreeNode* node, std::uint32_t& childCount) {
  OnInitChildren(this, node, childCount);
}

void TBaseTree::DoReset(TTreeNode* node) {
  OnResetNode(this, node);
}

// --- Moving, copying and sorting -------------------------------------------------------------------------------------

TTransferSide TBaseTree::TransferSide() {
  return {*this, FParts->Hooks.Model, FParts->Store, FParts->Notifier};
}

TTransferSide TBaseTree::TransferSideOf(const TTreeNode* node) {
  return node != nullptr ? TreeFromNode(node)->TransferSide() : TransferSide();
}

void TBaseTree::MoveTo(TTreeNode* source, TTreeNode* target, TTreeNodeAttachMode mode, bool childrenOnly) {
  TNodeTransfer(TransferSide(), TransferSideOf(target), source, target, mode, childrenOnly).Move();
}

void TBaseTree::MoveTo(TTreeNode* source, TBaseTree& tree, TTreeNodeAttachMode mode, bool childrenOnly) {
  MoveTo(source, tree.FRoot, mode, childrenOnly);
}

TTreeNode* TBaseTree::CopyTo(TTreeNode* source, TTreeNode* target, TTreeNodeAttachMode mode, bool childrenOnly) {
  return TNodeTransfer(TransferSide(), TransferSideOf(target), source, target, mode, childrenOnly).Copy();
}

TTreeNode* TBaseTree::CopyTo(TTreeNode* source, TBaseTree& tree, TTreeNodeAttachMode mode, bool childrenOnly) {
  return CopyTo(source, tree.FRoot, mode, childrenOnly);
}

bool TBaseTree::DoNodeMoving(TTreeNode* node, TTreeNode* target) {
  bool allowed = true;
  OnNodeMoving(this, node, target, allowed);
  return allowed;
}

void TBaseTree::DoNodeMoved(TTreeNode* node) {
  OnNodeMoved(this, node);
}

bool TBaseTree::DoNodeCopying(TTreeNode* node, TTreeNode* target) {
  bool allowed = true;
  OnNodeCopying(this, node, target, allowed);
  return allowed;
}

void TBaseTree::DoNodeCopied(TTreeNode* node) {
  OnNodeCopied(this, node);
}

void TBaseTree::Sort(TTreeNode* node, TColumnIndex column, TSortDirection direction, bool doInit) {
  TNodeSorter(FParts->Hooks.Model, FParts->Invalidator, FParts->Store, FParts->Notifier, FParts->Structure, column,
              direction, doInit)
      .SortChildren(RootIfNull(node));
}

void TBaseTree::SortTree(TColumnIndex column, TSortDirection direction, bool doInit) {
  TNodeSorter(FParts->Hooks.Model, FParts->Invalidator, FParts->Store, FParts->Notifier, FParts->Structure, column,
              direction, doInit)
      .SortTree();
}

int TBaseTree::DoCompare(TTreeNode* node1, TTreeNode* node2, TColumnIndex column) {
  int result = 0;
  OnCompareNodes(this, node1, node2, column, result);
  return result;
}

}  // namespace tamsenvue
