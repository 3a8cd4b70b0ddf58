#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tree/model/Node.h"

namespace tamsenvue {

// A set of nodes, as an array in the order of their addresses. Additions are gathered at its end and merged when a node
// is next looked up, and removals only mark their entries, so a run of either costs one pass over the array.
class TNodeSet {
 public:
  std::size_t GetCount() const { return FEntries.size() - FMarkedCount; }
  bool Contains(const TTreeNode* node) { return Find(node) != nullptr; }

  // For a node that is not in the set.
  void Add(TTreeNode* node) { FEntries.push_back(reinterpret_cast<TEntry>(node)); }
  // Returns whether the node was in the set.
  bool Remove(const TTreeNode* node);
  // Drops the marked entries.
  void PackArray();
  // Empties the set, and takes the state from each node that was in it.
  void Clear(TTreeNodeState state);

 private:
  // A node's address. Adding the mark to it keeps it in order, and makes it equal to no node's.
  using TEntry = std::uintptr_t;
  static constexpr TEntry kMark = 1;

  static bool IsMarked(TEntry entry) { return (entry & kMark) != 0; }
  TEntry* Find(const TTreeNode* node);

  std::vector<TEntry> FEntries;
  // The entries before this one are in order; only those can be marked.
  std::size_t FSortedCount = 0;
  std::size_t FMarkedCount = 0;
};

}  // namespace tamsenvue
