#include "tests/tree/model/ModelRig.h"

#include <utility>

#include "framework/core/Scope.h"
#include "framework/streaming/Stream.h"
#include "tests/tree/model/ModelChecks.h"
#include "tree/model/CheckRules.h"
#include "tree/model/NodeInitializer.h"
#include "tree/model/NodeSorter.h"
#include "tree/model/NodeWriter.h"
#include "tree/model/RangeSelector.h"
#include "tree/model/RowLayout.h"

// The host's calls are const, as the tree's hooks are: they change the tree, not the host. Here the host is the
// tree, so they reach its parts through Self().
namespace tamsenvue {
namespace {

TTreeNode* NullForRoot(TTreeNode* node) {
  return node != nullptr && node->IsRoot() ? nullptr : node;
}

}  // namespace

TModelRig::TModelRig()
    : Store(nullptr, [] {}),
      WalkInitializer(*this),
      Notifier(*this, *this),
      Structure(*this, *this, Store, Focus, Notifier),
      Expander(*this, *this, Store),
      Checks(*this, *this, Store),
      Selected(*this, *this, Store, Focus),
      Focus(*this, *this, Store),
      Reader(*this, Store),
      FPartOrder{&Notifier, &Structure, &Expander, &Checks, &Selected, &Focus, &Reader} {
  Structure.SetNodeDataSize(sizeof(void*));
  FOwnParts = FPartOrder.size();
}

TModelRig::~TModelRig() {
  // The parts that a test added may be gone already.
  FPartOrder.resize(FOwnParts);
  FDestroying = true;
  Structure.Clear();
}

std::string TModelRig::TakeLog() {
  return std::exchange(FLog, {});
}

void TModelRig::Log(std::string_view tag, const TTreeNode* node) const {
  FLog.append(FLog.empty() ? "" : " ").append(tag).append(":").push_back(Letter(node));
}

// --- States and options ----------------------------------------------------------------------------------------------

void TModelRig::DoStateChange(TTreeStates enter, TTreeStates leave) const {
  Self().States = States + enter - leave;
}

void TModelRig::SetOption(TTreeAnimationOption option, bool on) const {
  Self().AnimationOptions = on ? AnimationOptions + option : AnimationOptions - option;
}

void TModelRig::SetOption(TTreeMiscOption option, bool on) const {
  Self().MiscOptions = on ? MiscOptions + option : MiscOptions - option;
}

// --- Nodes -----------------------------------------------------------------------------------------------------------

TTreeNode* TModelRig::MakeNewNode() const {
  return Self().Structure.MakeNewNode();
}

void TModelRig::InternalConnectNode(TTreeNode* node, TTreeNode* destination, TTreeNodeAttachMode mode) const {
  node->States -= {vsChecking, vsCutOrCopy, vsDeleting, vsClearing};
  Self().Store.Link(node, destination, mode);
}

void TModelRig::InternalDisconnectNode(TTreeNode* node, bool keepFocus, bool reindex) const {
  Self().Structure.Disconnect(node, keepFocus, reindex);
}

void TModelRig::InitNode(TTreeNode* node) const {
  TNodeInitializer(*this, View(), Self().Store).InitNode(node);
}

void TModelRig::InitChildren(TTreeNode* node) const {
  TNodeInitializer(*this, View(), Self().Store).InitChildren(RootIfNull(node));
}

void TModelRig::ValidateChildren(TTreeNode* node, bool recursive) const {
  TNodeInitializer(*this, View(), Self().Store).ValidateChildren(RootIfNull(node), recursive);
}

void TModelRig::ReinitNode(TTreeNode* node, bool recursive) const {
  TNodeInitializer(*this, View(), Self().Store).ReinitNode(RootIfNull(node), recursive);
}

void TModelRig::ReinitChildren(TTreeNode* node, bool recursive) const {
  TNodeInitializer(*this, View(), Self().Store).ReinitChildren(RootIfNull(node), recursive);
}

void TModelRig::SetChildCount(TTreeNode* node, std::uint32_t count) const {
  Self().Structure.SetChildCount(RootIfNull(node), count);
}

void TModelRig::DeleteChildren(TTreeNode* node, bool resetHasChildren) const {
  Self().Structure.DeleteChildren(RootIfNull(node), resetHasChildren);
}

void TModelRig::Clear() const {
  Self().Structure.Clear();
}

void TModelRig::SetExpanded(TTreeNode* node, bool value) const {
  if (node != nullptr && node->Has(vsExpanded) != value) {
    ToggleNode(node);
  }
}

void TModelRig::ToggleNode(TTreeNode* node) const {
  Self().Expander.ToggleNode(node);
}

void TModelRig::SetNodeHeight(TTreeNode* node, int value) const {
  if (RootIfNull(node) != GetRootNode()) {
    TRowLayout(*this, View(), Self().Store).SetNodeHeight(node, value);
  }
}

void TModelRig::SetVisible(TTreeNode* node, bool value) {
  TRowLayout(*this, View(), Store).SetVisible(node, value);
}

void TModelRig::Sort(TTreeNode* node, TColumnIndex column, TSortDirection direction, bool doInit) const {
  TNodeSorter(*this, View(), Self().Store, Self().Notifier, Self().Structure, column, direction, doInit)
      .SortChildren(RootIfNull(node));
}

void TModelRig::SortTree(TColumnIndex column, TSortDirection direction, bool doInit) const {
  TNodeSorter(*this, View(), Self().Store, Self().Notifier, Self().Structure, column, direction, doInit).SortTree();
}

void TModelRig::DetermineHiddenChildrenFlag(TTreeNode* node) const {
  node->States.Set(vsAllChildrenHidden, node->VisibleChildCount == 0 && !node->HasPendingChildren());
}

void TModelRig::DetermineHiddenChildrenFlagAllNodes() const {
  for (TTreeNode* node = GetFirstNoInit(); node != nullptr; node = GetNextNoInit(node)) {
    DetermineHiddenChildrenFlag(node);
  }
}

// --- The owner's events ----------------------------------------------------------------------------------------------

void TModelRig::DoFreeNode(TTreeNode* node) const {
  for (TTreePart* part : FPartOrder) {
    part->ForgetNode(node);
  }
  Self().Store.Release(node);
}

void TModelRig::DoInitNode(TTreeNode* /*parent*/, TTreeNode* /*node*/, TTreeNodeInitStates& /*initStates*/) const {}

void TModelRig::DoInitChildren(TTreeNode* node, std::uint32_t& childCount) const {
  if (OnInitChildren) {
    OnInitChildren(node, childCount);
  }
}

bool TModelRig::DoExpanding(TTreeNode* node) const {
  return !OnExpanding || OnExpanding(node);
}

bool TModelRig::DoCollapsing(TTreeNode* node) const {
  return !OnCollapsing || OnCollapsing(node);
}

int TModelRig::DoCompare(TTreeNode* node1, TTreeNode* node2, TColumnIndex column) const {
  return OnCompare ? OnCompare(node1, node2, column) : 0;
}

bool TModelRig::DoChecking(TTreeNode* node, TCheckState& newCheckState) const {
  return !HasOption(toReadOnly) && (!OnChecking || OnChecking(node, newCheckState));
}

void TModelRig::DoCheckClick(TTreeNode* node, TCheckState newCheckState) const {
  if (Self().Checks.ChangeCheckState(node, newCheckState)) {
    Log("checked", node);
  }
}

void TModelRig::DoChange(TTreeNode* node) const {
  Self().Notifier.ClearChange();
  Log("change", node);
}

void TModelRig::DoStructureChange(TTreeNode* node, TChangeReason reason) const {
  Self().Notifier.ClearStructureChange();
  Log(EnumName(reason), node);
}

void TModelRig::DoUpdating(TTreeUpdateState state) const {
  FLog.append(FLog.empty() ? "" : " ").append(EnumName(state));
}

void TModelRig::DoFocusNode(TTreeNode* node, bool ask) const {
  Self().Focus.MoveTo(node, ask);
}

bool TModelRig::DoFocusChanging(TTreeNode* oldNode, TTreeNode* newNode, TColumnIndex /*oldColumn*/,
                                TColumnIndex /*newColumn*/) const {
  return !OnFocusChanging || OnFocusChanging(oldNode, newNode);
}

void TModelRig::DoFocusChange(TTreeNode* node, TColumnIndex /*column*/) const {
  Log("focus", node);
}

void TModelRig::DoSaveUserData(TTreeNode* node, TStream& stream) const {
  stream.WriteValue(Letter(NullForRoot(node)));
}

void TModelRig::DoLoadUserData(TTreeNode* node, TStream& stream) const {
  const char letter = stream.ReadValue<char>();
  if (NullForRoot(node) != nullptr) {
    SetLetter(node, letter);
  }
}

// --- Changes and updates ---------------------------------------------------------------------------------------------

void TModelRig::BeginUpdate() const {
  Self().Notifier.BeginUpdate();
}

void TModelRig::EndUpdate() const {
  Self().Notifier.EndUpdate();
}

bool TModelRig::IsUpdating() const {
  return Notifier.GetUpdateCount() > 0;
}

void TModelRig::Change(TTreeNode* node) const {
  Self().Notifier.Change(node);
}

void TModelRig::StructureChange(TTreeNode* node, TChangeReason reason) const {
  Self().Notifier.StructureChange(node, reason);
}

void TModelRig::AdviseChangeEvent(bool structureChange, TTreeNode* node, TChangeReason reason) const {
  if (structureChange) {
    Self().Notifier.AdviseStructureChange(node, reason);
  } else {
    Self().Notifier.AdviseChange(node);
  }
}

void TModelRig::RefreshRows() const {
  if (!IsUpdating()) {
    ++Self().Shown;
  }
}

int TModelRig::GetContentHeight() const {
  return static_cast<int>(GetRootNode()->TotalHeight - GetRootNode()->NodeHeight);
}

// --- Check states ----------------------------------------------------------------------------------------------------

bool TModelRig::CheckParentCheckState(TTreeNode* node, TCheckState newCheckState) const {
  return Self().Checks.CheckParentCheckState(node, newCheckState);
}

TCheckState TModelRig::DetermineNextCheckState(TCheckType checkType, TCheckState checkState) const {
  return NextCheckState(checkType, checkState);
}

// --- The selection and the focus -------------------------------------------------------------------------------------

std::vector<TTreeNode*> TModelRig::GetSortedSelection(bool trimOverlapped) const {
  return Selected.GetSorted(trimOverlapped);
}

void TModelRig::ClearSelection() const {
  Self().Selected.Clear();
}

void TModelRig::AddToSelection(TTreeNode* node) const {
  Self().Selected.Add({&node, 1}, false);
}

void TModelRig::AddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) const {
  Self().Selected.Add(nodes, forceInsert);
}

