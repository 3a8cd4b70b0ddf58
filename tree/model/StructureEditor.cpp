#include "tree/model/StructureEditor.h"

#include <cstring>

#include "tree/model/ChangeNotifier.h"
#include "tree/model/NodeFocus.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

TTreeNodeAttachMode EffectiveAttachMode(const TTreeNode* destination, TTreeNodeAttachMode mode) {
  if (destination->IsRoot() && mode == amInsertBefore) {
    return amAddChildFirst;
  }
  return destination->IsRoot() && mode == amInsertAfter ? amAddChildLast : mode;
}

template <class Work>
void TStructureEditor::WhileWritable(Work work) {
  const TScopeExit restore([this, readOnly = IsReadOnly()] { FHost.SetOption(toReadOnly, readOnly); });
  FHost.SetOption(toReadOnly, false);
  work();
}

void TStructureEditor::SetNodeDataSize(int value) {
  value = std::max(value, kUnknownDataSize);
  if (value == FNodeDataSize) {
    return;
  }
  if (FHost.IsDesigning() || FStore.IsEmpty()) {
    FNodeDataSize = value;
    return;
  }
  // Nodes of the old size must go even from a read-only tree, and OnFreeNode must still see that size.
  WhileWritable([&] {
    const auto update = UpdateScope(FHost);
    const std::uint32_t count = FStore.GetRoot()->ChildCount;
    FHost.Clear();
    FNodeDataSize = value;
    SetChildCount(FStore.GetRoot(), count);
  });
}

// The first node settles the size for all that follow.
void TStructureEditor::SettleDataSize() {
  if (!FStore.IsEmpty()) {
    return;
  }
  if (FNodeDataSize == kUnknownDataSize && !FHost.IsDesigning()) {
    int size = 0;
    FHost.ValidateNodeDataSize(size);
    FNodeDataSize = std::max(size, 0);
  }
  FStore.SetUserDataSize(FHost.IsDesigning() ? 0 : static_cast<std::size_t>(FNodeDataSize));
}

TTreeNode* TStructureEditor::MakeNewNode() {
  SettleDataSize();
  return FStore.Allocate();
}

TTreeNode* TStructureEditor::AddChild(TTreeNode* parent, void* userData) {
  if (IsReadOnly()) {
    return nullptr;
  }
  FHost.CancelEditNode();
  FHost.EnsureInitialized(parent);
  parent->States.Exclude(vsHeightMeasured);
  SettleDataSize();
  FStore.AppendBlank(parent, 1);
  TTreeNode* node = parent->LastChild;
  StoreUserData(node, userData);

  const TNodeWatch added(FStore, node);
  FHost.StructureChange(NullForRoot(parent), crChildAdded);
  if (!FHost.IsUpdating() && !added.IsGone()) {
    AutoSort(parent);
    FHost.ValidateCache();
    FView.ShowRowsFrom(parent);
    FView.UpdateScrollBars(true);
  }
  return added.Get();
}

TTreeNode* TStructureEditor::InsertNode(TTreeNode* node, TTreeNodeAttachMode mode, void* userData) {
  if (mode == amNoWhere) {
    return nullptr;
  }
  FHost.CancelEditNode();
  mode = EffectiveAttachMode(node, mode);
  if (mode == amAddChildFirst || mode == amAddChildLast) {
    FHost.EnsureInitialized(node);
  }
  TTreeNode* inserted = MakeNewNode();
  FHost.InternalConnectNode(inserted, node, mode);
  StoreUserData(inserted, userData);

  const TNodeWatch added(FStore, inserted);
  if (!FHost.IsUpdating()) {
    AutoSort(inserted->Parent);
    FHost.ValidateCache();
    FView.UpdateScrollBars(true);
    FView.ShowInitializedRowsFrom(inserted->Parent);
  }
  FHost.StructureChange(added.Get(), crNodeAdded);
  return added.Get();
}

void TStructureEditor::SetChildCount(TTreeNode* node, std::uint32_t count) {
  if (IsReadOnly() || count == node->ChildCount) {
    return;
  }
  if (count == 0) {
    DeleteChildren(node, false);
    return;
  }

  if (count > node->ChildCount) {
    SettleDataSize();
    node->States.Exclude(vsHeightMeasured);
    FStore.AppendBlank(node, count - node->ChildCount);
    if (!FHost.IsUpdating()) {
      AutoSort(node);
    }
  } else {
    for (std::uint32_t surplus = node->ChildCount - count; surplus > 0; --surplus) {
      DeleteNode(node->LastChild, true);
    }
  }
  FHost.RefreshRows();
  FHost.StructureChange(NullForRoot(node), crChildAdded);
}

