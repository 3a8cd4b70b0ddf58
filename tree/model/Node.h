// The record that a tree keeps for each of its nodes.
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/core/Set.h"

namespace tamsenvue {

class TBaseTree;

// The ordinals of the states, check states and check types are stored in tree streams.
DECLARE_ENUM(TTreeNodeState, vsInitialized, vsChecking, vsCutOrCopy, vsDisabled, vsDeleting, vsExpanded, vsHasChildren,
             vsVisible, vsSelected, vsInitialUserData, vsAllChildrenHidden, vsClearing, vsMultiline, vsHeightMeasured,
             vsToggling);
using TTreeNodeStates = TSet<TTreeNodeState>;

DECLARE_ENUM(TCheckType, ctNone, ctTriStateCheckBox, ctCheckBox, ctRadioButton, ctButton);
DECLARE_ENUM(TCheckState, csUncheckedNormal, csUncheckedPressed, csCheckedNormal, csCheckedPressed, csMixedNormal,
             csMixedPressed);

// What OnInitNode says about a node.
DECLARE_ENUM(TTreeNodeInitState, ivsDisabled, ivsExpanded, ivsHasChildren, ivsMultiline, ivsSelected);
using TTreeNodeInitStates = TSet<TTreeNodeInitState>;

// Where a node goes, seen from another one.
DECLARE_ENUM(TTreeNodeAttachMode, amNoWhere, amInsertBefore, amInsertAfter, amAddChildFirst, amAddChildLast);

// The states of one node. The worker thread that builds the position cache reads them while the GUI thread may change
// states that the worker does not go by, so every access is atomic. Only the GUI thread writes, and a change is a plain
// load and store, as fast as one without atomics.
class TNodeStateWord {
 public:
  constexpr TNodeStateWord(TTreeNodeStates states) : FBits(states.ToBits()) {}
  TNodeStateWord(const TNodeStateWord& other) : FBits(other.Load().ToBits()) {}
  TNodeStateWord& operator=(const TNodeStateWord& other) { return *this = other.Load(); }
  TNodeStateWord& operator=(TTreeNodeStates states) {
    Store(states);
    return *this;
  }
  operator TTreeNodeStates() const { return Load(); }

  bool Has(TTreeNodeState state) const { return Load().Has(state); }
  bool HasAny(TTreeNodeStates states) const { return Load().HasAny(states); }
  bool HasAll(TTreeNodeStates states) const { return Load().HasAll(states); }
  void Include(TTreeNodeState state) { Store(Load() + state); }
  void Exclude(TTreeNodeState state) { Store(Load() - state); }
  void Set(TTreeNodeState state, bool included) { included ? Include(state) : Exclude(state); }
  TNodeStateWord& operator+=(TTreeNodeStates states) { return *this = Load() + states; }
  TNodeStateWord& operator-=(TTreeNodeStates states) { return *this = Load() - states; }
  TTreeNodeStates operator+(TTreeNodeStates states) const { return Load() + states; }
  TTreeNodeStates operator-(TTreeNodeStates states) const { return Load() - states; }
  TTreeNodeStates operator*(TTreeNodeStates states) const { return Load() * states; }
  bool operator==(TTreeNodeStates states) const { return Load() == states; }

 private:
  using TBits = TTreeNodeStates::TStorage;
  static_assert(std::atomic_ref<TBits>::is_always_lock_free);

  TTreeNodeStates Load() const {
    return TTreeNodeStates::FromBits(std::atomic_ref(FBits).load(std::memory_order_relaxed));
  }
  void Store(TTreeNodeStates states) { std::atomic_ref(FBits).store(states.ToBits(), std::memory_order_relaxed); }

  mutable TBits FBits;
};

// The fixed fields of a node. In memory they are followed by the areas that tree classes reserve for themselves, and
// then by the owner's data. Anyone may read them; links, counts, heights, vsVisible and vsExpanded are written only by
// TNodeStore, which keeps them consistent.
class TTreeNode {
 public:
  static constexpr std::uint8_t kDefaultAlign = 50;

  bool Has(TTreeNodeState state) const { return States.Has(state); }
  // The hidden root is its own sibling, and has no parent.
  bool IsRoot() const { return NextSibling == this; }
  // It is known to have children, but they have not been asked for yet.
  bool HasPendingChildren() const { return Has(vsHasChildren) && ChildCount == 0; }
  // The place among its siblings, from 0. A node that was unlinked answers with its last one.
  std::uint32_t GetIndex() const;

  // For a top-level node, the hidden root.
  TTreeNode* Parent = nullptr;
  TTreeNode* PrevSibling = nullptr;
  TTreeNode* NextSibling = nullptr;
  TTreeNode* FirstChild = nullptr;
  TTreeNode* LastChild = nullptr;
  // The children that exist, and those among them with vsVisible.
  std::uint32_t ChildCount = 0;
  std::uint32_t VisibleChildCount = 0;
  // The node and all its descendants.
  std::uint32_t TotalCount = 1;
  // NodeHeight and, while the node is expanded, the TotalHeight of each visible child.
  std::uint32_t TotalHeight = 0;
  std::uint16_t NodeHeight = 0;
  TNodeStateWord States{{vsVisible}};
  // Where lines, button and images sit in the row; the tree's NodeAlignment says how to read it.
  std::uint8_t Align = kDefaultAlign;
  TCheckState CheckState = csUncheckedNormal;
  TCheckType CheckType = ctNone;

 private:
  friend class TNodeStore;

  void RenumberChildren() const;

  // Siblings carry consecutive ordinals from any start, wrapping around, and an index is the distance from the first
  // one. So nothing is renumbered for a change at either end; one in the middle only marks the parent.
  mutable bool FChildOrdinalsStale : 1 = false;
  bool FLinked : 1 = false;
  mutable std::uint32_t FOrdinal = 0;
};

// The tree that holds the node; null for one that is linked to none.
TBaseTree* TreeFromNode(const TTreeNode* node);

}  // namespace tamsenvue