void TModelRig::RemoveFromSelection(TTreeNode* node) const {
  Self().Selected.Remove(node);
}

bool TModelRig::InternalAddToSelection(TTreeNode* node, bool forceInsert) const {
  return Self().Selected.Include({&node, 1}, forceInsert);
}

bool TModelRig::InternalAddToSelection(std::span<TTreeNode* const> nodes, bool forceInsert) const {
  return Self().Selected.Include(nodes, forceInsert);
}

void TModelRig::InternalClearSelection() const {
  Self().Selected.ExcludeAll();
}

bool TModelRig::InternalRemoveFromSelection(TTreeNode* node) const {
  return Self().Selected.Exclude(node);
}

void TModelRig::PackSelection() const {
  Self().Selected.Pack();
}

void TModelRig::InternalCacheNode(TTreeNode* node) const {
  Self().Selected.CacheNode(node);
}

void TModelRig::ClearTempCache() const {
  Self().Selected.ClearCache();
}

void TModelRig::AddCachedToSelection() const {
  Self().Selected.AddCached();
}

void TModelRig::SelectNodes(TTreeNode* startNode, TTreeNode* endNode, bool addOnly) const {
  TRangeSelector(*this, View(), Self().Selected).SelectNodes(startNode, endNode, addOnly);
}

