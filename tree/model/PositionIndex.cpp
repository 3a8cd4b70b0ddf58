#include "tree/model/PositionIndex.h"

#include <algorithm>
#include <iterator>

#include "tree/model/NodeQueries.h"
#include "tree/model/NodeWalker.h"

namespace tamsenvue {

bool TPositionIndex::Build(TTreeNode* root, std::uint32_t visibleCount, const std::atomic<bool>& stop) {
  FEntries.clear();
  if (visibleCount <= kRowsPerEntry) {
    return false;
  }
  FEntries.reserve((visibleCount + kRowsPerEntry - 1) / kRowsPerEntry + 1);

  const TNodeWalker walker(root, nullptr);
  TEntry end;
  std::uint32_t row = 0;
  for (TTreeNode* node = walker.FirstVisibleChild(nullptr); node != nullptr; node = walker.NextVisible(node)) {
    if (stop.load(std::memory_order_relaxed)) {
      return false;
    }
    if (row++ % kRowsPerEntry == 0) {
      FEntries.push_back({node, end.AbsoluteTop});
    }
    end = {node, end.AbsoluteTop + node->NodeHeight};
  }
  FEntries.push_back(end);
  return true;
}

TPositionIndex::TEntry TPositionIndex::FindAtOrBefore(const TTreeNode* node) const {
  const auto atOrBefore = [node](const TEntry& entry) { return ComparePositions(entry.Node, node) <= 0; };
  return *std::prev(std::ranges::partition_point(GetRowEntries(), atOrBefore));
}

TPositionIndex::TEntry TPositionIndex::FindAtOrAbove(std::uint32_t position) const {
  return *std::prev(std::ranges::upper_bound(GetRowEntries(), position, {}, &TEntry::AbsoluteTop));
}

std::span<const TPositionIndex::TEntry> TPositionIndex::GetRowEntries() const {
  return std::span(FEntries).first(FEntries.size() - 1);
}

}  // namespace tamsenvue
