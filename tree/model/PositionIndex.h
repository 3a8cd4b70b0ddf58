#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "tree/model/Node.h"

namespace tamsenvue {

// The tops of every kRowsPerEntry-th row of a tree, and the bottom of its last row, so that a look-up by node or by
// position starts near its goal. It reads only links, visibility and stored heights.
class TPositionIndex {
 public:
  static constexpr std::uint32_t kRowsPerEntry = 2000;

  struct TEntry {
    TTreeNode* Node = nullptr;
    std::uint32_t AbsoluteTop = 0;
  };

  // Walks the rows below the root. False, with nothing built, when the tree has no more than kRowsPerEntry rows or
  // `stop` was set meanwhile.
  bool Build(TTreeNode* root, std::uint32_t visibleCount, const std::atomic<bool>& stop);
  void Clear() { FEntries.clear(); }
  bool IsEmpty() const { return FEntries.empty(); }

  // For a built index: the last entry at or before a fully visible node, and that at or above a position.
  TEntry FindAtOrBefore(const TTreeNode* node) const;
  TEntry FindAtOrAbove(std::uint32_t position) const;

 private:
  // Without the last entry, whose position is not its node's top.
  std::span<const TEntry> GetRowEntries() const;

  std::vector<TEntry> FEntries;
};

}  // namespace tamsenvue