void TModelRig::ToggleSelection(TTreeNode* startNode, TTreeNode* endNode) const {
  TRangeSelector(*this, View(), Self().Selected).ToggleSelection(startNode, endNode);
}

void TModelRig::HandleClickSelection(TTreeNode* /*lastFocused*/, TTreeNode* newNode, TShiftState shift,
                                     bool dragPending) const {
  TRangeSelector(*this, View(), Self().Selected).HandleClick(newNode, shift, dragPending);
}

void TModelRig::SelectAll(bool visibleOnly) {
  TRangeSelector(*this, View(), Selected).SelectAll(visibleOnly);
}

void TModelRig::InvertSelection(bool visibleOnly) {
  TRangeSelector(*this, View(), Selected).InvertSelection(visibleOnly);
}

void TModelRig::UnselectNodes(TTreeNode* startNode, TTreeNode* endNode) {
  TRangeSelector(*this, View(), Selected).UnselectNodes(startNode, endNode);
}

void TModelRig::SetRangeAnchor(TTreeNode* value) const {
  Self().Selected.SetRangeAnchor(value);
}

void TModelRig::ResetRangeAnchor() const {
  SetRangeAnchor(GetFocusedNode());
  SetLastSelectionLevel(TNodeSelection::kNoLevel);
}

