#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tree/model/Node.h"

namespace tamsenvue {

// The memory of one tree's nodes: blocks of one size, cut from a few large slabs and reused.
class TNodePool {
 public:
  static constexpr std::size_t kAlignment = 8;

  static constexpr std::size_t Aligned(std::size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

  bool IsEmpty() const { return FInUse == 0; }
  // The record with all that follows it. It can change only while no block is in use.
  void SetBlockSize(std::size_t size);

  // A new record, followed by zeros.
  TTreeNode* Allocate();
  void Release(TTreeNode* node) noexcept;
  // Whether a record, in use or released, lies at the address. Nothing is read from there.
  bool Holds(const void* address) const;

 private:
  struct TSlab {
    std::unique_ptr<std::byte[]> Memory;
    std::size_t Capacity = 0;
    std::size_t Used = 0;
  };

  static constexpr std::size_t kFirstSlabBlocks = 32;
  static constexpr std::size_t kLargestSlabBytes = std::size_t{256} * 1024;

  void* CutBlock();
  void ReleaseSlabs() noexcept;

  std::vector<TSlab> FSlabs;
  // Chained by NextSibling.
  TTreeNode* FReleased = nullptr;
  std::size_t FBlockSize = Aligned(sizeof(TTreeNode));
  std::size_t FInUse = 0;
};

}  // namespace tamsenvue
