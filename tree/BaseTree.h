#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/controls/CustomControl.h"
#include "framework/core/Scope.h"
#include "tree/SettingsHooks.h"
#include "tree/TreeColors.h"
#include "tree/TreeOptions.h"
#include "tree/exchange/ExchangeTypes.h"
#include "tree/input/InputTypes.h"
#include "tree/model/TreePart.h"
#include "tree/model/TreeTypes.h"
#include "tree/paint/PaintTypes.h"
#include "tree/paint/ScrollBarOptions.h"

struct IAccessible;

namespace tamsenvue {

class TClipboardFormats;
class TNodeWalker;
class TPrinter;
class TStrings;
struct TTransferSide;
class TTreeDragImage;
struct TTreeParts;

// A tree and list control that is virtual: it keeps a small record for each node, and asks its owner for the rest when
// it needs it.
//
// This class is the face of the control: its operations, its properties, its events, and the virtual hooks through
// which descendants take part. The work is done by the parts that it owns (see TTreePart), which TTreeParts makes and
// wires. It is laid out by topic, and each topic's operations are forwarded in a source file in that topic's folder.
//
// A parameter `TTreeNode* node = nullptr` takes null for the hidden root, that is, for the whole tree.
class TBaseTree : public TCustomControl {
  DECLARE_CLASS(TBaseTree, TCustomControl);

  // ===================================================================================================================
  // The frame
  // ===================================================================================================================
 public:
  explicit TBaseTree(TComponent* owner);
  ~TBaseTree() override;

  TTreeHeader& GetHeader() const { return *FHeader; }
  void SetHeader(const TTreeHeader& value);
  TCustomTreeOptions& GetOptions() const { return *FOptions; }
  void SetOptions(const TCustomTreeOptions& value) { FOptions->Assign(&value); }
  // For an option of any of the five sets.
  template <class Option>
  bool HasOption(Option option) const {
    return FOptions->Has(option);
  }
  TTreeColors& GetColors() { return FColors; }
  const TTreeColors& GetColors() const { return FColors; }
  void SetColors(const TTreeColors& value) { FColors.Assign(&value); }
  // Of the text, while there are no columns.
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);

  // The states that the tree's own calls keep; each of the others belongs to one part (see TTreePart).
  static constexpr TTreeStates kOwnStates{tsCancelHintAnimation, tsInAnimation, tsNeedScale, tsUseThemes,
                                          tsWindowCreating};
  TTreeStates GetTreeStates() const { return FStates; }
  bool HasState(TTreeState state) const { return FStates.Has(state); }
  // The one way in which the states change. A state that is in both sets is left.
  virtual void DoStateChange(TTreeStates enter, TTreeStates leave = {});
  void EnterState(TTreeState state) { DoStateChange({state}, {}); }
  void LeaveState(TTreeState state) { DoStateChange({}, {state}); }
  void ChangeStates(const TTreeStateChange& change) { DoStateChange(change.Enter, change.Leave); }
  // Enters the state until the end of the scope; one that is already set stays set.
  auto StateScope(TTreeState state) {
    const bool wasSet = HasState(state);
    EnterState(state);
    return TScopeExit([this, state, wasSet] { DoStateChange({}, wasSet ? TTreeStates() : TTreeStates{state}); });
  }

  // Whether a changed setting is to be shown now: the tree has a window and is not being loaded.
  bool IsLive() const { return HandleAllocated() && !IsLoading(); }
  // Has the non-client area, with the header, painted again.
  void InvalidateFrame();
  void UpdateDesigner();

  // Copies the settings and the number of top-level nodes.
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;
  void ChangeScale(int multiplier, int divisor) override;
  bool CanFocus() const override;
  TAlignment GetControlsAlignment() const override { return FAlignment; }
  bool UseRightToLeftReading() const override { return GetBiDiMode() != bdLeftToRight; }
  bool ExecuteAction(TBasicAction& action) override;
  bool UpdateAction(TBasicAction& action) override;
  // Offers the message to each part, and then to the base class.
  void Dispatch(TMessage& message) override;
  // For a part that has taken a message: the base class's handling of it.
  void DispatchInherited(TMessage& message) { inherited::Dispatch(message); }

  TTreeStateChangeEvent OnStateChange;

  // What the parts call besides the public face, by topic. The tree hands each part those that it uses.
  class TFrameHooks;
  class TModelHooks;
  class TPaintHooks;
  class TInputHooks;
  class THintHooks;
  class TExchangeHooks;
  class THeaderHooks;

 protected:
  // Declares the properties of every topic. It publishes none: the classes that are put on forms expose them.
  static void Publish(TPropertyTable<TBaseTree>& table);

  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;

  virtual TTreeOptionsClass GetOptionsClass() const;
  virtual TTreeHeaderClass GetHeaderClass() const;

  // Makes a part of a descendant's own, which lives as long as the tree, and sees messages and events after the
  // tree's own parts.
  template <class Part>
  Part* AddPart() {
    FAddedParts.push_back(std::make_unique<Part>(*this));
    FPartOrder.push_back(FAddedParts.back().get());
    return static_cast<Part*>(FAddedParts.back().get());
  }

 private:
  // What the tree's options and colours have it do when they change.
  class TSettingsHooks final : public TTreeSettingsHooks {
   public:
    explicit TSettingsHooks(TBaseTree& tree) : FTree(tree) {}

    void UpdateThemeState() const override { FTree.UpdateThemeState(); }
    void PrepareBitmaps(bool needButtons, bool needLines) const override {
      FTree.PrepareBitmaps(needButtons, needLines);
    }
    void StoreFocusedColumn(TColumnIndex value) const override { FTree.StoreFocusedColumn(value); }
    void UpdateDropTarget() const override { FTree.UpdateDropTarget(); }

   private:
    TBaseTree& FTree;
  };

  // Sets tsUseThemes by the system's state and toThemeAware.
  void UpdateThemeState();
  void AssignControlSettings(const TBaseTree& source);
  void AssignTreeSettings(const TBaseTree& source);
  // Takes a press of the left button past the framework, which would begin a drag at once under dmAutomatic.
  bool BypassAutomaticDrag(TMessage& message);

  // Made and wired in one place, in the constructor.
  std::unique_ptr<TTreeParts> FParts;
  std::vector<std::unique_ptr<TTreePart>> FAddedParts;
  // All parts, in the order in which they see messages and events.
  std::vector<TTreePart*> FPartOrder;
  // Tells every part of an event, in their order.
  template <class... Params, class... Args>
  void TellParts(void (TTreePart::*event)(Params...), const Args&... args) {
    for (TTreePart* part : FPartOrder) {
      (part->*event)(args...);
    }
  }
  TOwned<TTreeHeader> FHeader;
  TOwned<TCustomTreeOptions> FOptions;
  const TSettingsHooks FSettingsHooks{*this};
  TTreeColors FColors{this, FSettingsHooks};
  TTreeStates FStates;
  TAlignment FAlignment = taLeftJustify;
  TBorderStyle FBorderStyle = bsSingle;

  // ===================================================================================================================
  // The model (tree/model)
  // ===================================================================================================================
 public:
  // --- Nodes and their data ------------------------------------------------------------------------------------------
  TTreeNode* GetRootNode() const { return FRoot; }
  // Whether the pointer is that of a node of this tree, other than the root. It may be any value.
  bool IsLiveNode(const void* pointer) const;
  // The size of the owner's area in each node. With -1, OnGetNodeDataSize is asked when the first node is made.
  // Changing it replaces the nodes by as many blank top-level ones.
  int GetNodeDataSize() const;
  void SetNodeDataSize(int value);
  // The owner's area: zero-filled at first, and aligned for any pointer or number. Null for null and the root.
  // An owner that builds objects there ends them in OnFreeNode, which is fired only for nodes that were initialised
  // (ValidateNode sees to that) or given user data when they were added.
  void* GetNodeData(const TTreeNode* node) const;
  template <class Data>
  Data* GetNodeData(const TTreeNode* node) const {
    return static_cast<Data*>(GetNodeData(node));
  }

