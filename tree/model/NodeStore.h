#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "tree/model/NodePool.h"

namespace tamsenvue {

class TNodeWatch;

// The nodes of one tree, and the only writer of their links, counts and heights. Every operation leaves those
// consistent, or raises EIntOverflow before it changes anything. It knows nothing of windows or events.
class TNodeStore {
 public:
  static constexpr std::uint16_t kDefaultNodeHeight = 18;

  // `beforeChange` runs ahead of every change to the order, visibility or height of nodes.
  TNodeStore(TBaseTree* owner, std::function<void()> beforeChange);
  TNodeStore(const TNodeStore&) = delete;
  TNodeStore& operator=(const TNodeStore&) = delete;

  // Its NodeHeight is the height of new nodes, and is a part of its TotalHeight although it has no row.
  TTreeNode* GetRoot() { return &FRoot; }
  static TBaseTree* OwnerOf(const TTreeNode& root) { return static_cast<const TRoot&>(root).Owner; }
  std::uint32_t GetVisibleCount() const { return FVisibleCount; }
  bool IsEmpty() const { return FPool.IsEmpty(); }
  // Whether a linked node lies at the address, which may be any value.
  bool Contains(const void* address) const;

  // --- Data areas. Their sizes can change only while the store is empty.
  // ---------------------------------------------- Returns the area's distance from the start of a node.
  std::uint32_t ReserveInternalArea(std::uint32_t size);
  std::size_t GetUserDataSize() const { return FUserDataSize; }
  void SetUserDataSize(std::size_t size);
  // Null for the root, and when there is no such area.
  void* GetUserData(const TTreeNode* node) const;

  // --- Structure -----------------------------------------------------------------------------------------------------
  // A blank node that is linked nowhere.
  TTreeNode* Allocate();
  // For a node that is not linked and has no children.
  void Release(TTreeNode* node) noexcept;
  void Link(TTreeNode* node, TTreeNode* destination, TTreeNodeAttachMode mode);
  void AppendBlank(TTreeNode* parent, std::uint32_t count);
  // The node keeps its own links. A parent that loses its last child is collapsed and no longer has vsHasChildren.
  // For a vsDeleting node the parent's states and totals are left as they are: call the two Fixup operations when all
  // its siblings are gone.
  void Unlink(TTreeNode* node, bool reindex);
  // `children` are all of the parent's, in their new order.
  void Reorder(TTreeNode* parent, std::span<TTreeNode* const> children);
  // These compute the node's total from those of its children, and pass the difference up.
  void FixupTotalCount(TTreeNode* node);
  void FixupTotalHeight(TTreeNode* node);
  // For a vsDeleting node that has lost its children: its own totals, which its parent's are not yet told of.
  void ResetTotals(TTreeNode* node);

  // --- Rows ----------------------------------------------------------------------------------------------------------
  void SetVisible(TTreeNode* node, bool value);
  void SetExpanded(TTreeNode* node, bool value);
  void SetHeight(TTreeNode* node, std::uint16_t value);
  // Most trees never have such a node, and then need not look for them when a column is resized.
  void SetMultiline(TTreeNode* node, bool value) {
    node->States.Set(vsMultiline, value);
    FMayHaveMultilineNodes |= value;
  }
  bool MayHaveMultilineNodes() const { return FMayHaveMultilineNodes; }

 private:
  friend class TNodeWatch;

  struct TRoot : TTreeNode {
    TBaseTree* Owner = nullptr;
  };

  static void Splice(TTreeNode* node, TTreeNode* parent, TTreeNode* previous);
  static void Cut(TTreeNode* node);
  static void AdjustTotalCount(TTreeNode* node, std::int64_t difference);
  static void CheckTotalHeight(const TTreeNode* node, std::int64_t difference);
  static void AdjustTotalHeight(TTreeNode* node, std::int64_t difference);

  void InitRootNode(TBaseTree* owner);
  std::size_t GetUserDataOffset() const { return TNodePool::Aligned(sizeof(TTreeNode) + FInternalDataSize); }

  TRoot FRoot;
  TNodePool FPool;
  std::function<void()> FBeforeChange;
  std::uint32_t FVisibleCount = 0;
  bool FMayHaveMultilineNodes = false;
  std::size_t FInternalDataSize = 0;
  std::size_t FUserDataSize = 0;
  TNodeWatch* FInnermostWatch = nullptr;
};

// Holds on to a node across an event whose handler may delete it. For local variables only.
class TNodeWatch {
 public:
  TNodeWatch(TNodeStore& store, TTreeNode* node) : FStore(store), FOuter(store.FInnermostWatch), FNode(node) {
    FStore.FInnermostWatch = this;
  }
  ~TNodeWatch() { FStore.FInnermostWatch = FOuter; }
  TNodeWatch(const TNodeWatch&) = delete;
  TNodeWatch& operator=(const TNodeWatch&) = delete;

  // Null once the node is gone.
  TTreeNode* Get() const { return FNode; }
  void Set(TTreeNode* node) { FNode = node; }
  bool IsGone() const { return FNode == nullptr; }
  // Takes a state from the node, if that is still there.
  void Exclude(TTreeNodeState state) const {
    if (FNode != nullptr) {
      FNode->States.Exclude(state);
    }
  }

 private:
  friend class TNodeStore;

  TNodeStore& FStore;
  TNodeWatch* FOuter;
  TTreeNode* FNode;
};

}  // namespace tamsenvue
