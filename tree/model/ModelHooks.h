#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// The hooks and helpers of the model that the tree's parts call, besides its public face. Each one stands for the tree
// itself, and a descendant's overrides take part. Only the tree makes one, for the parts that it wires.
class TBaseTree::TModelHooks {
 public:
  void ValidateNodeDataSize(int& size) const { FTree.ValidateNodeDataSize(size); }
  TTreeNode* MakeNewNode() const { return FTree.MakeNewNode(); }
  void InternalConnectNode(TTreeNode* node, TTreeNode* destination, TBaseTree& target, TTreeNodeAttachMode mode) const {
    FTree.InternalConnectNode(node, destination, target, mode);
  }
  void InternalDisconnectNode(TTreeNode* node, bool keepFocus, bool reindex = true) const {
    FTree.InternalDisconnectNode(node, keepFocus, reindex);
  }
  void DoFreeNode(TTreeNode* node) const { FTree.DoFreeNode(node); }
  void InitNode(TTreeNode* node) const { FTree.InitNode(node); }
  void InitChildren(TTreeNode* node) const { FTree.InitChildren(node); }
  void DoInitNode(TTreeNode* parent, TTreeNode* node, TTreeNodeInitStates& initStates) const {
    FTree.DoInitNode(parent, node, initStates);
  }
  void DoInitChildren(TTreeNode* node, std::uint32_t& childCount) const { FTree.DoInitChildren(node, childCount); }
  void DoReset(TTreeNode* node) const { FTree.DoReset(node); }
  void DetermineHiddenChildrenFlag(TTreeNode* node) const { FTree.DetermineHiddenChildrenFlag(node); }
  void DetermineHiddenChildrenFlagAllNodes() const { FTree.DetermineHiddenChildrenFlagAllNodes(); }
  bool DoNodeMoving(TTreeNode* node, TTreeNode* target) const { return FTree.DoNodeMoving(node, target); }
  void DoNodeMoved(TTreeNode* node) const { FTree.DoNodeMoved(node); }
  bool DoNodeCopying(TTreeNode* node, TTreeNode* target) const { return FTree.DoNodeCopying(node, target); }
  void DoNodeCopied(TTreeNode* node) const { FTree.DoNodeCopied(node); }
  bool DoExpanding(TTreeNode* node) const { return FTree.DoExpanding(node); }
  void DoExpanded(TTreeNode* node) const { FTree.DoExpanded(node); }
  bool DoCollapsing(TTreeNode* node) const { return FTree.DoCollapsing(node); }
  void DoCollapsed(TTreeNode* node) const { FTree.DoCollapsed(node); }
  int DoCompare(TTreeNode* node1, TTreeNode* node2, TColumnIndex column) const {
    return FTree.DoCompare(node1, node2, column);
  }
  void DoMeasureItem(TCanvas& canvas, TTreeNode* node, int& nodeHeight) const {
    FTree.DoMeasureItem(canvas, node, nodeHeight);
  }
  void InvalidateCache() const { FTree.InvalidateCache(); }
  void ValidateCache() const { FTree.ValidateCache(); }
  bool DoValidateCache() const { return FTree.DoValidateCache(); }
  bool CheckParentCheckState(TTreeNode* node, TCheckState newCheckState) const {
    return FTree.CheckParentCheckState(node, newCheckState);
  }
  TCheckState DetermineNextCheckState(TCheckType checkType, TCheckState checkState) const {
    return FTree.DetermineNextCheckState(checkType, checkState);
  }
  bool DoChecking(TTreeNode* node, TCheckState& newCheckState) const { return FTree.DoChecking(node, newCheckState); }
  void DoCheckClick(TTreeNode* node, TCheckState newCheckState) const { FTree.DoCheckClick(node, newCheckState); }
  void Change(TTreeNode* node) const { FTree.Change(node); }
  void StructureChange(TTreeNode* node, TChangeReason reason) const { FTree.StructureChange(node, reason); }
  void AdviseChangeEvent(bool structureChange, TTreeNode* node, TChangeReason reason) const {
    FTree.AdviseChangeEvent(structureChange, node, reason);
  }
  void DoChange(TTreeNode* node) const { FTree.DoChange(node); }
  void DoStructureChange(TTreeNode* node, TChangeReason reason) const { FTree.DoStructureChange(node, reason); }
  void DoUpdating(TTreeUpdateState state) const { FTree.DoUpdating(state); }
  void SetUpdateState(bool updating) const { FTree.SetUpdateState(updating); }
  void AddToSelection(TTreeNode* node) const { FTree.AddToSelection(node); }
  void AddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert = false) const {
    FTree.AddToSelection(nodes, forceInsert);
  }
  void RemoveFromSelection(TTreeNode* node) const { FTree.RemoveFromSelection(node); }
  bool InternalAddToSelection(TTreeNode* node, bool forceInsert) const {
    return FTree.InternalAddToSelection(node, forceInsert);
  }
  bool InternalAddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) const {
    return FTree.InternalAddToSelection(nodes, forceInsert);
  }
  void InternalClearSelection() const { FTree.InternalClearSelection(); }
  bool InternalRemoveFromSelection(TTreeNode* node) const { return FTree.InternalRemoveFromSelection(node); }
  void PackSelection() const { FTree.PackSelection(); }
  void InternalCacheNode(TTreeNode* node) const { FTree.InternalCacheNode(node); }
  void ClearTempCache() const { FTree.ClearTempCache(); }
  void AddCachedToSelection() const { FTree.AddCachedToSelection(); }
  void SelectNodes(TTreeNode* startNode, TTreeNode* endNode, bool addOnly) const {
    FTree.SelectNodes(startNode, endNode, addOnly);
  }
  void ToggleSelection(TTreeNode* startNode, TTreeNode* endNode) const { FTree.ToggleSelection(startNode, endNode); }
  void HandleClickSelection(TTreeNode* lastFocused, TTreeNode* newNode, TShiftState shift, bool dragPending) const {
    FTree.HandleClickSelection(lastFocused, newNode, shift, dragPending);
  }
  TTreeNode* GetRangeAnchor() const { return FTree.GetRangeAnchor(); }
  void SetRangeAnchor(TTreeNode* value) const { FTree.SetRangeAnchor(value); }
  void ResetRangeAnchor() const { FTree.ResetRangeAnchor(); }
  void SetLastSelectionLevel(int value) const { FTree.SetLastSelectionLevel(value); }
  void StoreFocusedColumn(TColumnIndex value) const { FTree.StoreFocusedColumn(value); }
  void DoFocusNode(TTreeNode* node, bool ask) const { FTree.DoFocusNode(node, ask); }
  bool DoFocusChanging(TTreeNode* oldNode, TTreeNode* newNode, TColumnIndex oldColumn, TColumnIndex newColumn) const {
    return FTree.DoFocusChanging(oldNode, newNode, oldColumn, newColumn);
  }
  void DoFocusChange(TTreeNode* node, TColumnIndex column) const { FTree.DoFocusChange(node, column); }
  void WriteNode(TStream& stream, TTreeNode* node) const { FTree.WriteNode(stream, node); }
  void WriteChunks(TStream& stream, TTreeNode* node) const { FTree.WriteChunks(stream, node); }
  void FinishChunkHeader(TStream& stream, std::int64_t startPos, std::int64_t endPos) const {
    FTree.FinishChunkHeader(stream, startPos, endPos);
  }
  void InternalAddFromStream(TStream& stream, int version, TTreeNode* node) const {
    FTree.InternalAddFromStream(stream, version, node);
  }
  void ReadNode(TStream& stream, int version, TTreeNode* node) const { FTree.ReadNode(stream, version, node); }
  bool ReadChunk(TStream& stream, int version, TTreeNode* node, int chunkType, int chunkSize) const {
    return FTree.ReadChunk(stream, version, node, chunkType, chunkSize);
  }
  void DoSaveUserData(TTreeNode* node, TStream& stream) const { FTree.DoSaveUserData(node, stream); }
  void DoLoadUserData(TTreeNode* node, TStream& stream) const { FTree.DoLoadUserData(node, stream); }
  void DoLoadingNode(TTreeNode* node) const { FTree.DoLoadingNode(node); }
  TTreeNode* RootIfNull(TTreeNode* node) const { return FTree.RootIfNull(node); }
  void RefreshRows() const { FTree.RefreshRows(); }

  // Tells every part of an event of the model, in their order.
  void Tell(void (TTreePart::*event)()) const { FTree.TellParts(event); }
  // Asks every part, in their order, until one refuses.
  bool AskAll(bool (TTreePart::*question)()) const {
    for (TTreePart* part : FTree.FPartOrder) {
      if (!(part->*question)()) {
        return false;
      }
    }
    return true;
  }

  // What the model asks of the columns.
  bool GetUseColumns() const;
  bool IsValidColumn(TColumnIndex column) const;
  bool IsVisibleColumn(TColumnIndex column) const;
  TColumnIndex GetMainColumn() const;
  TColumnIndex GetFirstVisibleColumn() const;
  TColumnIndex GetSortColumn() const;
  TSortDirection GetSortDirection() const;

 private:
  friend class TBaseTree;

  explicit TModelHooks(TBaseTree& tree) : FTree(tree) {}

  TBaseTree& FTree;
};

}  // namespace tamsenvue