  // --- Adding and deleting. Except for InsertNode, these do nothing under toReadOnly.
  // --------------------------------- At either end of a sibling list each takes the same time at any length.
  // `userData`, unless null, is stored at the start of the owner's area.
  TTreeNode* AddChild(TTreeNode* parent, void* userData = nullptr);
  TTreeNode* InsertNode(TTreeNode* node, TTreeNodeAttachMode mode, void* userData = nullptr);
  // Without `reindex` the siblings are renumbered only when an index is next asked for.
  void DeleteNode(TTreeNode* node, bool reindex = true);
  void DeleteChildren(TTreeNode* node, bool resetHasChildren = false);
  virtual void DeleteSelectedNodes();
  virtual void Clear();
  // Setting a count appends blank nodes, or deletes from the end.
  std::uint32_t GetChildCount(const TTreeNode* node) const;
  void SetChildCount(TTreeNode* node, std::uint32_t count);
  std::uint32_t GetRootNodeCount() const;
  void SetRootNodeCount(std::uint32_t value);
  // Initialises the whole tree to count it.
  std::uint32_t GetTotalCount();
  // The number of rows: of nodes that are fully visible.
  std::uint32_t GetVisibleCount() const;
  bool GetHasChildren(const TTreeNode* node) const;
  void SetHasChildren(TTreeNode* node, bool value);
  bool GetDisabled(const TTreeNode* node) const { return node != nullptr && node->Has(vsDisabled); }
  void SetDisabled(TTreeNode* node, bool value);

  // --- Initialising, which otherwise happens when a node is first needed
  // ----------------------------------------------
  bool GetChildrenInitialized(const TTreeNode* node) const { return !node->HasPendingChildren(); }
  void EnsureInitialized(TTreeNode* node) {
    if (!node->Has(vsInitialized)) {
      InitNode(node);
    }
  }
  void EnsureChildren(TTreeNode* node) {
    if (node->HasPendingChildren()) {
      InitChildren(node);
    }
  }
  void ValidateNode(TTreeNode* node, bool recursive);
  void ValidateChildren(TTreeNode* node, bool recursive);
  virtual void ReinitNode(TTreeNode* node, bool recursive);
  virtual void ReinitChildren(TTreeNode* node, bool recursive);
  // Makes the node blank again: without children, and not initialised.
  virtual void ResetNode(TTreeNode* node);

  // --- Walking. Tree order is depth first, parents before children. A walk ends with null. It initialises the nodes
  // that it returns and creates the children that it needs, unless it is a NoInit one. --------------------------------
  TTreeNode* GetFirst();
  TTreeNode* GetFirstNoInit() const;
  TTreeNode* GetFirstInitialized() const;
  TTreeNode* GetFirstChild(TTreeNode* node);
  TTreeNode* GetFirstVisible();
  TTreeNode* GetFirstVisibleNoInit() const;
  TTreeNode* GetFirstVisibleChild(TTreeNode* node);
  TTreeNode* GetFirstVisibleChildNoInit(TTreeNode* node) const;
  TTreeNode* GetLast(TTreeNode* node = nullptr);
  TTreeNode* GetLastNoInit(TTreeNode* node = nullptr) const;
  TTreeNode* GetLastInitialized(TTreeNode* node = nullptr) const;
  TTreeNode* GetLastChild(TTreeNode* node);
  TTreeNode* GetLastChildNoInit(TTreeNode* node) const;
  TTreeNode* GetLastVisible(TTreeNode* node = nullptr);
  TTreeNode* GetLastVisibleNoInit(TTreeNode* node = nullptr) const;
  TTreeNode* GetLastVisibleChild(TTreeNode* node);
  TTreeNode* GetLastVisibleChildNoInit(TTreeNode* node) const;
  TTreeNode* GetNext(TTreeNode* node);
  TTreeNode* GetNextNoInit(TTreeNode* node) const;
  TTreeNode* GetNextInitialized(TTreeNode* node) const;
  TTreeNode* GetNextVisible(TTreeNode* node);
  TTreeNode* GetNextVisibleNoInit(TTreeNode* node) const;
  TTreeNode* GetNextSibling(TTreeNode* node);
  TTreeNode* GetNextVisibleSibling(TTreeNode* node);
  TTreeNode* GetNextVisibleSiblingNoInit(TTreeNode* node) const;
  TTreeNode* GetPrevious(TTreeNode* node);
  TTreeNode* GetPreviousNoInit(TTreeNode* node) const;
  TTreeNode* GetPreviousInitialized(TTreeNode* node) const;
  TTreeNode* GetPreviousVisible(TTreeNode* node);
  TTreeNode* GetPreviousVisibleNoInit(TTreeNode* node) const;
  TTreeNode* GetPreviousSibling(TTreeNode* node);
  TTreeNode* GetPreviousVisibleSibling(TTreeNode* node);
  TTreeNode* GetPreviousVisibleSiblingNoInit(TTreeNode* node) const;
  // Calls back for each node of the subtree that has all the states of `filter`. Returns the node at which the callback
  // aborted. Nodes cannot be deleted meanwhile.
  TTreeNode* IterateSubtree(TTreeNode* node, const TTreeGetNodeProc& callback, void* data = nullptr,
                            TTreeNodeStates filter = {}, bool doInit = false, bool childNodesOnly = false);

  // --- A node's place ------------------------------------------------------------------------------------------------
  // Null for a top-level node. Setting it moves the node to the end of the new parent's children.
  TTreeNode* GetNodeParent(const TTreeNode* node) const;
  void SetNodeParent(TTreeNode* node, TTreeNode* value);
  // 0 at the top level.
  int GetNodeLevel(const TTreeNode* node) const;
  // The place in tree order among all nodes that exist.
  std::uint32_t AbsoluteIndex(TTreeNode* node);
  // Negative when the first node comes first in tree order.
  int CompareNodePositions(const TTreeNode* node1, const TTreeNode* node2) const;
  // The second node's level less the first one's.
  virtual int CountLevelDifference(const TTreeNode* node1, const TTreeNode* node2) const;
  // At any distance.
  bool HasAsParent(const TTreeNode* node, const TTreeNode* potentialParent) const;

  // --- Visibility. A node is on a visible path when all its ancestors are visible and expanded, and fully visible when
  // it is visible itself as well. -------------------------------------------------------------------------------------
  using inherited::GetVisible;
  using inherited::SetVisible;
  bool GetVisible(TTreeNode* node);
  void SetVisible(TTreeNode* node, bool value);
  bool GetVisiblePath(const TTreeNode* node) const;
  // True expands the ancestors; false does nothing.
  void SetVisiblePath(TTreeNode* node, bool value);
  bool GetFullyVisible(const TTreeNode* node) const;
  void SetFullyVisible(TTreeNode* node, bool value);
  // The nearest ancestor that is expanded and fully visible, or the root.
  TTreeNode* GetVisibleParent(TTreeNode* node) const;
  bool HasVisibleNextSibling(const TTreeNode* node) const;
  bool IsFirstVisibleChild(const TTreeNode* parent, const TTreeNode* node) const;
  bool IsLastVisibleChild(const TTreeNode* parent, const TTreeNode* node) const;
  // The rows that the node's descendants take while it has one itself.
  virtual std::uint32_t CountVisibleChildren(const TTreeNode* node) const;

  // --- Moving and copying. Into another tree, and for a copy, the nodes travel through a stream, so their data goes as
  // far as OnSaveNode and OnLoadNode carry it. A null target is the start of this tree. -------------------------------
  void MoveTo(TTreeNode* source, TTreeNode* target, TTreeNodeAttachMode mode, bool childrenOnly);
  void MoveTo(TTreeNode* source, TBaseTree& tree, TTreeNodeAttachMode mode, bool childrenOnly);
  // These return the copy, or with `childrenOnly` the target.
  TTreeNode* CopyTo(TTreeNode* source, TTreeNode* target, TTreeNodeAttachMode mode, bool childrenOnly);
  TTreeNode* CopyTo(TTreeNode* source, TBaseTree& tree, TTreeNodeAttachMode mode, bool childrenOnly);

