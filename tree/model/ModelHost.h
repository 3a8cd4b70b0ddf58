#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/controls/ControlTypes.h"
#include "framework/core/Geometry.h"
#include "framework/core/Object.h"
#include "framework/core/Win32.h"
#include "tree/TreeOptions.h"
#include "tree/model/NodeWalker.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

class TCanvas;
class TStream;
class TTreePart;

// What the model asks of the tree that holds it: the tree's public calls, the owner's events, and what the view and
// the columns answer. The tree answers through its model hooks, and a test through a host of its own, so the model
// builds without a window. Every call stands for the tree itself, with a descendant's overrides. The calls are const,
// as hooks are: they change the tree, not the host.
class TModelHost {
 public:
  TModelHost() = default;
  TModelHost(const TModelHost&) = default;
  TModelHost& operator=(const TModelHost&) = delete;

  // --- The states, and the one way in which they change (a state that is in both sets is left) ---------------------
  virtual TTreeStates GetTreeStates() const = 0;
  bool HasState(TTreeState state) const { return GetTreeStates().Has(state); }
  virtual void DoStateChange(TTreeStates enter, TTreeStates leave) const = 0;

  // --- The tree as a component ---------------------------------------------------------------------------------------
  // An option of any of the five sets.
  virtual bool HasOption(TTreePaintOption option) const = 0;
  virtual bool HasOption(TTreeAnimationOption option) const = 0;
  virtual bool HasOption(TTreeAutoOption option) const = 0;
  virtual bool HasOption(TTreeSelectionOption option) const = 0;
  virtual bool HasOption(TTreeMiscOption option) const = 0;
  virtual void SetOption(TTreeAnimationOption option, bool on) const = 0;
  virtual void SetOption(TTreeMiscOption option, bool on) const = 0;
  virtual bool IsLoading() const = 0;
  virtual bool IsDestroying() const = 0;
  virtual bool IsDesigning() const = 0;
  virtual void UpdateDesigner() const = 0;
  // Keeps the tree's memory across a call of the owner's that may free it.
  virtual TLifeGuard GuardTree() const = 0;
  // The tree's window; null before it has one.
  virtual HWND GetWindowHandle() const = 0;
  bool HandleAllocated() const { return GetWindowHandle() != nullptr; }
  // Whether a changed setting is to be shown now: the tree has a window and is not being loaded.
  bool IsLive() const { return HandleAllocated() && !IsLoading(); }

  // --- Nodes, and making them ready ----------------------------------------------------------------------------------
  virtual TTreeNode* GetRootNode() const = 0;
  TTreeNode* RootIfNull(TTreeNode* node) const { return node != nullptr ? node : GetRootNode(); }
  virtual int GetDefaultNodeHeight() const = 0;
  virtual std::uint32_t GetVisibleCount() const = 0;
  virtual void ValidateNodeDataSize(int& size) const = 0;
  virtual TTreeNode* MakeNewNode() const = 0;
  // Into this tree.
  virtual void InternalConnectNode(TTreeNode* node, TTreeNode* destination, TTreeNodeAttachMode mode) const = 0;
  virtual void InternalDisconnectNode(TTreeNode* node, bool keepFocus, bool reindex = true) const = 0;
  virtual void InitNode(TTreeNode* node) const = 0;
  virtual void InitChildren(TTreeNode* node) const = 0;
  void EnsureInitialized(TTreeNode* node) const {
    if (!node->Has(vsInitialized)) {
      InitNode(node);
    }
  }
  void EnsureChildren(TTreeNode* node) const {
    if (node->HasPendingChildren()) {
      InitChildren(node);
    }
  }
  virtual void ValidateChildren(TTreeNode* node, bool recursive) const = 0;
  virtual void ReinitNode(TTreeNode* node, bool recursive) const = 0;
  virtual void ReinitChildren(TTreeNode* node, bool recursive) const = 0;
  virtual void SetChildCount(TTreeNode* node, std::uint32_t count) const = 0;
  virtual void DeleteChildren(TTreeNode* node, bool resetHasChildren = false) const = 0;
  virtual void Clear() const = 0;
  virtual void SetExpanded(TTreeNode* node, bool value) const = 0;
  virtual void ToggleNode(TTreeNode* node) const = 0;
  virtual void SetNodeHeight(TTreeNode* node, int value) const = 0;
  virtual void Sort(TTreeNode* node, TColumnIndex column, TSortDirection direction, bool doInit = true) const = 0;
  virtual void SortTree(TColumnIndex column, TSortDirection direction, bool doInit = true) const = 0;
  virtual void DetermineHiddenChildrenFlag(TTreeNode* node) const = 0;
  virtual void DetermineHiddenChildrenFlagAllNodes() const = 0;

