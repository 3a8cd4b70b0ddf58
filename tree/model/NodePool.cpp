#include "tree/model/NodePool.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/core/Errors.h"

namespace tamsenvue {

void TNodePool::SetBlockSize(std::size_t size) {
  if (Aligned(size) != FBlockSize) {
    Assert(IsEmpty(), "The size of nodes cannot change while there are any.");
    ReleaseSlabs();
    FBlockSize = Aligned(size);
  }
}

TTreeNode* TNodePool::Allocate() {
  void* block = FReleased != nullptr ? std::exchange(FReleased, FReleased->NextSibling) : CutBlock();
  std::memset(block, 0, FBlockSize);
  ++FInUse;
  return new (block) TTreeNode;
}

void TNodePool::Release(TTreeNode* node) noexcept {
  node->NextSibling = std::exchange(FReleased, node);
  // A single slab is kept, so that a list that keeps running empty does not allocate each time.
  if (--FInUse == 0 && FSlabs.size() > 1) {
    ReleaseSlabs();
  }
}

bool TNodePool::Holds(const void* address) const {
  return std::ranges::any_of(FSlabs, [&](const TSlab& slab) {
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(slab.Memory.get());
    return offset < slab.Used * FBlockSize && offset % FBlockSize == 0;
  });
}

void* TNodePool::CutBlock() {
  if (FSlabs.empty() || FSlabs.back().Used == FSlabs.back().Capacity) {
    const std::size_t wanted = FSlabs.empty() ? kFirstSlabBlocks : 2 * FSlabs.back().Capacity;
    const std::size_t capacity = std::clamp<std::size_t>(kLargestSlabBytes / FBlockSize, 1, wanted);
    FSlabs.push_back({std::make_unique_for_overwrite<std::byte[]>(capacity * FBlockSize), capacity});
  }
  TSlab& slab = FSlabs.back();
  return slab.Memory.get() + slab.Used++ * FBlockSize;
}

void TNodePool::ReleaseSlabs() noexcept {
  FSlabs.clear();
  FReleased = nullptr;
}

}  // namespace tamsenvue