std::uint32_t TStructureEditor::GetRootNodeCount() const {
  return FHost.HasState(tsNeedRootCountUpdate) ? FLoadedRootCount : FStore.GetRoot()->ChildCount;
}

void TStructureEditor::SetRootNodeCount(std::uint32_t value) {
  if (FHost.IsLoading()) {
    FLoadedRootCount = value;
    EnterState(tsNeedRootCountUpdate);
  } else if (value != FStore.GetRoot()->ChildCount) {
    const auto update = UpdateScope(FHost);
    SetChildCount(FStore.GetRoot(), value);
  }
}

void TStructureEditor::Loaded() {
  if (FHost.HasState(tsNeedRootCountUpdate)) {
    LeaveState(tsNeedRootCountUpdate);
    WhileWritable([this] { SetRootNodeCount(FLoadedRootCount); });
  }
}

void TStructureEditor::Disconnect(TTreeNode* node, bool keepFocus, bool reindex) {
  Assert(node != nullptr && !node->IsRoot(), "Node must neither be nil nor the root node.");
  if (!keepFocus && node == FHost.GetFocusedNode()) {
    FHost.DoFocusNode(nullptr, false);
    // An editor that refuses to end keeps the focus where it is, but the node goes all the same, and the edit with it:
    // its text must not reach a node that takes the same memory later.
    if (FHost.IsEditing()) {
      FHost.CancelEditNode();
    }
    FFocus.ForgetNode(node);
    FHost.DoFocusChange(FHost.GetFocusedNode(), FHost.GetFocusedColumn());
  }
  if (node == FHost.GetRangeAnchor()) {
    FHost.ResetRangeAnchor();
  }
  node->States.Exclude(vsChecking);
  FStore.Unlink(node, reindex);
  if (!node->Parent->Has(vsClearing)) {
    FHost.DetermineHiddenChildrenFlag(node->Parent);
  }
}

void TStructureEditor::DeleteNode(TTreeNode* node, bool reindex) {
  if (node == nullptr || node->IsRoot() || IsReadOnly()) {
    return;
  }
  RequireNoIteration();
  const TNodeWatch doomed(FStore, node);
  if (!node->Parent->Has(vsClearing)) {
    FHost.StructureChange(NullForRoot(node->Parent), crChildDeleted);
  }
  if (!doomed.IsGone()) {
    Unselect(node);
  }
  if (!doomed.IsGone()) {
    DeleteChildren(node, false);
  }
  if (doomed.IsGone()) {
    return;
  }

  const TNodeWatch parent(FStore, node->Parent);
  FreeLeaf(node, reindex);
  if (!FHost.IsUpdating()) {
    ShowDeletion(parent.Get());
  }
}

void TStructureEditor::FreeLeaf(TTreeNode* node, bool reindex) {
  FHost.Tell(&TTreePart::NodeDeleting);
  FHost.InternalDisconnectNode(node, false, reindex);
  FHost.DoFreeNode(node);
}

void TStructureEditor::DeleteChildren(TTreeNode* node, bool resetHasChildren) {
  if (node->ChildCount == 0 || IsReadOnly()) {
    return;
  }
  RequireNoIteration();
  DeleteEachChild(node);
  FStore.SetExpanded(node, false);
  if (resetHasChildren) {
    node->States.Exclude(vsHasChildren);
  }
  FHost.DetermineHiddenChildrenFlag(node);
  if (!FHost.IsUpdating()) {
    FHost.PackSelection();
    ShowDeletion(node);
  }
  FHost.StructureChange(node, crChildDeleted);
}