  // --- Walks, as the tree's public ones ------------------------------------------------------------------------------
  virtual TTreeNode* GetFirst() const = 0;
  virtual TTreeNode* GetFirstNoInit() const = 0;
  virtual TTreeNode* GetFirstVisible() const = 0;
  virtual TTreeNode* GetFirstVisibleNoInit() const = 0;
  virtual TTreeNode* GetLastChild(TTreeNode* node) const = 0;
  virtual TTreeNode* GetLastVisibleNoInit(TTreeNode* node = nullptr) const = 0;
  virtual TTreeNode* GetNext(TTreeNode* node) const = 0;
  virtual TTreeNode* GetNextNoInit(TTreeNode* node) const = 0;
  virtual TTreeNode* GetNextVisible(TTreeNode* node) const = 0;
  virtual TTreeNode* GetNextVisibleNoInit(TTreeNode* node) const = 0;
  virtual TTreeNode* GetPreviousNoInit(TTreeNode* node) const = 0;
  virtual TTreeNode* GetPreviousVisible(TTreeNode* node) const = 0;

  // --- The owner's events --------------------------------------------------------------------------------------------
  virtual void DoFreeNode(TTreeNode* node) const = 0;
  virtual void DoInitNode(TTreeNode* parent, TTreeNode* node, TTreeNodeInitStates& initStates) const = 0;
  virtual void DoInitChildren(TTreeNode* node, std::uint32_t& childCount) const = 0;
  virtual void DoReset(TTreeNode* node) const = 0;
  virtual bool DoNodeCopying(TTreeNode* node, TTreeNode* target) const = 0;
  virtual void DoNodeCopied(TTreeNode* node) const = 0;
  virtual bool DoExpanding(TTreeNode* node) const = 0;
  virtual void DoExpanded(TTreeNode* node) const = 0;
  virtual bool DoCollapsing(TTreeNode* node) const = 0;
  virtual void DoCollapsed(TTreeNode* node) const = 0;
  virtual int DoCompare(TTreeNode* node1, TTreeNode* node2, TColumnIndex column) const = 0;
  virtual void DoMeasureItem(TCanvas& canvas, TTreeNode* node, int& nodeHeight) const = 0;
  virtual bool DoValidateCache() const = 0;
  virtual bool DoChecking(TTreeNode* node, TCheckState& newCheckState) const = 0;
  virtual void DoCheckClick(TTreeNode* node, TCheckState newCheckState) const = 0;
  virtual void DoChange(TTreeNode* node) const = 0;
  virtual void DoStructureChange(TTreeNode* node, TChangeReason reason) const = 0;
  virtual void DoUpdating(TTreeUpdateState state) const = 0;
  virtual void DoFocusNode(TTreeNode* node, bool ask) const = 0;
  virtual bool DoFocusChanging(TTreeNode* oldNode, TTreeNode* newNode, TColumnIndex oldColumn,
                               TColumnIndex newColumn) const = 0;
  virtual void DoFocusChange(TTreeNode* node, TColumnIndex column) const = 0;
  virtual void DoSaveUserData(TTreeNode* node, TStream& stream) const = 0;
  virtual void DoLoadUserData(TTreeNode* node, TStream& stream) const = 0;
  virtual void DoLoadingNode(TTreeNode* node) const = 0;

  // --- Changes, the cache and updates --------------------------------------------------------------------------------
  virtual void BeginUpdate() const = 0;
  virtual void EndUpdate() const = 0;
  virtual bool IsUpdating() const = 0;
  virtual void SetUpdateState(bool updating) const = 0;
  virtual void Change(TTreeNode* node) const = 0;
  virtual void StructureChange(TTreeNode* node, TChangeReason reason) const = 0;
  virtual void AdviseChangeEvent(bool structureChange, TTreeNode* node, TChangeReason reason) const = 0;
  virtual void InvalidateCache() const = 0;
  virtual void ValidateCache() const = 0;
  virtual void RefreshRows() const = 0;
  virtual int GetContentHeight() const = 0;

  // --- Check states --------------------------------------------------------------------------------------------------
  virtual bool CheckParentCheckState(TTreeNode* node, TCheckState newCheckState) const = 0;
  virtual TCheckState DetermineNextCheckState(TCheckType checkType, TCheckState checkState) const = 0;

