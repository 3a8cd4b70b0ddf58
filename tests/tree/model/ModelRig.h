// A tree's model without a tree: the node store and the parts of the model, wired as the tree wires them, under a
// host that answers for the tree as the tree would, without a window. Nodes are named by single letters, as in the
// tests of the whole tree.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/tree/model/LetterOutline.h"
#include "tests/tree/model/ModelChecks.h"
#include "tree/model/ChangeNotifier.h"
#include "tree/model/CheckStates.h"
#include "tree/model/Expander.h"
#include "tree/model/ModelHost.h"
#include "tree/model/ModelView.h"
#include "tree/model/NodeFocus.h"
#include "tree/model/NodeReader.h"
#include "tree/model/NodeSelection.h"
#include "tree/model/NodeStore.h"
#include "tree/model/StructureEditor.h"

namespace tamsenvue {

class TModelRig final : public TModelHost, private TModelView {
 public:
  TModelRig();
  ~TModelRig();

  // Replaces the nodes by those of the outline (see LetterOutline.h).
  void Build(std::string_view outline) { BuildOutline(*this, outline); }
  std::string Outline() const { return OutlineOf(*this, GetRootNode()); }
  TTreeNode* operator[](char letter) const { return FindLetter(*this, letter); }
  char Letter(const TTreeNode* node) const {
    return LetterOf(node, node != nullptr ? Store.GetUserData(node) : nullptr);
  }
  void SetLetter(TTreeNode* node, char letter) const { *static_cast<char*>(Store.GetUserData(node)) = letter; }
  std::string Letters(const std::vector<TTreeNode*>& nodes) const { return LettersOf(*this, nodes); }
  TTreeNode* AddChild(TTreeNode* parent) { return Structure.AddChild(parent, nullptr); }
  std::string Selection() const { return Letters(Selected.GetSorted(false)); }
  // The face's own operations, which no part asks of the host.
  void SetVisible(TTreeNode* node, bool value);
  void SelectAll(bool visibleOnly);
  void InvertSelection(bool visibleOnly);
  void UnselectNodes(TTreeNode* startNode, TTreeNode* endNode);
  // A part that a test adds hears the model's events after the model's own parts, until the rig's end begins.
  void AddPart(TTreePart& part) { FPartOrder.push_back(&part); }

  // The owner's events, as the tree's handlers would have them; unset, each allows what it is asked.
  std::function<bool(TTreeNode* node, TCheckState& state)> OnChecking;
  std::function<int(TTreeNode* node1, TTreeNode* node2, TColumnIndex column)> OnCompare;
  std::function<bool(TTreeNode* node)> OnExpanding;
  std::function<bool(TTreeNode* node)> OnCollapsing;
  std::function<bool(TTreeNode* oldNode, TTreeNode* newNode)> OnFocusChanging;
  std::function<void(TTreeNode* node, std::uint32_t& childCount)> OnInitChildren;
  // What the owner heard, in order, each entry a tag and a letter ("expanded:a"), parted by blanks.
  std::string TakeLog();

  TTreeStates States;
  TTreeAutoOptions AutoOptions = TCustomTreeOptions::kDefaultAutoOptions;
  TTreeSelectionOptions SelectionOptions;
  TTreeMiscOptions MiscOptions = TCustomTreeOptions::kDefaultMiscOptions;
  TTreePaintOptions PaintOptions = TCustomTreeOptions::kDefaultPaintOptions;
  TTreeAnimationOptions AnimationOptions;
  // How often the model asked the view to show something.
  int Shown = 0;

  TNodeStore Store;
  TWalkInitializer WalkInitializer;
  TChangeNotifier Notifier;
  TStructureEditor Structure;
  TExpander Expander;
  TCheckStates Checks;
  TNodeSelection Selected;
  TNodeFocus Focus;
  TNodeReader Reader;