void TModelRig::SetLastSelectionLevel(int value) const {
  Self().Selected.SetLastSelectionLevel(value);
}

void TModelRig::StoreFocusedColumn(TColumnIndex value) const {
  Self().Focus.StoreColumn(value);
}

// --- Streams ---------------------------------------------------------------------------------------------------------

void TModelRig::WriteNode(TStream& stream, TTreeNode* node) const {
  TNodeWriter(*this, stream).WriteNode(node);
}

void TModelRig::WriteChunks(TStream& stream, TTreeNode* node) const {
  TNodeWriter(*this, stream).WriteChunks(node);
}

void TModelRig::FinishChunkHeader(TStream& stream, std::int64_t startPos, std::int64_t endPos) const {
  TNodeWriter(*this, stream).FinishChunkHeader(startPos, endPos);
}

void TModelRig::InternalAddFromStream(TStream& stream, int version, TTreeNode* node) const {
  Self().Reader.AddNode(stream, version, node);
}

void TModelRig::ReadNode(TStream& stream, int version, TTreeNode* node) const {
  Self().Reader.ReadNode(stream, version, node);
}

bool TModelRig::ReadChunk(TStream& stream, int version, TTreeNode* node, int chunkType, int chunkSize) const {
  return Self().Reader.ReadChunk(stream, version, node, {chunkType, chunkSize});
}

// --- The view --------------------------------------------------------------------------------------------------------

TTreeNode* TModelRig::GetNodeAtPosition(int position, int& nodeTop) const {
  int top = 0;
  for (TTreeNode* node = GetFirstVisibleNoInit(); node != nullptr; node = GetNextVisibleNoInit(node)) {
    if (position < top + static_cast<int>(node->NodeHeight)) {
      nodeTop = top;
      return position >= 0 ? node : nullptr;
    }
    top += static_cast<int>(node->NodeHeight);
  }
  return nullptr;
}

bool TModelRig::ScrollIntoView(TTreeNode* node, bool /*center*/, bool /*horizontally*/) const {
  Log("scroll", node);
  return true;
}

// --- The parts -------------------------------------------------------------------------------------------------------

void TModelRig::Tell(void (TTreePart::*event)()) const {
  for (TTreePart* part : FPartOrder) {
    (part->*event)();
  }
}

bool TModelRig::AskAll(bool (TTreePart::*question)()) const {
  for (TTreePart* part : FPartOrder) {
    if (!(part->*question)()) {
      return false;
    }
  }
  return true;
}

testing::AssertionResult IsConsistent(const TModelRig& rig) {
  return IsConsistentBelow(rig.GetRootNode(), rig.GetVisibleCount(), rig.GetSelectedCount());
}

}  // namespace tamsenvue