  // --- Expanding -----------------------------------------------------------------------------------------------------
  void ToggleNode(TTreeNode* node);
  bool GetExpanded(const TTreeNode* node) const { return node != nullptr && node->Has(vsExpanded); }
  void SetExpanded(TTreeNode* node, bool value);
  virtual void FullExpand(TTreeNode* node = nullptr);
  virtual void FullCollapse(TTreeNode* node = nullptr);
  // In milliseconds. Setting it also switches toAnimatedToggle: off for 0, and on otherwise.
  std::uint32_t GetAnimationDuration() const;
  void SetAnimationDuration(std::uint32_t value);
  // Spreads `steps` over `duration` milliseconds, taking larger ones when it falls behind. Handles no messages.
  virtual void Animate(std::uint32_t steps, std::uint32_t duration, const TTreeAnimationCallback& callback);
  // A callback may handle messages, and so start another animation, which Animate refuses while one runs. Whoever
  // starts one there interrupts the running one first, and cancels it when its own is over: its callback is then
  // told so, and ends it.
  bool IsAnimating() const { return HasState(tsInAnimation); }
  void InterruptAnimation() { LeaveState(tsInAnimation); }
  void CancelAnimation() { EnterState(tsCancelHintAnimation); }
  bool IsAnimationCancelled() const { return HasState(tsCancelHintAnimation); }

  // --- Heights and positions. A position counts pixels from the top of the first row.
  // --------------------------------- Of new nodes. 0 stands for the usual height.
  int GetDefaultNodeHeight() const { return FRoot->NodeHeight; }
  void SetDefaultNodeHeight(int value);
  // 0 for null and the root. With toVariableNodeHeight the node is initialised and measured first.
  int GetNodeHeight(TTreeNode* node);
  void SetNodeHeight(TTreeNode* node, int value);
  bool GetMultiline(const TTreeNode* node) const { return node != nullptr && node->Has(vsMultiline); }
  void SetMultiline(TTreeNode* node, bool value);
  // Has the owner measure the node, unless that was done before.
  void MeasureItemHeight(TCanvas& canvas, TTreeNode* node);
  // Of all rows together.
  int GetContentHeight() const;
  // False while no node has ever been multi-line, so that no height depends on a column's width.
  bool MayHaveMultilineNodes() const;
  // These two go by the stored heights, and initialise nothing. They use the position cache while it is valid, and
  // otherwise start from the nearer end of each sibling list. The node must be fully visible.
  int GetNodeTop(TTreeNode* node) const;
  // Null outside the rows; `nodeTop` is then left alone.
  TTreeNode* GetNodeAtPosition(int position, int& nodeTop) const;

  // --- Check states --------------------------------------------------------------------------------------------------
  // The node must be given.
  TCheckState GetCheckState(const TTreeNode* node) const;
  void SetCheckState(TTreeNode* node, TCheckState value);
  TCheckType GetCheckType(const TTreeNode* node) const;
  void SetCheckType(TTreeNode* node, TCheckType value);
  void ClearChecked();
  TTreeNode* GetFirstChecked(TCheckState state = csCheckedNormal) { return GetNextChecked(nullptr, state); }
  TTreeNode* GetNextChecked(TTreeNode* node, TCheckState state = csCheckedNormal);

  // --- Brackets. Inside an update, events, sorting, scroll bars and painting wait for its end. Inside a synchronous
  // bracket, ChangeDelay does not apply. ------------------------------------------------------------------------------
  void BeginUpdate();
  void EndUpdate();
  std::uint32_t GetUpdateCount() const;
  bool IsUpdating() const { return GetUpdateCount() > 0; }
  void BeginSynch();
  void EndSynch();
  // The milliseconds for which OnChange and OnStructureChange wait for a further change.
  std::uint32_t GetChangeDelay() const;
  void SetChangeDelay(std::uint32_t value);

  // --- Selection and focus -------------------------------------------------------------------------------------------
  bool GetSelected(const TTreeNode* node) const { return node != nullptr && node->Has(vsSelected); }
  void SetSelected(TTreeNode* node, bool value);
  int GetSelectedCount() const;
  // In tree order.
  TTreeNode* GetFirstSelected() { return GetNextSelected(nullptr); }
  TTreeNode* GetNextSelected(TTreeNode* node);
  // In tree order; with `trimOverlapped`, without the nodes that have a selected ancestor.
  std::vector<TTreeNode*> GetSortedSelection(bool trimOverlapped) const;
  void ClearSelection();
  // These two need toMultiSelect.
  void SelectAll(bool visibleOnly);
  void InvertSelection(bool visibleOnly);
  bool IsMouseSelecting() const;
  TTreeNode* GetFocusedNode() const;
  void SetFocusedNode(TTreeNode* value);
  TColumnIndex GetFocusedColumn() const;
  void SetFocusedColumn(TColumnIndex value);
  void SetFocusedNodeAndColumn(TTreeNode* node, TColumnIndex column);

  // --- Sorting, which is stable in both directions
  // -------------------------------------------------------------------- The children of one node, and those of all.
  virtual void Sort(TTreeNode* node, TColumnIndex column, TSortDirection direction, bool doInit = true);
  virtual void SortTree(TColumnIndex column, TSortDirection direction, bool doInit = true);

  // --- Tree streams (see StreamFormat.h). A damaged one raises ETreeError, and the nodes read so far stay.
  // ------------
  virtual void SaveToStream(TStream& stream, TTreeNode* node = nullptr);
  void SaveToFile(const WideString& fileName);
  virtual void LoadFromStream(TStream& stream);
  virtual void LoadFromFile(const WideString& fileName);
  // Appends the stream's nodes to the target's children.
  void AddFromStream(TStream& stream, TTreeNode* targetNode);

  TTreeChangeEvent OnChange;
  TTreeChangeEvent OnChecked;
  TTreeCheckChangingEvent OnChecking;
  TTreeChangeEvent OnCollapsed;
  TTreeChangingEvent OnCollapsing;
  TTreeCompareEvent OnCompareNodes;
  TTreeChangeEvent OnExpanded;
  TTreeChangingEvent OnExpanding;
  TTreeFocusChangeEvent OnFocusChanged;
  TTreeFocusChangingEvent OnFocusChanging;
  TTreeChangeEvent OnFreeNode;
  TTreeGetNodeDataSizeEvent OnGetNodeDataSize;
  TTreeInitChildrenEvent OnInitChildren;
  TTreeInitNodeEvent OnInitNode;
  // For each node that a stream is about to fill (a load, a paste or a drop), before any of its chunks is read: the
  // handler gives the blank node its data. A damaged stream may leave the node with no more than that. OnFreeNode is
  // fired for such a node whether or not it is ever initialised.
  TTreeChangeEvent OnLoadingNode;
  TTreeNodeStreamEvent OnLoadNode;
  TTreeMeasureItemEvent OnMeasureItem;
  TTreeChangeEvent OnNodeCopied;
  TTreeNodeTransferEvent OnNodeCopying;
  TTreeChangeEvent OnNodeMoved;
  TTreeNodeTransferEvent OnNodeMoving;
  TTreeChangeEvent OnResetNode;
  TTreeNodeStreamEvent OnSaveNode;
  TTreeStructureChangeEvent OnStructureChange;
  TTreeUpdatingEvent OnUpdating;