  // --- The host ------------------------------------------------------------------------------------------------------
  TTreeStates GetTreeStates() const override { return States; }
  void DoStateChange(TTreeStates enter, TTreeStates leave) const override;
  bool HasOption(TTreePaintOption option) const override { return PaintOptions.Has(option); }
  bool HasOption(TTreeAnimationOption option) const override { return AnimationOptions.Has(option); }
  bool HasOption(TTreeAutoOption option) const override { return AutoOptions.Has(option); }
  bool HasOption(TTreeSelectionOption option) const override { return SelectionOptions.Has(option); }
  bool HasOption(TTreeMiscOption option) const override { return MiscOptions.Has(option); }
  void SetOption(TTreeAnimationOption option, bool on) const override;
  void SetOption(TTreeMiscOption option, bool on) const override;
  bool IsLoading() const override { return false; }
  bool IsDestroying() const override { return FDestroying; }
  bool IsDesigning() const override { return false; }
  void UpdateDesigner() const override {}
  TLifeGuard GuardTree() const override { return TLifeGuard(nullptr); }
  HWND GetWindowHandle() const override { return nullptr; }

  TTreeNode* GetRootNode() const override { return Self().Store.GetRoot(); }
  int GetDefaultNodeHeight() const override { return GetRootNode()->NodeHeight; }
  std::uint32_t GetVisibleCount() const override { return Store.GetVisibleCount(); }
  void ValidateNodeDataSize(int& size) const override { size = 0; }
  TTreeNode* MakeNewNode() const override;
  void InternalConnectNode(TTreeNode* node, TTreeNode* destination, TTreeNodeAttachMode mode) const override;
  void InternalDisconnectNode(TTreeNode* node, bool keepFocus, bool reindex) const override;
  void InitNode(TTreeNode* node) const override;
  void InitChildren(TTreeNode* node) const override;
  void ValidateChildren(TTreeNode* node, bool recursive) const override;
  void ReinitNode(TTreeNode* node, bool recursive) const override;
  void ReinitChildren(TTreeNode* node, bool recursive) const override;
  void SetChildCount(TTreeNode* node, std::uint32_t count) const override;
  void DeleteChildren(TTreeNode* node, bool resetHasChildren) const override;
  void Clear() const override;
  void SetExpanded(TTreeNode* node, bool value) const override;
  void ToggleNode(TTreeNode* node) const override;
  void SetNodeHeight(TTreeNode* node, int value) const override;
  void Sort(TTreeNode* node, TColumnIndex column, TSortDirection direction, bool doInit) const override;
  void SortTree(TColumnIndex column, TSortDirection direction, bool doInit) const override;
  void DetermineHiddenChildrenFlag(TTreeNode* node) const override;
  void DetermineHiddenChildrenFlagAllNodes() const override;

  TTreeNode* GetFirst() const override { return Walker().FirstChild(nullptr); }
  TTreeNode* GetFirstNoInit() const override { return NoInitWalker().FirstChild(nullptr); }
  TTreeNode* GetFirstVisible() const override { return Walker().FirstVisibleChild(nullptr); }
  TTreeNode* GetFirstVisibleNoInit() const override { return NoInitWalker().FirstVisibleChild(nullptr); }
  TTreeNode* GetLastChild(TTreeNode* node) const override { return Walker().LastChild(node); }
  TTreeNode* GetLastVisibleNoInit(TTreeNode* node) const override { return NoInitWalker().LastVisible(node); }
  TTreeNode* GetNext(TTreeNode* node) const override { return Walker().Next(node); }
  TTreeNode* GetNextNoInit(TTreeNode* node) const override { return NoInitWalker().Next(node); }
  TTreeNode* GetNextVisible(TTreeNode* node) const override { return Walker().NextVisible(node); }
  TTreeNode* GetNextVisibleNoInit(TTreeNode* node) const override { return NoInitWalker().NextVisible(node); }
  TTreeNode* GetPreviousNoInit(TTreeNode* node) const override { return NoInitWalker().Previous(node); }
  TTreeNode* GetPreviousVisible(TTreeNode* node) const override { return Walker().PreviousVisible(node); }