// Deletes the descendants as DeleteNode would one by one, children first and each list from its end, but with a loop in
// place of recursion, so that a tree of any depth fits the stack. `current` is the deepest node whose children are
// being deleted; the nodes from there up to `top` have vsClearing.
void TStructureEditor::DeleteEachChild(TTreeNode* top) {
  const auto hold = FNotifier.HoldUpdates();
  TTreeNode* current = top;
  top->States.Include(vsClearing);
  // The totals are put right once a level, for whatever is left when a handler raises.
  const TScopeExit settle([&] {
    for (TTreeNode* node = current; node != top; node = node->Parent) {
      EndClearing(node);
    }
    EndClearing(top);
  });

  while (!IsReadOnly()) {
    if (TTreeNode* child = current->LastChild) {
      child->States.Include(vsDeleting);
      Unselect(child);
      if (child->ChildCount > 0) {
        child->States.Include(vsClearing);
        current = child;
      } else {
        FreeLeaf(child, true);
      }
    } else if (current != top) {
      TTreeNode* emptied = std::exchange(current, current->Parent);
      // Its parent is counted anew at the end, so nothing need climb the chain from here.
      emptied->States.Exclude(vsClearing);
      FStore.ResetTotals(emptied);
      FStore.SetExpanded(emptied, false);
      FHost.DetermineHiddenChildrenFlag(emptied);
      FHost.StructureChange(emptied, crChildDeleted);
      FreeLeaf(emptied, true);
    } else {
      break;
    }
  }
}

void TStructureEditor::EndClearing(TTreeNode* node) {
  node->States.Exclude(vsClearing);
  if (node->LastChild != nullptr) {
    node->LastChild->States.Exclude(vsDeleting);
  }
  FStore.FixupTotalCount(node);
  FStore.FixupTotalHeight(node);
}

void TStructureEditor::DeleteSelectedNodes() {
  if (FHost.GetSelectedCount() == 0 || IsReadOnly()) {
    return;
  }
  const auto update = UpdateScope(FHost);
  DeleteNodes(FHost.GetSortedSelection(true));
}

void TStructureEditor::DeleteNodes(std::span<TTreeNode* const> nodes) {
  // A handler may delete one of them early, and its memory may then serve a new node.
  TNodeSet doomed;
  for (TTreeNode* node : nodes) {
    doomed.Add(node);
  }
  FDoomedSets.push_back(&doomed);
  const TScopeExit done([this] { FDoomedSets.pop_back(); });

  // From the last one, so that those still to go keep their indexes although nothing is renumbered.
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    if (doomed.Contains(*node)) {
      DeleteNode(*node, false);
    }
  }
}

void TStructureEditor::ForgetNode(const TTreeNode* node) noexcept {
  for (TNodeSet* doomed : FDoomedSets) {
    doomed->Remove(node);
  }
}

void TStructureEditor::Clear() {
  if (IsReadOnly() && !FHost.IsDestroying()) {
    return;
  }
  const auto update = UpdateScope(FHost);
  FHost.Tell(&TTreePart::ClearStarting);
  FHost.ClearSelection();
  // The focus goes without an event.
  FFocus.ForgetNode(FHost.GetFocusedNode());
  WhileWritable([this] { DeleteChildren(FStore.GetRoot(), true); });
  FHost.Tell(&TTreePart::Cleared);
}

bool TStructureEditor::IsReadOnly() const {
  return FHost.HasOption(toReadOnly);
}

void TStructureEditor::RequireNoIteration() const {
  Assert(!FHost.HasState(tsIterating), "Deleting nodes during tree iteration leads to invalid pointers.");
}

void TStructureEditor::StoreUserData(TTreeNode* node, void* userData) {
  if (userData == nullptr) {
    return;
  }
  if (FStore.GetUserDataSize() < sizeof userData) {
    RaiseTreeError(TTreeErrorCode::NoUserDataSpace);
  }
  std::memcpy(FStore.GetUserData(node), &userData, sizeof userData);
  node->States.Include(vsInitialUserData);
}

void TStructureEditor::AutoSort(TTreeNode* parent) {
  if (FHost.HasOption(toAutoSort) && FHost.GetSortColumn() > InvalidColumn) {
    FHost.Sort(parent, FHost.GetSortColumn(), FHost.GetSortDirection(), true);
  }
}

void TStructureEditor::Unselect(TTreeNode* node) {
  if (!node->Has(vsSelected)) {
    return;
  }
  if (FHost.IsUpdating()) {
    FHost.InternalRemoveFromSelection(node);
  } else {
    // OnChange must come while the node is still there.
    const auto synchronous = FNotifier.ImmediateScope();
    FHost.RemoveFromSelection(node);
  }
}

void TStructureEditor::ShowDeletion(TTreeNode* parent) {
  const TPoint offset = FHost.GetOffsetXY();
  FHost.ValidateCache();
  FView.UpdateScrollBars(true);
  FView.ShowInitializedRowsFrom(FHost.GetOffsetXY() == offset ? parent : nullptr);
}

}  // namespace tamsenvue