 protected:
  // --- Structure -----------------------------------------------------------------------------------------------------
  // Reserves zero-filled bytes in every node, before any exists. Returns their distance from the node's address.
  std::uint32_t AllocateInternalDataArea(std::uint32_t size);
  // A descendant's own area; this class has none.
  virtual void* InternalData(const TTreeNode* /*node*/) const { return nullptr; }
  virtual void ValidateNodeDataSize(int& size);
  // A blank node, which the caller connects.
  TTreeNode* MakeNewNode();
  virtual void InternalConnectNode(TTreeNode* node, TTreeNode* destination, TBaseTree& target,
                                   TTreeNodeAttachMode mode);
  virtual void InternalDisconnectNode(TTreeNode* node, bool keepFocus, bool reindex = true);
  // Every node ends here: OnFreeNode is fired, each part forgets the node, and its memory is given back.
  virtual void DoFreeNode(TTreeNode* node);
  virtual void InitNode(TTreeNode* node);
  virtual void InitChildren(TTreeNode* node);
  virtual void DoInitNode(TTreeNode* parent, TTreeNode* node, TTreeNodeInitStates& initStates);
  virtual void DoInitChildren(TTreeNode* node, std::uint32_t& childCount);
  virtual void DoReset(TTreeNode* node);
  virtual void DetermineHiddenChildrenFlag(TTreeNode* node);
  virtual void DetermineHiddenChildrenFlagAllNodes();
  virtual bool DoNodeMoving(TTreeNode* node, TTreeNode* target);
  virtual void DoNodeMoved(TTreeNode* node);
  virtual bool DoNodeCopying(TTreeNode* node, TTreeNode* target);
  virtual void DoNodeCopied(TTreeNode* node);
  virtual bool DoExpanding(TTreeNode* node);
  virtual void DoExpanded(TTreeNode* node);
  virtual bool DoCollapsing(TTreeNode* node);
  virtual void DoCollapsed(TTreeNode* node);
  virtual int DoCompare(TTreeNode* node1, TTreeNode* node2, TColumnIndex column);

  // --- Heights and the position cache --------------------------------------------------------------------------------
  virtual void DoMeasureItem(TCanvas& canvas, TTreeNode* node, int& nodeHeight);
  void InvalidateCache();
  // Has the worker thread rebuild the cache, if it needs that.
  virtual void ValidateCache();
  // Runs on the worker thread, and may only read links and stored heights. Returns whether there is a cache now.
  virtual bool DoValidateCache();
  // Returns when the worker has left the tree. The node store calls it before each change.
  void InterruptValidation();

  // --- Check states --------------------------------------------------------------------------------------------------
  bool ChangeCheckState(TTreeNode* node, TCheckState value);
  virtual bool CheckParentCheckState(TTreeNode* node, TCheckState newCheckState);
  virtual TCheckState DetermineNextCheckState(TCheckType checkType, TCheckState checkState);
  virtual bool DoChecking(TTreeNode* node, TCheckState& newCheckState);
  virtual void DoCheckClick(TTreeNode* node, TCheckState newCheckState);
  virtual void DoChecked(TTreeNode* node);

  // --- Notifications -------------------------------------------------------------------------------------------------
  // These two fire their event now, after ChangeDelay, or at the end of the update. The model handles their timers.
  virtual void Change(TTreeNode* node);
  virtual void StructureChange(TTreeNode* node, TChangeReason reason);
  virtual void AdviseChangeEvent(bool structureChange, TTreeNode* node, TChangeReason reason);
  virtual void DoChange(TTreeNode* node);
  virtual void DoStructureChange(TTreeNode* node, TChangeReason reason);
  virtual void DoUpdating(TTreeUpdateState state);
  void SetUpdateState(bool updating);

