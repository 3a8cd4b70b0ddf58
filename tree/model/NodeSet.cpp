#include "tree/model/NodeSet.h"

#include <algorithm>

namespace tamsenvue {

bool TNodeSet::Remove(const TTreeNode* node) {
  TEntry* entry = Find(node);
  if (entry != nullptr) {
    *entry += kMark;
    ++FMarkedCount;
  }
  return entry != nullptr;
}

void TNodeSet::PackArray() {
  if (FMarkedCount > 0) {
    FSortedCount -= std::erase_if(FEntries, IsMarked);
    FMarkedCount = 0;
  }
}

void TNodeSet::Clear(TTreeNodeState state) {
  for (const TEntry entry : FEntries) {
    if (!IsMarked(entry)) {
      reinterpret_cast<TTreeNode*>(entry)->States.Exclude(state);
    }
  }
  *this = {};
}

TNodeSet::TEntry* TNodeSet::Find(const TTreeNode* node) {
  if (FSortedCount < FEntries.size()) {
    const auto added = FEntries.begin() + static_cast<std::ptrdiff_t>(FSortedCount);
    std::sort(added, FEntries.end());
    std::inplace_merge(FEntries.begin(), added, FEntries.end());
    FSortedCount = FEntries.size();
  }
  const auto wanted = reinterpret_cast<TEntry>(node);
  const auto found = std::ranges::lower_bound(FEntries, wanted);
  return found != FEntries.end() && *found == wanted ? &*found : nullptr;
}

}  // namespace tamsenvue
