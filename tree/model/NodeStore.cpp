#include "tree/model/NodeStore.h"

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "tree/model/NodeQueries.h"

namespace tamsenvue {
namespace {

constexpr std::uint32_t kInternalAreaGranularity = 4;

// The parent, if the node's height is a part of that one's.
TTreeNode* HeightParent(const TTreeNode* node) {
  return !node->IsRoot() && node->Has(vsVisible) && node->Parent->Has(vsExpanded) ? node->Parent : nullptr;
}

// The rows of a linked node and its descendants.
std::uint32_t CountRows(const TTreeNode* node) {
  return IsFullyVisible(node) ? 1 + CountRowsBelow(node) : 0;
}

}  // namespace

TNodeStore::TNodeStore(TBaseTree* owner, std::function<void()> beforeChange) : FBeforeChange(std::move(beforeChange)) {
  InitRootNode(owner);
}

void TNodeStore::InitRootNode(TBaseTree* owner) {
  FRoot.Owner = owner;
  FRoot.PrevSibling = &FRoot;
  FRoot.NextSibling = &FRoot;
  FRoot.States = {vsInitialized, vsExpanded, vsHasChildren, vsVisible};
  FRoot.NodeHeight = kDefaultNodeHeight;
  FRoot.TotalHeight = kDefaultNodeHeight;
}

bool TNodeStore::Contains(const void* address) const {
  return FPool.Holds(address) && static_cast<const TTreeNode*>(address)->FLinked;
}

std::uint32_t TNodeStore::ReserveInternalArea(std::uint32_t size) {
  Assert(IsEmpty(), "Internal data allocation must be done before any node is created.");
  const auto offset = CheckedCast<std::uint32_t>(sizeof(TTreeNode) + FInternalDataSize);
  const std::uint32_t units = CheckedAdd(size, kInternalAreaGranularity - 1) / kInternalAreaGranularity;
  FInternalDataSize = CheckedAdd(FInternalDataSize, units * kInternalAreaGranularity);
  SetUserDataSize(FUserDataSize);
  return offset;
}

void TNodeStore::SetUserDataSize(std::size_t size) {
  FPool.SetBlockSize(CheckedAdd(GetUserDataOffset(), size));
  FUserDataSize = size;
}

void* TNodeStore::GetUserData(const TTreeNode* node) const {
  if (FUserDataSize == 0 || node->IsRoot()) {
    return nullptr;
  }
  return reinterpret_cast<std::byte*>(const_cast<TTreeNode*>(node)) + GetUserDataOffset();
}

TTreeNode* TNodeStore::Allocate() {
  TTreeNode* node = FPool.Allocate();
  node->NodeHeight = FRoot.NodeHeight;
  node->TotalHeight = FRoot.NodeHeight;
  return node;
}

void TNodeStore::Release(TTreeNode* node) noexcept {
  for (TNodeWatch* watch = FInnermostWatch; watch != nullptr; watch = watch->FOuter) {
    if (watch->FNode == node) {
      watch->FNode = nullptr;
    }
  }
  FPool.Release(node);
}

void TNodeStore::Link(TTreeNode* node, TTreeNode* destination, TTreeNodeAttachMode mode) {
  if (mode == amNoWhere) {
    return;
  }
  FBeforeChange();
  TTreeNode* parent = mode == amInsertBefore || mode == amInsertAfter ? destination->Parent : destination;
  if (parent->Has(vsExpanded) && node->Has(vsVisible)) {
    AdjustTotalHeight(parent, node->TotalHeight);
  }
  AdjustTotalCount(parent, node->TotalCount);

  TTreeNode* previous = nullptr;
  if (mode == amInsertBefore) {
    previous = destination->PrevSibling;
  } else if (mode == amInsertAfter) {
    previous = destination;
  } else if (mode == amAddChildLast) {
    previous = destination->LastChild;
  }
  Splice(node, parent, previous);
  FVisibleCount += CountRows(node);
}

void TNodeStore::AppendBlank(TTreeNode* parent, std::uint32_t count) {
  FBeforeChange();
  const std::int64_t rowHeight = parent->Has(vsExpanded) ? FRoot.NodeHeight : 0;
  CheckTotalHeight(parent, count * rowHeight);
  CheckedAdd(FRoot.TotalCount, count);

  // The ancestors are brought up to date once, for as many nodes as there was memory for.
  std::uint32_t added = 0;
  const TScopeExit account([&] {
    AdjustTotalHeight(parent, added * rowHeight);
    AdjustTotalCount(parent, added);
    FVisibleCount += ShowsChildren(parent) ? added : 0;
  });
  for (; added < count; ++added) {
    Splice(Allocate(), parent, parent->LastChild);
  }
}

void TNodeStore::Unlink(TTreeNode* node, bool reindex) {
  FBeforeChange();
  TTreeNode* parent = node->Parent;
  FVisibleCount -= CountRows(node);
  if (reindex) {
    parent->RenumberChildren();
  }
  Cut(node);
  if (reindex) {
    parent->RenumberChildren();
  }
  if (node->Has(vsDeleting)) {
    return;
  }

  AdjustTotalCount(parent, -std::int64_t{node->TotalCount});
  if (HeightParent(node) != nullptr) {
    AdjustTotalHeight(parent, -std::int64_t{node->TotalHeight});
  }
  if (parent->ChildCount == 0) {
    parent->States -= {vsAllChildrenHidden, vsHasChildren};
    parent->States.Set(vsExpanded, parent->IsRoot());
  }
}

void TNodeStore::Reorder(TTreeNode* parent, std::span<TTreeNode* const> children) {
  Assert(children.size() == parent->ChildCount, "The children of a node must not change while they are sorted.");
  FBeforeChange();
  parent->FirstChild = nullptr;
  parent->LastChild = nullptr;
  parent->ChildCount = 0;
  parent->VisibleChildCount = 0;
  parent->FChildOrdinalsStale = false;
  for (TTreeNode* child : children) {
    Splice(child, parent, parent->LastChild);
  }
}

void TNodeStore::FixupTotalCount(TTreeNode* node) {
  std::int64_t total = 1;
  for (const TTreeNode* child = node->FirstChild; child != nullptr; child = child->NextSibling) {
    total += child->TotalCount;
  }
  AdjustTotalCount(node, total - node->TotalCount);
}

void TNodeStore::FixupTotalHeight(TTreeNode* node) {
  FBeforeChange();
  AdjustTotalHeight(node, node->NodeHeight + (node->Has(vsExpanded) ? HeightOfChildren(node) : 0) - node->TotalHeight);
}

void TNodeStore::ResetTotals(TTreeNode* node) {
  Assert(node->Has(vsDeleting) && node->ChildCount == 0, "Only a node that is being deleted may leave its parent out.");
  node->TotalCount = 1;
  node->TotalHeight = node->NodeHeight;
}

void TNodeStore::SetVisible(TTreeNode* node, bool value) {
  if (node->Has(vsVisible) == value) {
    return;
  }
  FBeforeChange();
  const int sign = value ? 1 : -1;
  if (node->Parent->Has(vsExpanded)) {
    AdjustTotalHeight(node->Parent, sign * std::int64_t{node->TotalHeight});
  }
  FVisibleCount -= CountRows(node);
  node->States.Set(vsVisible, value);
  FVisibleCount += CountRows(node);
  node->Parent->VisibleChildCount += sign;
}

void TNodeStore::SetExpanded(TTreeNode* node, bool value) {
  if (node->Has(vsExpanded) == value || node->IsRoot()) {
    return;
  }
  FBeforeChange();
  AdjustTotalHeight(node, node->NodeHeight + (value ? HeightOfChildren(node) : 0) - node->TotalHeight);
  FVisibleCount -= CountRows(node);
  node->States.Set(vsExpanded, value);
  FVisibleCount += CountRows(node);
}

void TNodeStore::SetHeight(TTreeNode* node, std::uint16_t value) {
  if (node->NodeHeight != value) {
    FBeforeChange();
    AdjustTotalHeight(node, value - node->NodeHeight);
    node->NodeHeight = value;
  }
}

// Puts the node after `previous`, or first for null.
void TNodeStore::Splice(TTreeNode* node, TTreeNode* parent, TTreeNode* previous) {
  TTreeNode* next = previous != nullptr ? previous->NextSibling : parent->FirstChild;
  node->Parent = parent;
  node->PrevSibling = previous;
  node->NextSibling = next;
  (previous != nullptr ? previous->NextSibling : parent->FirstChild) = node;
  (next != nullptr ? next->PrevSibling : parent->LastChild) = node;

  node->FLinked = true;
  if (previous != nullptr && next != nullptr) {
    parent->FChildOrdinalsStale = true;
  } else if (previous != nullptr) {
    node->FOrdinal = previous->FOrdinal + 1;
  } else if (next != nullptr) {
    node->FOrdinal = next->FOrdinal - 1;
  }

  ++parent->ChildCount;
  parent->VisibleChildCount += node->Has(vsVisible) ? 1 : 0;
  parent->States.Include(vsHasChildren);
  parent->States.Set(vsAllChildrenHidden, parent->VisibleChildCount == 0);
}

void TNodeStore::Cut(TTreeNode* node) {
  TTreeNode* parent = node->Parent;
  TTreeNode* previous = node->PrevSibling;
  TTreeNode* next = node->NextSibling;

  node->FLinked = false;
  node->FOrdinal -= parent->FirstChild->FOrdinal;
  if (previous != nullptr && next != nullptr) {
    parent->FChildOrdinalsStale = true;
  }

  (previous != nullptr ? previous->NextSibling : parent->FirstChild) = next;
  (next != nullptr ? next->PrevSibling : parent->LastChild) = previous;
  --parent->ChildCount;
  parent->VisibleChildCount -= node->Has(vsVisible) ? 1 : 0;
}

void TNodeStore::AdjustTotalCount(TTreeNode* node, std::int64_t difference) {
  if (difference == 0) {
    return;
  }
  for (; node != nullptr; node = node->Parent) {
    node->TotalCount = CheckedAdd(node->TotalCount, difference);
  }
}

// The last node that a change reaches has the largest total.
void TNodeStore::CheckTotalHeight(const TTreeNode* node, std::int64_t difference) {
  while (const TTreeNode* parent = HeightParent(node)) {
    node = parent;
  }
  CheckedAdd(node->TotalHeight, difference);
}

void TNodeStore::AdjustTotalHeight(TTreeNode* node, std::int64_t difference) {
  if (difference == 0) {
    return;
  }
  CheckTotalHeight(node, difference);
  for (; node != nullptr; node = HeightParent(node)) {
    node->TotalHeight = static_cast<std::uint32_t>(node->TotalHeight + difference);
  }
}

}  // namespace tamsenvue
