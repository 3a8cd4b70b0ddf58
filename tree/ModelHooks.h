#pragma once

#include "tree/BaseTree.h"
#include "tree/model/ModelHost.h"

namespace tamsenvue {

// The tree as the host of its model, and the hooks of the model that the other parts call besides its public face.
// Each one stands for the tree itself, and a descendant's overrides take part. Only the tree makes one, for the parts
// that it wires.
class TBaseTree::TModelHooks final : public TModelHost {
 public:
  TTreeStates GetTreeStates() const override { return FTree.GetTreeStates(); }
  void DoStateChange(TTreeStates enter, TTreeStates leave) const override { FTree.DoStateChange(enter, leave); }
  bool HasOption(TTreePaintOption option) const override { return FTree.HasOption(option); }
  bool HasOption(TTreeAnimationOption option) const override { return FTree.HasOption(option); }
  bool HasOption(TTreeAutoOption option) const override { return FTree.HasOption(option); }
  bool HasOption(TTreeSelectionOption option) const override { return FTree.HasOption(option); }
  bool HasOption(TTreeMiscOption option) const override { return FTree.HasOption(option); }
  void SetOption(TTreeAnimationOption option, bool on) const override { FTree.GetOptions().Set(option, on); }
  void SetOption(TTreeMiscOption option, bool on) const override { FTree.GetOptions().Set(option, on); }
  bool IsLoading() const override { return FTree.IsLoading(); }
  bool IsDestroying() const override { return FTree.IsDestroying(); }
  bool IsDesigning() const override { return FTree.IsDesigning(); }
  void UpdateDesigner() const override { FTree.UpdateDesigner(); }
  TLifeGuard GuardTree() const override { return TLifeGuard(&FTree); }
  HWND GetWindowHandle() const override { return FTree.GetWindowHandle(); }
  TTreeNode* GetRootNode() const override { return FTree.GetRootNode(); }
  int GetDefaultNodeHeight() const override { return FTree.GetDefaultNodeHeight(); }
  std::uint32_t GetVisibleCount() const override { return FTree.GetVisibleCount(); }
  void ValidateNodeDataSize(int& size) const override { FTree.ValidateNodeDataSize(size); }
  TTreeNode* MakeNewNode() const override { return FTree.MakeNewNode(); }
  void InternalConnectNode(TTreeNode* node, TTreeNode* destination, TTreeNodeAttachMode mode) const override {
    FTree.InternalConnectNode(node, destination, FTree, mode);
  }
  void InternalDisconnectNode(TTreeNode* node, bool keepFocus, bool reindex) const override {
    FTree.InternalDisconnectNode(node, keepFocus, reindex);
  }
  void InitNode(TTreeNode* node) const override { FTree.InitNode(node); }
  void InitChildren(TTreeNode* node) const override { FTree.InitChildren(node); }
  void ValidateChildren(TTreeNode* node, bool recursive) const override { FTree.ValidateChildren(node, recursive); }
  void ReinitNode(TTreeNode* node, bool recursive) const override { FTree.ReinitNode(node, recursive); }
  void ReinitChildren(TTreeNode* node, bool recursive) const override { FTree.ReinitChildren(node, recursive); }
  void SetChildCount(TTreeNode* node, std::uint32_t count) const override { FTree.SetChildCount(node, count); }
  void DeleteChildren(TTreeNode* node, bool resetHasChildren) const override {
    FTree.DeleteChildren(node, resetHasChildren);
  }
  void Clear() const override { FTree.Clear(); }
  void SetExpanded(TTreeNode* node, bool value) const override { FTree.SetExpanded(node, value); }
  void ToggleNode(TTreeNode* node) const override { FTree.ToggleNode(node); }
  void SetNodeHeight(TTreeNode* node, int value) const override { FTree.SetNodeHeight(node, value); }
  void Sort(TTreeNode* node, TColumnIndex column, TSortDirection direction, bool doInit) const override {
    FTree.Sort(node, column, direction, doInit);
  }
  void SortTree(TColumnIndex column, TSortDirection direction, bool doInit) const override {
    FTree.SortTree(column, direction, doInit);
  }
  void DetermineHiddenChildrenFlag(TTreeNode* node) const override { FTree.DetermineHiddenChildrenFlag(node); }
  void DetermineHiddenChildrenFlagAllNodes() const override { FTree.DetermineHiddenChildrenFlagAllNodes(); }
  TTreeNode* GetFirst() const override { return FTree.GetFirst(); }
  TTreeNode* GetFirstNoInit() const override { return FTree.GetFirstNoInit(); }
  TTreeNode* GetFirstVisible() const override { return FTree.GetFirstVisible(); }
  TTreeNode* GetFirstVisibleNoInit() const override { return FTree.GetFirstVisibleNoInit(); }
  TTreeNode* GetLastChild(TTreeNode* node) const override { return FTree.GetLastChild(node); }
  TTreeNode* GetLastVisibleNoInit(TTreeNode* node) const override { return FTree.GetLastVisibleNoInit(node); }
  TTreeNode* GetNext(TTreeNode* node) const override { return FTree.GetNext(node); }
  TTreeNode* GetNextNoInit(TTreeNode* node) const override { return FTree.GetNextNoInit(node); }
  TTreeNode* GetNextVisible(TTreeNode* node) const override { return FTree.GetNextVisible(node); }
  TTreeNode* GetNextVisibleNoInit(TTreeNode* node) const override { return FTree.GetNextVisibleNoInit(node); }
  TTreeNode* GetPreviousNoInit(TTreeNode* node) const override { return FTree.GetPreviousNoInit(node); }
  TTreeNode* GetPreviousVisible(TTreeNode* node) const override { return FTree.GetPreviousVisible(node); }
  void DoFreeNode(TTreeNode* node) const override { FTree.DoFreeNode(node); }
  void DoInitNode(TTreeNode* parent, TTreeNode* node, TTreeNodeInitStates& initStates) const override {
    FTree.DoInitNode(parent, node, initStates);
  }
  void DoInitChildren(TTreeNode* node, std::uint32_t& childCount) const override {
    FTree.DoInitChildren(node, childCount);
  }
  void DoReset(TTreeNode* node) const override { FTree.DoReset(node); }
  bool DoNodeCopying(TTreeNode* node, TTreeNode* target) const override { return FTree.DoNodeCopying(node, target); }
  void DoNodeCopied(TTreeNode* node) const override { FTree.DoNodeCopied(node); }
  bool DoExpanding(TTreeNode* node) const override { return FTree.DoExpanding(node); }
  void DoExpanded(TTreeNode* node) const override { FTree.DoExpanded(node); }
  bool DoCollapsing(TTreeNode* node) const override { return FTree.DoCollapsing(node); }
  void DoCollapsed(TTreeNode* node) const override { FTree.DoCollapsed(node); }
  int DoCompare(TTreeNode* node1, TTreeNode* node2, TColumnIndex column) const override {
    return FTree.DoCompare(node1, node2, column);
  }
  void DoMeasureItem(TCanvas& canvas, TTreeNode* node, int& nodeHeight) const override {
    FTree.DoMeasureItem(canvas, node, nodeHeight);
  }
  bool DoValidateCache() const override { return FTree.DoValidateCache(); }
  bool DoChecking(TTreeNode* node, TCheckState& newCheckState) const override {
    return FTree.DoChecking(node, newCheckState);
  }
  void DoCheckClick(TTreeNode* node, TCheckState newCheckState) const override {
    FTree.DoCheckClick(node, newCheckState);
  }
  void DoChange(TTreeNode* node) const override { FTree.DoChange(node); }
  void DoStructureChange(TTreeNode* node, TChangeReason reason) const override {
    FTree.DoStructureChange(node, reason);
  }
  void DoUpdating(TTreeUpdateState state) const override { FTree.DoUpdating(state); }
  void DoFocusNode(TTreeNode* node, bool ask) const override { FTree.DoFocusNode(node, ask); }
  bool DoFocusChanging(TTreeNode* oldNode, TTreeNode* newNode, TColumnIndex oldColumn,
                       TColumnIndex newColumn) const override {
    return FTree.DoFocusChanging(oldNode, newNode, oldColumn, newColumn);
  }
  void DoFocusChange(TTreeNode* node, TColumnIndex column) const override { FTree.DoFocusChange(node, column); }
  void DoSaveUserData(TTreeNode* node, TStream& stream) const override { FTree.DoSaveUserData(node, stream); }
  void DoLoadUserData(TTreeNode* node, TStream& stream) const override { FTree.DoLoadUserData(node, stream); }
  void DoLoadingNode(TTreeNode* node) const override { FTree.DoLoadingNode(node); }
  void BeginUpdate() const override { FTree.BeginUpdate(); }
  void EndUpdate() const override { FTree.EndUpdate(); }
  bool IsUpdating() const override { return FTree.IsUpdating(); }
  void SetUpdateState(bool updating) const override { FTree.SetUpdateState(updating); }
  void Change(TTreeNode* node) const override { FTree.Change(node); }
  void StructureChange(TTreeNode* node, TChangeReason reason) const override { FTree.StructureChange(node, reason); }
  void AdviseChangeEvent(bool structureChange, TTreeNode* node, TChangeReason reason) const override {
    FTree.AdviseChangeEvent(structureChange, node, reason);
  }
  void InvalidateCache() const override { FTree.InvalidateCache(); }
  void ValidateCache() const override { FTree.ValidateCache(); }
  void RefreshRows() const override { FTree.RefreshRows(); }
  int GetContentHeight() const override { return FTree.GetContentHeight(); }
  bool CheckParentCheckState(TTreeNode* node, TCheckState newCheckState) const override {
    return FTree.CheckParentCheckState(node, newCheckState);
  }
  TCheckState DetermineNextCheckState(TCheckType checkType, TCheckState checkState) const override {
    return FTree.DetermineNextCheckState(checkType, checkState);
  }
  int GetSelectedCount() const override { return FTree.GetSelectedCount(); }
  std::vector<TTreeNode*> GetSortedSelection(bool trimOverlapped) const override {
    return FTree.GetSortedSelection(trimOverlapped);
  }
  void ClearSelection() const override { FTree.ClearSelection(); }
  void AddToSelection(TTreeNode* node) const override { FTree.AddToSelection(node); }
  void AddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) const override {
    FTree.AddToSelection(nodes, forceInsert);
  }
  void RemoveFromSelection(TTreeNode* node) const override { FTree.RemoveFromSelection(node); }
  bool InternalAddToSelection(TTreeNode* node, bool forceInsert) const override {
    return FTree.InternalAddToSelection(node, forceInsert);
  }
  bool InternalAddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) const override {
    return FTree.InternalAddToSelection(nodes, forceInsert);
  }
  void InternalClearSelection() const override { FTree.InternalClearSelection(); }
  bool InternalRemoveFromSelection(TTreeNode* node) const override { return FTree.InternalRemoveFromSelection(node); }
  void PackSelection() const override { FTree.PackSelection(); }
  void InternalCacheNode(TTreeNode* node) const override { FTree.InternalCacheNode(node); }
  void ClearTempCache() const override { FTree.ClearTempCache(); }
  void AddCachedToSelection() const override { FTree.AddCachedToSelection(); }
  void SelectNodes(TTreeNode* startNode, TTreeNode* endNode, bool addOnly) const override {
    FTree.SelectNodes(startNode, endNode, addOnly);
  }
  void ToggleSelection(TTreeNode* startNode, TTreeNode* endNode) const override {
    FTree.ToggleSelection(startNode, endNode);
  }
  void HandleClickSelection(TTreeNode* lastFocused, TTreeNode* newNode, TShiftState shift,
                            bool dragPending) const override {
    FTree.HandleClickSelection(lastFocused, newNode, shift, dragPending);
  }
  TTreeNode* GetRangeAnchor() const override { return FTree.GetRangeAnchor(); }
  void SetRangeAnchor(TTreeNode* value) const override { FTree.SetRangeAnchor(value); }
  void ResetRangeAnchor() const override { FTree.ResetRangeAnchor(); }
  void SetLastSelectionLevel(int value) const override { FTree.SetLastSelectionLevel(value); }
  TTreeNode* GetFocusedNode() const override { return FTree.GetFocusedNode(); }
  TColumnIndex GetFocusedColumn() const override { return FTree.GetFocusedColumn(); }
  void StoreFocusedColumn(TColumnIndex value) const override { FTree.StoreFocusedColumn(value); }
  void WriteNode(TStream& stream, TTreeNode* node) const override { FTree.WriteNode(stream, node); }
  void WriteChunks(TStream& stream, TTreeNode* node) const override { FTree.WriteChunks(stream, node); }
  void FinishChunkHeader(TStream& stream, std::int64_t startPos, std::int64_t endPos) const override {
    FTree.FinishChunkHeader(stream, startPos, endPos);
  }
  void InternalAddFromStream(TStream& stream, int version, TTreeNode* node) const override {
    FTree.InternalAddFromStream(stream, version, node);
  }
  void ReadNode(TStream& stream, int version, TTreeNode* node) const override { FTree.ReadNode(stream, version, node); }
  bool ReadChunk(TStream& stream, int version, TTreeNode* node, int chunkType, int chunkSize) const override {
    return FTree.ReadChunk(stream, version, node, chunkType, chunkSize);
  }
  TRect GetClientRect() const override { return FTree.GetClientRect(); }
  TPoint GetOffsetXY() const override { return FTree.GetOffsetXY(); }
  TRect GetDisplayRect(TTreeNode* node, TColumnIndex column, bool textOnly) const override {
    return FTree.GetDisplayRect(node, column, textOnly);
  }
  TTreeNode* GetNodeAtPosition(int position, int& nodeTop) const override {
    return FTree.GetNodeAtPosition(position, nodeTop);
  }
  TTreeNode* GetTopNode() const override { return FTree.GetTopNode(); }
  void SetTopNode(TTreeNode* node) const override { FTree.SetTopNode(node); }
  bool ScrollIntoView(TTreeNode* node, bool center, bool horizontally) const override {
    return FTree.ScrollIntoView(node, center, horizontally);
  }
  TTreeNode* GetDropTargetNode() const override { return FTree.GetDropTargetNode(); }
  bool IsEditing() const override { return FTree.IsEditing(); }
  bool CancelEditNode() const override { return FTree.CancelEditNode(); }
  void CancelTimedInput() const override { FTree.CancelTimedInput(); }

  bool GetUseColumns() const override;
  bool IsValidColumn(TColumnIndex column) const override;
  bool IsVisibleColumn(TColumnIndex column) const override;
  TColumnIndex GetMainColumn() const override;
  TColumnIndex GetFirstVisibleColumn() const override;
  TColumnIndex GetSortColumn() const override;
  TSortDirection GetSortDirection() const override;

  // Tells every part of an event of the model, in their order.
  void Tell(void (TTreePart::*event)()) const override { FTree.TellParts(event); }
  // Asks every part, in their order, until one refuses.
  bool AskAll(bool (TTreePart::*question)()) const override {
    for (TTreePart* part : FTree.FPartOrder) {
      if (!(part->*question)()) {
        return false;
      }
    }
    return true;
  }

  // Between two trees, for moves and copies.
  void InternalConnectNode(TTreeNode* node, TTreeNode* destination, TBaseTree& target, TTreeNodeAttachMode mode) const {
    FTree.InternalConnectNode(node, destination, target, mode);
  }
  bool DoNodeMoving(TTreeNode* node, TTreeNode* target) const { return FTree.DoNodeMoving(node, target); }
  void DoNodeMoved(TTreeNode* node) const { FTree.DoNodeMoved(node); }

 private:
  friend class TBaseTree;

  explicit TModelHooks(TBaseTree& tree) : FTree(tree) {}

  TBaseTree& FTree;
};

}  // namespace tamsenvue