  void DoFreeNode(TTreeNode* node) const override;
  void DoInitNode(TTreeNode* parent, TTreeNode* node, TTreeNodeInitStates& initStates) const override;
  void DoInitChildren(TTreeNode* node, std::uint32_t& childCount) const override;
  void DoReset(TTreeNode* node) const override { Log("reset", node); }
  bool DoNodeCopying(TTreeNode* /*node*/, TTreeNode* /*target*/) const override { return true; }
  void DoNodeCopied(TTreeNode* node) const override { Log("copied", node); }
  bool DoExpanding(TTreeNode* node) const override;
  void DoExpanded(TTreeNode* node) const override { Log("expanded", node); }
  bool DoCollapsing(TTreeNode* node) const override;
  void DoCollapsed(TTreeNode* node) const override { Log("collapsed", node); }
  int DoCompare(TTreeNode* node1, TTreeNode* node2, TColumnIndex column) const override;
  void DoMeasureItem(TCanvas& /*canvas*/, TTreeNode* /*node*/, int& /*nodeHeight*/) const override {}
  bool DoValidateCache() const override { return false; }
  bool DoChecking(TTreeNode* node, TCheckState& newCheckState) const override;
  void DoCheckClick(TTreeNode* node, TCheckState newCheckState) const override;
  void DoChange(TTreeNode* node) const override;
  void DoStructureChange(TTreeNode* node, TChangeReason reason) const override;
  void DoUpdating(TTreeUpdateState state) const override;
  void DoFocusNode(TTreeNode* node, bool ask) const override;
  bool DoFocusChanging(TTreeNode* oldNode, TTreeNode* newNode, TColumnIndex oldColumn,
                       TColumnIndex newColumn) const override;
  void DoFocusChange(TTreeNode* node, TColumnIndex column) const override;
  void DoSaveUserData(TTreeNode* node, TStream& stream) const override;
  void DoLoadUserData(TTreeNode* node, TStream& stream) const override;
  void DoLoadingNode(TTreeNode* /*node*/) const override {}

  void BeginUpdate() const override;
  void EndUpdate() const override;
  bool IsUpdating() const override;
  void SetUpdateState(bool /*updating*/) const override {}
  void Change(TTreeNode* node) const override;
  void StructureChange(TTreeNode* node, TChangeReason reason) const override;
  void AdviseChangeEvent(bool structureChange, TTreeNode* node, TChangeReason reason) const override;
  void InvalidateCache() const override {}
  void ValidateCache() const override {}
  void RefreshRows() const override;
  int GetContentHeight() const override;

  bool CheckParentCheckState(TTreeNode* node, TCheckState newCheckState) const override;
  TCheckState DetermineNextCheckState(TCheckType checkType, TCheckState checkState) const override;