  // --- Selection and focus -------------------------------------------------------------------------------------------
  // Disabled nodes, and those that a selection constraint rules out, are passed over unless they are forced in.
  virtual void AddToSelection(TTreeNode* node);
  virtual void AddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert = false);
  virtual void RemoveFromSelection(TTreeNode* node);
  // These neither repaint nor notify, and answer whether they changed anything.
  bool InternalAddToSelection(TTreeNode* node, bool forceInsert);
  bool InternalAddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert);
  virtual void InternalClearSelection();
  // For removing many: it only marks the node's entry. Call PackSelection after the last one.
  virtual bool InternalRemoveFromSelection(TTreeNode* node);
  void PackSelection();
  // A list in which to gather nodes; AddCachedToSelection selects them, as one change, and empties it.
  virtual void InternalCacheNode(TTreeNode* node);
  virtual void ClearTempCache();
  void AddCachedToSelection();
  // Ranges of rows, with both ends and in either order; a null start is the first node.
  virtual void SelectNodes(TTreeNode* startNode, TTreeNode* endNode, bool addOnly);
  virtual void ToggleSelection(TTreeNode* startNode, TTreeNode* endNode);
  virtual void UnselectNodes(TTreeNode* startNode, TTreeNode* endNode);
  void HandleClickSelection(TTreeNode* lastFocused, TTreeNode* newNode, TShiftState shift, bool dragPending);
  // The node that a range is extended from.
  TTreeNode* GetRangeAnchor() const;
  void SetRangeAnchor(TTreeNode* value);
  virtual void ResetRangeAnchor();
  // The level that toLevelSelectConstraint holds the selection to; -1 for none yet.
  int GetLastSelectionLevel() const;
  void SetLastSelectionLevel(int value);
  // Changes the focused column and nothing else: no event, no scrolling, no painting.
  void StoreFocusedColumn(TColumnIndex value);
  virtual void DoFocusNode(TTreeNode* node, bool ask);
  virtual bool DoFocusChanging(TTreeNode* oldNode, TTreeNode* newNode, TColumnIndex oldColumn, TColumnIndex newColumn);
  virtual void DoFocusChange(TTreeNode* node, TColumnIndex column);

  // --- Chunks. A descendant adds its own by overriding WriteChunks and ReadChunk.
  // -------------------------------------
  virtual void WriteNode(TStream& stream, TTreeNode* node);
  virtual void WriteChunks(TStream& stream, TTreeNode* node);
  // Fills in the size of the chunk whose header is at `startPos`.
  virtual void FinishChunkHeader(TStream& stream, std::int64_t startPos, std::int64_t endPos);
  // Reads one node chunk into a blank node that is already connected.
  virtual void InternalAddFromStream(TStream& stream, int version, TTreeNode* node);
  virtual void ReadNode(TStream& stream, int version, TTreeNode* node);
  // The header has been read and checked: the size is not negative, and that many bytes follow within the node chunk.
  // Returns whether the chunk was used; either way it must be consumed.
  virtual bool ReadChunk(TStream& stream, int version, TTreeNode* node, int chunkType, int chunkSize);
  virtual void SkipNode(TStream& stream);
  virtual void DoSaveUserData(TTreeNode* node, TStream& stream);
  virtual void DoLoadUserData(TTreeNode* node, TStream& stream);
  virtual void DoLoadingNode(TTreeNode* node);

 private:
  static void PublishModel(TPropertyTable<TBaseTree>& table);
  TNodeWalker Walker();
  TNodeWalker NoInitWalker() const;
  TTreeNode* RootIfNull(TTreeNode* node) const { return node != nullptr ? node : FRoot; }
  // After rows have changed: unless an update is running, renews the position cache, the scroll bars and the picture.
  void RefreshRows();
  // Deletes those of the nodes that are still there, none of which lies below another.
  void DeleteNodes(std::span<TTreeNode* const> nodes);
  void NotifyAccessibility(DWORD event) const;
  // This tree as a move or a copy sees it, and the tree of the node, or this one for null.
  TTransferSide TransferSide();
  TTransferSide TransferSideOf(const TTreeNode* node);

  TTreeNode* FRoot = nullptr;

  // ===================================================================================================================
  // Painting and scrolling (tree/paint)
  // ===================================================================================================================
 public:
  // --- The look ------------------------------------------------------------------------------------------------------
  // Shown under toShowBackground, if it is a bitmap.
  TPicture& GetBackground() { return FBackground; }
  const TPicture& GetBackground() const { return FBackground; }
  void SetBackground(const TPicture& value) { FBackground.Assign(&value); }
  bool ShowsBackground() const { return HasOption(toShowBackground) && FBackground.HoldsBitmap(); }
  int GetBackgroundOffsetX() const { return FLook.BackgroundOffsetX; }
  void SetBackgroundOffsetX(int value);
  int GetBackgroundOffsetY() const { return FLook.BackgroundOffsetY; }
  void SetBackgroundOffsetY(int value);
  TTreeButtonFillMode GetButtonFillMode() const { return FLook.ButtonFillMode; }
  void SetButtonFillMode(TTreeButtonFillMode value);
  TTreeButtonStyle GetButtonStyle() const { return FLook.ButtonStyle; }
  void SetButtonStyle(TTreeButtonStyle value);
  // Of the rubber band.
  TTreeDrawSelectionMode GetDrawSelectionMode() const { return FLook.DrawSelectionMode; }
  void SetDrawSelectionMode(TTreeDrawSelectionMode value) { FLook.DrawSelectionMode = value; }
  // The width of one level. A negative one raises ERangeError.
  int GetIndent() const { return FLook.Indent; }
  void SetIndent(int value);
  TTreeLineMode GetLineMode() const { return FLook.LineMode; }
  void SetLineMode(TTreeLineMode value);
  TTreeLineStyle GetLineStyle() const { return FLook.LineStyle; }
  void SetLineStyle(TTreeLineStyle value);
  // Between a cell's edge and its content, and on both sides of the text.
  int GetMargin() const { return FLook.Margin; }
  void SetMargin(int value);
  int GetTextMargin() const { return FLook.TextMargin; }
  void SetTextMargin(int value);
  TTreeNodeAlignment GetNodeAlignment() const { return FLook.NodeAlignment; }
  void SetNodeAlignment(TTreeNodeAlignment value);
  // The node's Align, at most 100.
  std::uint8_t GetVerticalAlignment(const TTreeNode* node) const { return node->Align; }
  void SetVerticalAlignment(TTreeNode* node, std::uint8_t value);
  std::uint8_t GetSelectionBlendFactor() const { return FLook.SelectionBlendFactor; }
  void SetSelectionBlendFactor(std::uint8_t value) { FLook.SelectionBlendFactor = value; }
  std::uint32_t GetSelectionCurveRadius() const { return FLook.SelectionCurveRadius; }
  void SetSelectionCurveRadius(std::uint32_t value);
  // Whether the selection has its focused colours.
  bool HasFocusedLook() const { return HasOption(toPopupMode) || Focused(); }

  // --- Images. The lists are not owned. ------------------------------------------------------------------------------
  TCustomImageList* GetImages() const;
  void SetImages(TCustomImageList* value);
  TCustomImageList* GetStateImages() const;
  void SetStateImages(TCustomImageList* value);
  TCustomImageList* GetCustomCheckImages() const;
  void SetCustomCheckImages(TCustomImageList* value);
  TCheckImageKind GetCheckImageKind() const;
  void SetCheckImageKind(TCheckImageKind value);
  // The list of that kind; null for ckCustom without CustomCheckImages.
  TCustomImageList* GetCheckImages() const;
  bool ShowsCheckImages() const { return HasOption(toCheckSupport) && GetCheckImages() != nullptr; }

  // --- Painting. Tree coordinates count from the left of the first column and the top of the first row. --------------
  // Paints the area `window`, in tree coordinates, with its corner at `target`. Does nothing inside another such call.
  void PaintTree(TCanvas& targetCanvas, const TRect& window, TPoint target, TTreeInternalPaintOptions paintOptions,
                 TPixelFormat pixelFormat = pfDevice);
  // Replaces the canvas's clip region by the rectangle, within `visibleRegion` if that is given.
  static void LimitPaintingToArea(TCanvas& canvas, TRect clipRect, HRGN visibleRegion = nullptr);
  // In client coordinates: the row for NoColumn, else the cell; empty for a node that is not fully visible. With
  // `textOnly` the text in it, which reaches beyond the cell only with `unclipped`.
  TRect GetDisplayRect(TTreeNode* node, TColumnIndex column, bool textOnly, bool unclipped = false);
  // A cell's text, its font, and where its line lies. This class has none.
  virtual void GetTextInfo(TTreeNode* node, TColumnIndex column, TFont& font, TRect& bounds, WideString& text);
  // These four leave the repainting to the end of an update. The first returns what it invalidated.
  virtual TRect InvalidateNode(TTreeNode* node);
  void InvalidateChildren(TTreeNode* node, bool recursive);
  void InvalidateColumn(TColumnIndex column);
  void InvalidateToBottom(TTreeNode* node);
  void RepaintNode(TTreeNode* node);
  // Negative: what the window's border takes from each side.
  TSize GetBorderDimensions() const;
  // How far right-to-left columns are moved to end at the right edge.
  virtual int ComputeRTLOffset(bool excludeScrollBar = false);

  // --- Scrolling. The offsets place the tree's origin in the client area, so they are never positive. ----------------
  TScrollBarOptions& GetScrollBarOptions() { return FScrollBarOptions; }
  const TScrollBarOptions& GetScrollBarOptions() const { return FScrollBarOptions; }
  void SetScrollBarOptions(const TScrollBarOptions& value) { FScrollBarOptions.Assign(&value); }
  // Room below the last row. A negative value raises ERangeError.
  int GetBottomSpace() const;
  void SetBottomSpace(int value);
  TPoint GetOffsetXY() const;
  void SetOffsetXY(TPoint value) { DoSetOffsetXY(value, TScrollUpdateOptions::All()); }
  int GetOffsetX() const { return GetOffsetXY().x; }
  void SetOffsetX(int value) { SetOffsetXY({value, GetOffsetY()}); }
  int GetOffsetY() const { return GetOffsetXY().y; }
  void SetOffsetY(int value) { SetOffsetXY({GetOffsetX(), value}); }
  // The position of the horizontal scroll bar: the tree coordinate of the client area's left edge.
  int GetEffectiveOffsetX() const;
  // The size of what can be scrolled over. Without columns the width is that of the rows in view.
  int GetRangeX() const;
  int GetRangeY() const;
  // That area, made at least as large as the client area.
  TRect GetTreeRect() const;
  // Expands the node's ancestors if need be. Returns whether the node was out of place.
  bool ScrollIntoView(TTreeNode* node, bool center, bool horizontally = false);
  TTreeNode* GetTopNode();
  void SetTopNode(TTreeNode* node);
  virtual void UpdateScrollBars(bool doRepaint);
  void UpdateHorizontalScrollBar(bool doRepaint);
  void UpdateVerticalScrollBar(bool doRepaint);

  TTreeCellPaintEvent OnAfterCellPaint;
  TTreeItemPaintEvent OnAfterItemErase;
  TTreeItemPaintEvent OnAfterItemPaint;
  TTreePaintEvent OnAfterPaint;
  TTreeCellPaintEvent OnBeforeCellPaint;
  TTreeBeforeItemEraseEvent OnBeforeItemErase;
  TTreeBeforeItemPaintEvent OnBeforeItemPaint;
  TTreePaintEvent OnBeforePaint;
  TTreeGetImageEvent OnGetImageIndex;
  // Is asked in place of OnGetImageIndex.
  TTreeGetImageExEvent OnGetImageIndexEx;
  TTreeGetLineStyleEvent OnGetLineStyle;
  // For the area below the last row.
  TTreeBackgroundPaintEvent OnPaintBackground;
  TTreeScrollEvent OnScroll;
  TTreeScrollBarShowEvent OnShowScrollbar;

 protected:
  // --- The steps of painting, in their order -------------------------------------------------------------------------
  void Paint() override;
  virtual void DoBeforePaint(TCanvas& canvas);
  // True when the owner has painted the whole row.
  virtual bool DoBeforeItemPaint(TCanvas& canvas, TTreeNode* node, const TRect& itemRect);
  virtual void DoBeforeItemErase(TCanvas& canvas, TTreeNode* node, const TRect& itemRect, TColor& color,
                                 TItemEraseAction& eraseAction);
  virtual void DoAfterItemErase(TCanvas& canvas, TTreeNode* node, const TRect& itemRect);
  // May widen the cell over the following ones, and names the column that is to be painted next.
  virtual void AdjustPaintCellRect(TTreePaintInfo& paintInfo, TColumnIndex& nextNonEmpty);
  virtual void DoBeforeCellPaint(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const TRect& cellRect);
  virtual void PaintNodeButton(TCanvas& canvas, TTreeNode* node, const TRect& cellRect, int buttonX, int buttonY,
                               TBiDiMode bidiMode);
  virtual void PaintCheckImage(const TTreePaintInfo& paintInfo);
  virtual void PaintImage(TTreePaintInfo& paintInfo, TTreeImageInfoIndex imageInfoIndex, bool doOverlay);
  // The cell's content, of which this class has none.
  virtual void DoPaintNode(TTreePaintInfo& /*paintInfo*/) {}
  virtual void DoAfterCellPaint(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const TRect& cellRect);
  virtual void DoAfterItemPaint(TCanvas& canvas, TTreeNode* node, const TRect& itemRect);
  // True when the owner has painted the area.
  virtual bool DoPaintBackground(TCanvas& canvas, const TRect& area);
  virtual void DoAfterPaint(TCanvas& canvas);
  // The bevel and the blank border.
  virtual void OriginalWMNCPaint(HDC dc);

  // --- Lines and images ----------------------------------------------------------------------------------------------
  // From the top of the row: the centre line of the images, and the top of the expand button.
  void CalculateVerticalAlignments(bool showImages, bool showStateImages, const TTreeNode* node, int& vAlign,
                                   int& vButtonAlign) const;
  // Has the expand buttons and the line pattern made anew.
  void PrepareBitmaps(bool needButtons, bool needLines);
  virtual void DoGetLineStyle(const void*& bits);
  // In the line pattern and the colour of the canvas's font, with both end points.
  virtual void DrawDottedHLine(const TTreePaintInfo& paintInfo, int left, int right, int top);
  virtual void DrawDottedVLine(const TTreePaintInfo& paintInfo, int top, int bottom, int left);
  // Returns the list to take the image from, or null for the tree's own.
  virtual TCustomImageList* DoGetImageIndex(TTreeNode* node, TTreeImageKind kind, TColumnIndex column, bool& ghosted,
                                            int& index);
  virtual void GetImageIndex(TTreePaintInfo& paintInfo, TTreeImageKind kind, TTreeImageInfoIndex infoIndex,
                             TCustomImageList* defaultImages);
  virtual bool HasImage(TTreeNode* node, TTreeImageKind kind, TColumnIndex column);
  virtual int GetCheckImage(TTreeNode* node);
  virtual TCustomImageList* GetCheckImageListFor(TCheckImageKind kind) const;

  // --- Scrolling -----------------------------------------------------------------------------------------------------
  // Every scroll goes through here. Returns whether the offsets changed.
  virtual bool DoSetOffsetXY(TPoint value, TScrollUpdateOptions options, const TRect* clipRect = nullptr);
  virtual void DoScroll(int deltaX, int deltaY);
  virtual void DoShowScrollbar(int bar, bool show);
  // Sets both offsets to 0 and does nothing else.
  void ResetOffsets();
  // Where the widest of the rows in view ends.
  int GetMaxRightExtend();

 private:
  static void PublishPaint(TPropertyTable<TBaseTree>& table);
  // Stores a setting, and repaints if it changed.
  template <class T>
  bool ChangeLook(T& setting, T value);

  TPaintSettings FLook;
  TPicture FBackground;
  TScrollBarOptions FScrollBarOptions{this};

  // ===================================================================================================================
  // The header's hooks and input (tree/columns, tree/input)
  // ===================================================================================================================
 public:
  // --- The header ----------------------------------------------------------------------------------------------------
  // The width that shows the column's content in every row.
  virtual int GetMaxColumnWidth(TColumnIndex column);

  // --- Hit testing. A relative point is in client coordinates, any other in tree coordinates. ------------------------
  virtual void GetHitTestInfoAt(int x, int y, bool relative, THitInfo& hitInfo);
  // The node whose row is at that height, and the top of the row; null below the last one.
  TTreeNode* GetNodeAt(int x, int y);
  TTreeNode* GetNodeAt(int x, int y, bool relative, int& nodeTop);

  // --- Mouse and keyboard. Times are in milliseconds. ----------------------------------------------------------------
  TTreeNode* GetHotNode() const;
  // Shown over the hot node under toHotTrack.
  TCursor GetHotCursor() const { return FInput.HotCursor; }
  void SetHotCursor(TCursor value) { FInput.HotCursor = value; }
  // In client coordinates: where a drag or a panning starts from.
  TPoint GetLastClickPos() const;
  // The rubber band, in tree coordinates: from the press to the pointer, so not normalised.
  TRect GetSelectionRect() const;
  // How long the pointer rests near an edge before the tree scrolls, and the time between steps (1 to 1000).
  std::uint32_t GetAutoScrollDelay() const { return FInput.AutoScrollDelay; }
  void SetAutoScrollDelay(std::uint32_t value) { FInput.AutoScrollDelay = value; }
  int GetAutoScrollInterval() const { return FInput.AutoScrollInterval; }
  void SetAutoScrollInterval(int value);
  bool GetWantTabs() const { return FInput.WantTabs; }
  void SetWantTabs(bool value) { FInput.WantTabs = value; }

  // --- Incremental search --------------------------------------------------------------------------------------------
  TTreeIncrementalSearch GetIncrementalSearch() const;
  void SetIncrementalSearch(TTreeIncrementalSearch value);
  TTreeSearchDirection GetIncrementalSearchDirection() const { return FInput.SearchDirection; }
  void SetIncrementalSearchDirection(TTreeSearchDirection value) { FInput.SearchDirection = value; }
  TTreeSearchStart GetIncrementalSearchStart() const { return FInput.SearchStart; }
  void SetIncrementalSearchStart(TTreeSearchStart value) { FInput.SearchStart = value; }
  std::uint32_t GetIncrementalSearchTimeout() const { return FInput.SearchTimeout; }
  void SetIncrementalSearchTimeout(std::uint32_t value) { FInput.SearchTimeout = value; }
  // What has been typed so far.
  const WideString& GetSearchBuffer() const;

  // --- Editing -------------------------------------------------------------------------------------------------------
  virtual bool CanEdit(TTreeNode* node, TColumnIndex column);
  // Focuses the node and opens the editor. Returns whether an edit runs now.
  virtual bool EditNode(TTreeNode* node, TColumnIndex column);
  bool IsEditing() const;
  // True when there was nothing to end; false when the editor refuses, or the edit was only pending.
  bool EndEditNode();
  bool CancelEditNode();
  ITreeEditLink* GetEditLink() const;
  TColumnIndex GetEditColumn() const;
  // From a click on a selected label to the editor.
  std::uint32_t GetEditDelay() const { return FInput.EditDelay; }
  void SetEditDelay(std::uint32_t value) { FInput.EditDelay = value; }

  // --- For the parts -------------------------------------------------------------------------------------------------
  // These do nothing without a window. Each timer's messages are taken by the part that starts it.
  void StartTimer(TTreeTimer timer, std::uint32_t delay);
  void StopTimer(TTreeTimer timer);
  // Stops what waits for a timer: expanding, editing, header tracking, scrolling and searching.
  void CancelTimedInput();
  // Stops scrolling at the edges, and forgets since when the pointer has been there.
  void StopAutoScroll();
  // Repaints and forgets the hot node, without an event.
  void ClearHotNode();
  // For a press on the header: stops scrolling at the edges, and with `disarmEditor` the timer that would open the
  // editor.
  void YieldToHeader(bool disarmEditor);

  TTreeAdvancedHeaderPaintEvent OnAdvancedHeaderDraw;
  TTreeColumnClickEvent OnColumnClick;
  TTreeColumnClickEvent OnColumnDblClick;
  TTreeHeaderNotifyEvent OnColumnResize;
  TTreeCreateEditorEvent OnCreateEditor;
  TTreeEditCancelEvent OnEditCancelled;
  TTreeEditChangeEvent OnEdited;
  TTreeEditChangingEvent OnEditing;
  TTreeColumnIsEmptyEvent OnGetCellIsEmpty;
  TTreeGetCursorEvent OnGetCursor;
  TTreeGetHeaderCursorEvent OnGetHeaderCursor;
  TTreeHelpContextEvent OnGetHelpContext;
  TTreePopupEvent OnGetPopupMenu;
  TTreeHeaderClickEvent OnHeaderClick;
  TTreeHeaderClickEvent OnHeaderDblClick;
  TTreeHeaderDraggedEvent OnHeaderDragged;
  TTreeHeaderDraggedOutEvent OnHeaderDraggedOut;
  TTreeHeaderDraggingEvent OnHeaderDragging;
  TTreeHeaderPaintEvent OnHeaderDraw;
  TTreeHeaderPaintQueryElementsEvent OnHeaderDrawQueryElements;
  TTreeHeaderMouseEvent OnHeaderMouseDown;
  TTreeHeaderMouseMoveEvent OnHeaderMouseMove;
  TTreeHeaderMouseEvent OnHeaderMouseUp;
  TTreeHotNodeChangeEvent OnHotChange;
  TTreeIncrementalSearchEvent OnIncrementalSearch;
  TTreeKeyActionEvent OnKeyAction;

  // The class of the header's columns, which the columns are made with.
  virtual TTreeColumnClass GetColumnClass() const;

 protected:
  // --- The header ----------------------------------------------------------------------------------------------------
  virtual void UpdateHeaderRect();
  virtual void MainColumnChanged();
  // Whether the text of the cell before it may spill into this one.
  virtual bool ColumnIsEmpty(TTreeNode* node, TColumnIndex column);
  virtual void DoColumnClick(TColumnIndex column, TShiftState shift);
  virtual void DoColumnDblClick(TColumnIndex column, TShiftState shift);
  // NoColumn stands for all.
  virtual void DoColumnResize(TColumnIndex column);
  virtual void DoGetHeaderCursor(HCURSOR& cursor);
  virtual void DoHeaderClick(TColumnIndex column, TMouseButton button, TShiftState shift, int x, int y);
  virtual void DoHeaderDblClick(TColumnIndex column, TMouseButton button, TShiftState shift, int x, int y);
  virtual void DoHeaderMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void DoHeaderMouseMove(TShiftState shift, int x, int y);
  virtual void DoHeaderMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual bool DoHeaderDragging(TColumnIndex column);
  virtual void DoHeaderDragged(TColumnIndex column, TColumnPosition oldPosition);
  virtual void DoHeaderDraggedOut(TColumnIndex column, TPoint dropPosition);
  virtual void DoHeaderDraw(TCanvas& canvas, TTreeColumn* column, const TRect& bounds, bool hover, bool pressed,
                            TTreeDropMarkMode dropMark);
  virtual void DoHeaderDrawQueryElements(THeaderPaintInfo& paintInfo, THeaderPaintElements& elements);
  virtual void DoAdvancedHeaderDraw(THeaderPaintInfo& paintInfo, THeaderPaintElements elements);

  // --- Hit testing ---------------------------------------------------------------------------------------------------
  // Add the part of the cell that lies `offset` pixels from its left edge; `right` is its width.
  virtual void DetermineHitPositionLTR(THitInfo& hitInfo, int offset, int right, TAlignment alignment);
  virtual void DetermineHitPositionRTL(THitInfo& hitInfo, int offset, int right, TAlignment alignment);
  // Of a cell's content, of which this class has none.
  virtual int DoGetNodeWidth(TTreeNode* node, TColumnIndex column, TCanvas* canvas = nullptr);

  // --- The mouse. Points are in client coordinates. ------------------------------------------------------------------
  void MouseMove(TShiftState shift, int x, int y) override;
  virtual void HandleMouseDown(TMessage& message, const THitInfo& hitInfo);
  virtual void HandleMouseUp(TMessage& message, const THitInfo& hitInfo);
  virtual void HandleMouseDblClick(TMessage& message, const THitInfo& hitInfo);
  virtual void HandleHotTrack(int x, int y);
  virtual void DoHotChange(TTreeNode* oldNode, TTreeNode* newNode);
  virtual void DoGetCursor(TCursor& cursor);
  virtual TPopupMenu* DoGetPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position);
  virtual void DoPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position);
  virtual bool HasPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position);
  // Stretches the rubber band to the point. Returns whether that changed it.
  virtual bool CalculateSelectionRect(int x, int y);

  // --- Scrolling at the edges, and panning with the middle button ----------------------------------------------------
  virtual bool CanAutoScroll();
  virtual TScrollDirections DetermineScrollDirections(int x, int y);
  virtual void DoAutoScroll(int x, int y);
  virtual void DoTimerScroll();
  virtual void StartWheelPanning(TPoint position);
  virtual void StopWheelPanning();
  virtual void PanningWindowProc(TMessage& message);
  virtual void AdjustPanningCursor(int x, int y);

  // --- Keys and editing ----------------------------------------------------------------------------------------------
  // False keeps the tree from acting on the key.
  virtual bool DoKeyAction(WORD& charCode, TShiftState& shift);
  // 0 when the node matches.
  virtual int DoIncrementalSearch(TTreeNode* node, const WideString& text);
  // Beeps: nothing matches what was typed.
  virtual void DoSearchFailed();
  virtual void DoCanEdit(TTreeNode* node, TColumnIndex column, bool& allowed);
  virtual TComPtr<ITreeEditLink> DoCreateEditor(TTreeNode* node, TColumnIndex column);
  // Edits the focused node in the edit column.
  virtual void DoEdit();
  virtual bool DoEndEdit();
  virtual bool DoCancelEdit();
  virtual void UpdateEditBounds();

 private:
  static void PublishInput(TPropertyTable<TBaseTree>& table);

  TInputSettings FInput;

  // ===================================================================================================================
  // Hints and printing (tree/exchange)
  // ===================================================================================================================
 public:
  THintAnimationType GetHintAnimation() const { return FHintAnimation; }
  void SetHintAnimation(THintAnimationType value) { FHintAnimation = value; }
  TTreeHintMode GetHintMode() const { return FHintMode; }
  void SetHintMode(TTreeHintMode value) { FHintMode = value; }
  // Prints all rows, without selection or background, on as many pages as they need. Nothing for a null printer.
  void Print(TPrinter* printer, bool printHeader);

  // What a hint window, which anyone may make for a tree, asks of it.
  // HintAnimation as the machine and the user's settings allow it; never hatSystemDefault.
  virtual THintAnimationType DoGetAnimationType();
  // The text of a node's hint, and that under hmTooltip. This class answers with the control's Hint.
  virtual WideString DoGetNodeHint(TTreeNode* node, TColumnIndex column, TTreeTooltipLineBreakStyle& lineBreakStyle);
  virtual WideString DoGetNodeTooltip(TTreeNode* node, TColumnIndex column, TTreeTooltipLineBreakStyle& lineBreakStyle);
  // A descendant that answers true has no texts for its nodes' hints, but sizes and paints them.
  virtual bool OwnerDrawsHints() const { return false; }
  virtual void DoDrawHint(TCanvas& /*canvas*/, TTreeNode* /*node*/, const TRect& /*bounds*/, TColumnIndex /*column*/) {}

 protected:
  // A class below TTreeHintWindow.
  virtual const TClass& GetHintWindowClass() const;
  virtual void DoGetHintSize(TTreeNode* /*node*/, TColumnIndex /*column*/, TRect& /*bounds*/) {}

 private:
  static void PublishHints(TPropertyTable<TBaseTree>& table);

  THintAnimationType FHintAnimation = hatSystemDefault;
  TTreeHintMode FHintMode = hmDefault;

  // ===================================================================================================================
  // Clipboard, dragging and accessibility (tree/exchange)
  // ===================================================================================================================
 public:
  // --- The clipboard -------------------------------------------------------------------------------------------------
  // The descriptions of the formats in which the tree offers its nodes; none at first.
  TClipboardFormats& GetClipboardFormats() const;
  void SetClipboardFormats(const TStrings& value);
  bool HasClipboardFormats() const;
  // These mark the selected nodes. Nothing is rendered until a receiver asks, and cut nodes stay until they are pasted.
  virtual void CopyToClipBoard();
  virtual void CutToClipBoard();
  // At the focused node, with DefaultPasteMode. False when the clipboard has no nodes to insert.
  virtual bool PasteFromClipboard();
  TTreeNodeAttachMode GetDefaultPasteMode() const { return FExchange.DefaultPasteMode; }
  void SetDefaultPasteMode(TTreeNodeAttachMode value) { FExchange.DefaultPasteMode = value; }
  // Renders a pending cut or copy in every format, so that it outlasts the tree.
  void FlushClipboard();
  // While it does so.
  bool IsFlushingClipboard() const;
  void CancelCutOrCopy();
  // Deletes the nodes of a pending cut.
  void FinishCutOrCopy();
  // The nodes of the pending cut or copy, in tree order; with `resolve`, without those that have a marked ancestor.
  TTreeNode* GetFirstCutCopy() { return GetNextCutCopy(nullptr); }
  TTreeNode* GetNextCutCopy(TTreeNode* node);
  std::vector<TTreeNode*> GetSortedCutCopySet(bool resolve) const;
  // Whether an OLE drag from this tree runs; and, while it does, the nodes that it began with and that are still
  // there, in the order they had.
  bool IsOLEDragging() const;
  std::vector<TTreeNode*> GetDraggedNodes() const;
  // Null unless a living tree of this process made the object.
  virtual TBaseTree* GetTreeFromDataObject(IDataObject* dataObject);
  // Inserts copies of the object's nodes or, when `optimized`, moves those that `source` has cut or is dragging.
  bool ProcessOLEData(TBaseTree* source, IDataObject* dataObject, TTreeNode* targetNode, TTreeNodeAttachMode mode,
                      bool optimized);

  // --- Dragging ------------------------------------------------------------------------------------------------------
  void BeginDrag(bool immediate, int threshold = -1);
  bool Dragging() const;
  // How far the pointer must move before a pending drag starts.
  int GetDragThreshold() const;
  TTreeDragType GetDragType() const { return FExchange.DragType; }
  void SetDragType(TTreeDragType value) { FExchange.DragType = value; }
  // What a target may do with the nodes; an empty set allows all.
  TDragOperations GetDragOperations() const { return FExchange.DragOperations; }
  void SetDragOperations(TDragOperations value) { FExchange.DragOperations = value; }
  TTreeDragImageKind GetDragImageKind() const { return FExchange.DragImageKind; }
  void SetDragImageKind(TTreeDragImageKind value) { FExchange.DragImageKind = value; }
  // The size of the image, which is centred on the pointer.
  int GetDragWidth() const { return FExchange.DragWidth; }
  void SetDragWidth(int value) { FExchange.DragWidth = value; }
  int GetDragHeight() const { return FExchange.DragHeight; }
  void SetDragHeight(int value) { FExchange.DragHeight = value; }
  TTreeDragImage& GetDragImage() const;
  // Made when it is first needed.
  ITreeDragManager& GetDragManager();
  // Whether an OLE drag is over the tree.
  bool IsDropTarget() const;
  TTreeNode* GetDropTargetNode() const;
  TDropMode GetLastDropMode() const;
  // The milliseconds that a drag rests on a collapsed node before toAutoDropExpand opens it.
  std::uint32_t GetAutoExpandDelay() const { return FExchange.AutoExpandDelay; }
  void SetAutoExpandDelay(std::uint32_t value) { FExchange.AutoExpandDelay = value; }
  // For a handler of OnDragDrop: inserts the dropped nodes, and leaves in `effect` what their source is still to do.
  bool ProcessDrop(IDataObject* dataObject, TTreeNode* targetNode, DWORD& effect, TTreeNodeAttachMode mode);

  // --- Accessibility (see Accessibility.h) ---------------------------------------------------------------------------
  // Of the tree and of its focused item. Null until the system has asked for them.
  IAccessible* GetAccessible() const;
  IAccessible* GetAccessibleItem() const;
  const WideString& GetAccessibleName() const { return FExchange.AccessibleName; }
  void SetAccessibleName(const WideString& value) { FExchange.AccessibleName = value; }

  // --- What the tree's data objects and drag managers call ---------------------------------------------------------
  // The formats in which the tree offers its nodes: its own, then those of OnGetUserClipboardFormats.
  virtual void GetNativeClipboardFormats(TFormatEtcArray& formats);
  // The owner's data object, from OnCreateDataObject; null when it has none.
  virtual TComPtr<IDataObject> DoCreateDataObject();
  // The marked nodes for the clipboard, and otherwise the selected ones.
  virtual HRESULT RenderOLEData(const FORMATETC& format, STGMEDIUM& medium, bool forClipboard);
  // A data object that the tree made for the clipboard is gone: a pending cut or copy that it carried ends.
  void DataObjectEnds(const IDataObject* dataObject);
  // The tree's side of IDropTarget, with points in screen coordinates. The drag manager stops what these raise.
  virtual HRESULT DragEnter(DWORD keyState, TPoint point, DWORD& effect);
  virtual HRESULT DragOver(TObject* source, DWORD keyState, TDragState dragState, TPoint point, DWORD& effect);
  virtual void DragLeave();
  virtual HRESULT DragDrop(IDataObject* dataObject, DWORD keyState, TPoint point, DWORD& effect);

  TTreeCreateDataObjectEvent OnCreateDataObject;
  TTreeCreateDragManagerEvent OnCreateDragManager;
  TTreeDragAllowedEvent OnDragAllowed;
  // These two take the place of the control's events of the same names.
  TTreeDragDropEvent OnDragDrop;
  TTreeDragOverEvent OnDragOver;
  // The owner adds formats of its own with the first, and renders them in the second.
  TTreeGetUserClipboardFormatsEvent OnGetUserClipboardFormats;
  TTreeRenderOLEDataEvent OnRenderOLEData;

 protected:
  // --- Formats and data ----------------------------------------------------------------------------------------------
  virtual void DoGetUserClipboardFormats(TFormatEtcArray& formats);
  virtual HRESULT DoRenderOLEData(const FORMATETC& format, STGMEDIUM& medium, bool forClipboard);
  virtual void MarkCutCopyNodes();

  // --- Dragging from the tree. Points are in client coordinates. -----------------------------------------------------
  virtual bool DoBeforeDrag(TTreeNode* node, TColumnIndex column);
  virtual void DoDragging(TPoint point);
  virtual bool CanShowDragImage() const { return GetDragImageKind() != diNoImage; }
  void PrepareDragImage(TPoint hotSpot, IDataObject* dataObject);
  // Runs OLE's drag loop. The effect is none unless that ended with a drop.
  virtual void DragAndDrop(DWORD allowedEffects, IDataObject* dataObject, DWORD& dragEffect);
  void DoStartDrag(TDragObject*& dragObject) override;
  void DoEndDrag(TObject* target, int x, int y) override;
  void DragCanceled() override;
  virtual void DragFinished();

  // --- Dropping on the tree ------------------------------------------------------------------------------------------
  virtual TComPtr<ITreeDragManager> DoCreateDragManager();
  using inherited::DragDrop;
  using inherited::DragOver;
  // From here on, points are in client coordinates.
  virtual DWORD SuggestDropEffect(TObject* source, TShiftState shift, TPoint point, DWORD allowedEffects);
  virtual bool DoDragOver(TObject* source, TShiftState shift, TDragState state, TPoint point, TDropMode mode,
                          DWORD& effect);
  virtual void DoDragDrop(TObject* source, IDataObject* dataObject, const TFormatArray& formats, TShiftState shift,
                          TPoint point, DWORD& effect, TDropMode mode);
  virtual void DoDragExpand();
  virtual void DoPaintDropMark(TCanvas& canvas, TTreeNode* node, const TRect& bounds);
  // Repaints a part of this tree while the drag image of `tree` lies over it.
  virtual void UpdateWindowAndDragImage(TBaseTree& tree, const TRect& treeRect, bool updateNCArea,
                                        bool reshowDragImage);

 private:
  static void PublishExchange(TPropertyTable<TBaseTree>& table);
  // Registers the window for OLE drops, or revokes that, as toAcceptOLEDrop says.
  void UpdateDropTarget();

  TExchangeSettings FExchange;
};

}  // namespace tamsenvue