  // --- The selection and the focus -----------------------------------------------------------------------------------
  virtual int GetSelectedCount() const = 0;
  virtual std::vector<TTreeNode*> GetSortedSelection(bool trimOverlapped) const = 0;
  virtual void ClearSelection() const = 0;
  virtual void AddToSelection(TTreeNode* node) const = 0;
  virtual void AddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert = false) const = 0;
  virtual void RemoveFromSelection(TTreeNode* node) const = 0;
  virtual bool InternalAddToSelection(TTreeNode* node, bool forceInsert) const = 0;
  virtual bool InternalAddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) const = 0;
  virtual void InternalClearSelection() const = 0;
  virtual bool InternalRemoveFromSelection(TTreeNode* node) const = 0;
  virtual void PackSelection() const = 0;
  virtual void InternalCacheNode(TTreeNode* node) const = 0;
  virtual void ClearTempCache() const = 0;
  virtual void AddCachedToSelection() const = 0;
  virtual void SelectNodes(TTreeNode* startNode, TTreeNode* endNode, bool addOnly) const = 0;
  virtual void ToggleSelection(TTreeNode* startNode, TTreeNode* endNode) const = 0;
  virtual void HandleClickSelection(TTreeNode* lastFocused, TTreeNode* newNode, TShiftState shift,
                                    bool dragPending) const = 0;
  virtual TTreeNode* GetRangeAnchor() const = 0;
  virtual void SetRangeAnchor(TTreeNode* value) const = 0;
  virtual void ResetRangeAnchor() const = 0;
  virtual void SetLastSelectionLevel(int value) const = 0;
  virtual TTreeNode* GetFocusedNode() const = 0;
  virtual TColumnIndex GetFocusedColumn() const = 0;
  virtual void StoreFocusedColumn(TColumnIndex value) const = 0;

  // --- Streams -------------------------------------------------------------------------------------------------------
  virtual void WriteNode(TStream& stream, TTreeNode* node) const = 0;
  virtual void WriteChunks(TStream& stream, TTreeNode* node) const = 0;
  virtual void FinishChunkHeader(TStream& stream, std::int64_t startPos, std::int64_t endPos) const = 0;
  virtual void InternalAddFromStream(TStream& stream, int version, TTreeNode* node) const = 0;
  virtual void ReadNode(TStream& stream, int version, TTreeNode* node) const = 0;
  virtual bool ReadChunk(TStream& stream, int version, TTreeNode* node, int chunkType, int chunkSize) const = 0;

  // --- What the view answers -----------------------------------------------------------------------------------------
  virtual TRect GetClientRect() const = 0;
  int GetClientHeight() const { return GetClientRect().bottom; }
  virtual TPoint GetOffsetXY() const = 0;
  virtual TRect GetDisplayRect(TTreeNode* node, TColumnIndex column, bool textOnly) const = 0;
  virtual TTreeNode* GetNodeAtPosition(int position, int& nodeTop) const = 0;
  virtual TTreeNode* GetTopNode() const = 0;
  virtual void SetTopNode(TTreeNode* node) const = 0;
  virtual bool ScrollIntoView(TTreeNode* node, bool center, bool horizontally = false) const = 0;
  virtual TTreeNode* GetDropTargetNode() const = 0;
  virtual bool IsEditing() const = 0;
  virtual bool CancelEditNode() const = 0;
  virtual void CancelTimedInput() const = 0;

  // --- What the columns answer ---------------------------------------------------------------------------------------
  virtual bool GetUseColumns() const = 0;
  virtual bool IsValidColumn(TColumnIndex column) const = 0;
  virtual bool IsVisibleColumn(TColumnIndex column) const = 0;
  virtual TColumnIndex GetMainColumn() const = 0;
  virtual TColumnIndex GetFirstVisibleColumn() const = 0;
  virtual TColumnIndex GetSortColumn() const = 0;
  virtual TSortDirection GetSortDirection() const = 0;

  // --- The parts -----------------------------------------------------------------------------------------------------
  // Tells every part of an event of the model, in their order.
  virtual void Tell(void (TTreePart::*event)()) const = 0;
  // Asks every part, in their order, until one refuses.
  virtual bool AskAll(bool (TTreePart::*question)()) const = 0;

 protected:
  ~TModelHost() = default;
};

// Lets the walks initialise what they return, through the host's InitNode and InitChildren.
class TWalkInitializer final : public TNodeInitializing {
 public:
  explicit TWalkInitializer(const TModelHost& host) : FHost(host) {}

  void InitNode(TTreeNode* node) override { FHost.InitNode(node); }
  void InitChildren(TTreeNode* node) override { FHost.InitChildren(node); }

 private:
  const TModelHost& FHost;
};

}  // namespace tamsenvue
