#include "tests/fuzz/GuardedHeap.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tamsenvue {
namespace {

constexpr std::size_t kCanarySize = 32;
constexpr std::uint8_t kCanary = 0xFD;
constexpr std::uint8_t kUnwritten = 0xCD;
// Makes pointers that lead nowhere, so that most reads of a freed object crash.
constexpr std::uint8_t kPoison = 0xDD;

struct alignas(std::max_align_t) TBlock {
  std::size_t Size;
  TBlock* NextFreed;
  std::uint8_t Canary[kCanarySize];

  std::uint8_t* Data() { return reinterpret_cast<std::uint8_t*>(this + 1); }
};

constinit std::atomic<const char*> FirstFault;
constinit std::atomic<TBlock*> Freed;
constinit std::atomic<std::size_t> FreedBytes;
constinit std::atomic<std::size_t> LiveBlocks;

void Report(const char* fault) {
  const char* none = nullptr;
  FirstFault.compare_exchange_strong(none, fault);
}

bool IsFilled(const std::uint8_t* bytes, std::size_t size, std::uint8_t value) {
  return size == 0 || (bytes[0] == value && std::memcmp(bytes, bytes + 1, size - 1) == 0);
}

void ReleaseFreed() {
  FreedBytes = 0;
  for (TBlock* block = Freed.exchange(nullptr); block != nullptr;) {
    if (!IsFilled(block->Data(), block->Size, kPoison)) {
      Report("write after free");
    }
    TBlock* next = block->NextFreed;
    std::free(block);
    block = next;
  }
}

void* Allocate(std::size_t size) {
  auto* block =
      size <= kLargestBlock ? static_cast<TBlock*>(std::malloc(sizeof(TBlock) + size + kCanarySize)) : nullptr;
  if (block == nullptr) {
    Report("allocation out of proportion");
    throw std::bad_alloc();
  }
  block->Size = size;
  std::memset(block->Canary, kCanary, kCanarySize);
  std::memset(block->Data(), kUnwritten, size);
  std::memset(block->Data() + size, kCanary, kCanarySize);
  ++LiveBlocks;
  return block->Data();
}

void Release(void* data) {
  if (data == nullptr) {
    return;
  }
  TBlock* block = static_cast<TBlock*>(data) - 1;
  if (!IsFilled(block->Canary, kCanarySize, kCanary)) {
    Report("underrun or double free");
    return;
  }
  if (!IsFilled(block->Data() + block->Size, kCanarySize, kCanary)) {
    Report("overrun");
  }
  std::memset(block->Canary, kPoison, kCanarySize);
  std::memset(data, kPoison, block->Size);
  --LiveBlocks;
  FreedBytes += sizeof(TBlock) + block->Size;
  if (FreedBytes > kLargestBlock) {
    ReleaseFreed();
  }
  block->NextFreed = Freed;
  while (!Freed.compare_exchange_weak(block->NextFreed, block)) {
  }
}

}  // namespace

const char* TakeHeapFault() {
  ReleaseFreed();
  return FirstFault.exchange(nullptr);
}

std::size_t CountLiveBlocks() {
  return LiveBlocks;
}

}  // namespace tamsenvue

// The array and nothrow forms call these.
void* operator new(std::size_t size) {
  return tamsenvue::Allocate(size);
}

void operator delete(void* data) noexcept {
  tamsenvue::Release(data);
}

void operator delete(void* data, std::size_t) noexcept {
  tamsenvue::Release(data);
}