  int GetSelectedCount() const override { return Selected.GetCount(); }
  std::vector<TTreeNode*> GetSortedSelection(bool trimOverlapped) const override;
  void ClearSelection() const override;
  void AddToSelection(TTreeNode* node) const override;
  void AddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) const override;
  void RemoveFromSelection(TTreeNode* node) const override;
  bool InternalAddToSelection(TTreeNode* node, bool forceInsert) const override;
  bool InternalAddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) const override;
  void InternalClearSelection() const override;
  bool InternalRemoveFromSelection(TTreeNode* node) const override;
  void PackSelection() const override;
  void InternalCacheNode(TTreeNode* node) const override;
  void ClearTempCache() const override;
  void AddCachedToSelection() const override;
  void SelectNodes(TTreeNode* startNode, TTreeNode* endNode, bool addOnly) const override;
  void ToggleSelection(TTreeNode* startNode, TTreeNode* endNode) const override;
  void HandleClickSelection(TTreeNode* lastFocused, TTreeNode* newNode, TShiftState shift,
                            bool dragPending) const override;
  TTreeNode* GetRangeAnchor() const override { return Selected.GetRangeAnchor(); }
  void SetRangeAnchor(TTreeNode* value) const override;
  void ResetRangeAnchor() const override;
  void SetLastSelectionLevel(int value) const override;
  TTreeNode* GetFocusedNode() const override { return Focus.GetNode(); }
  TColumnIndex GetFocusedColumn() const override { return Focus.GetColumn(); }
  void StoreFocusedColumn(TColumnIndex value) const override;

  void WriteNode(TStream& stream, TTreeNode* node) const override;
  void WriteChunks(TStream& stream, TTreeNode* node) const override;
  void FinishChunkHeader(TStream& stream, std::int64_t startPos, std::int64_t endPos) const override;
  void InternalAddFromStream(TStream& stream, int version, TTreeNode* node) const override;
  void ReadNode(TStream& stream, int version, TTreeNode* node) const override;
  bool ReadChunk(TStream& stream, int version, TTreeNode* node, int chunkType, int chunkSize) const override;

  // The rows stand one under the other, from the top of a client area that is never scrolled.
  TRect GetClientRect() const override { return {0, 0, 200, 400}; }
  TPoint GetOffsetXY() const override { return {}; }
  TRect GetDisplayRect(TTreeNode* /*node*/, TColumnIndex /*column*/, bool /*textOnly*/) const override { return {}; }
  TTreeNode* GetNodeAtPosition(int position, int& nodeTop) const override;
  TTreeNode* GetTopNode() const override { return GetFirstVisibleNoInit(); }
  void SetTopNode(TTreeNode* node) const override { Log("top", node); }
  bool ScrollIntoView(TTreeNode* node, bool center, bool horizontally) const override;
  TTreeNode* GetDropTargetNode() const override { return nullptr; }
  bool IsEditing() const override { return false; }
  bool CancelEditNode() const override { return true; }
  void CancelTimedInput() const override {}

  // No columns: the tree's single one is the main one.
  bool GetUseColumns() const override { return false; }
  bool IsValidColumn(TColumnIndex /*column*/) const override { return false; }
  bool IsVisibleColumn(TColumnIndex /*column*/) const override { return false; }
  TColumnIndex GetMainColumn() const override { return NoColumn; }
  TColumnIndex GetFirstVisibleColumn() const override { return NoColumn; }
  TColumnIndex GetSortColumn() const override { return NoColumn; }
  TSortDirection GetSortDirection() const override { return sdAscending; }

  void Tell(void (TTreePart::*event)()) const override;
  bool AskAll(bool (TTreePart::*question)()) const override;

 private:
  TNodeWalker Walker() const { return {GetRootNode(), const_cast<TWalkInitializer*>(&WalkInitializer)}; }
  TNodeWalker NoInitWalker() const { return {GetRootNode(), nullptr}; }
  void Log(std::string_view tag, const TTreeNode* node) const;

  // The view, which only counts what it is asked.
  void ShowNode(TTreeNode* /*node*/) override { ++Shown; }
  void ShowRowsFrom(TTreeNode* /*node*/) override { ++Shown; }
  void ShowInitializedRowsFrom(TTreeNode* /*node*/) override { ++Shown; }
  void ShowRow(const TRect& /*row*/) override { ++Shown; }
  void ShowAll() override { ++Shown; }
  void ShowFrame() override { ++Shown; }
  void UpdateScrollBars(bool /*repaint*/) override {}
  void SlideRows(const TRect& /*area*/, bool /*expand*/, std::uint32_t /*distance*/,
                 std::uint32_t /*duration*/) override {}

  TModelView& View() const { return const_cast<TModelRig&>(*this); }
  TModelRig& Self() const { return const_cast<TModelRig&>(*this); }

  std::vector<TTreePart*> FPartOrder;
  std::size_t FOwnParts = 0;
  mutable std::string FLog;
  bool FDestroying = false;
};

// Whether the rig's nodes add up, as IsConsistent checks a tree's.
testing::AssertionResult IsConsistent(const TModelRig& rig);

}  // namespace tamsenvue
