// The buffers and their streams, which need no Win32. Their files are in BufferFiles.cpp.
#include "support/lists/Buffers.h"

#include <cstdlib>

namespace tamsenvue {
namespace {

// It is stored with its terminator.
constexpr char kHeader[] = "@OdcBufferStream-V0.1@";

void* CopyToBlock(const TBytes& bytes) {
  auto* block = static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(bytes.size(), 1)));
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  std::ranges::copy(bytes, block);
  return block;
}

}  // namespace

int TOdcBuffer::GetItemSize(TNode node) {
  int size = 0;
  OnGetItemSize(this, GetItem(node), size);
  return std::max(size, 0);
}

void TOdcBuffer::DestroyItem(void* item) {
  if (OnDestroyItem) {
    OnDestroyItem(this, item);
  } else {
    std::free(item);
  }
}

void TOdcBuffer::SaveToStream(TStream& stream) {
  stream.WriteValue<std::int32_t>(sizeof kHeader);
  stream.WriteBuffer(kHeader, sizeof kHeader);
  TNode node{};
  for (FirstNode(node); !EOFBuffer(node); NextNode(node)) {
    const std::int32_t size = GetItemSize(node);
    stream.WriteValue(size);
    stream.WriteBuffer(GetItem(node), size);
  }
}

void TOdcBuffer::LoadFromStream(TStream& stream) {
  const std::string header = stream.ReadChars(stream.GetRemaining() > 0 ? stream.ReadValue<std::int32_t>() : 0);
  if (std::string_view(header.c_str()) != kHeader) {
    return;
  }
  std::vector<TBytes> items;
  while (stream.GetRemaining() > 0) {
    items.push_back(stream.ReadBytes(stream.ReadValue<std::int32_t>()));
  }
  Clear();
  for (const TBytes& bytes : items) {
    if (void* block = CopyToBlock(bytes); Put(block) == nullptr) {
      std::free(block);
    }
  }
}

void* TOdcDynLIFOBuffer::Put(void* item) {
  if (isFull() && !FDropOldest) {
    return nullptr;
  }
  while (isFull()) {
    void* oldest = FItems.front();
    FItems.pop_front();
    DestroyItem(oldest);
  }
  FItems.push_back(item);
  return item;
}

void* TOdcDynLIFOBuffer::Get() {
  if (FItems.empty()) {
    return nullptr;
  }
  void* newest = FItems.back();
  FItems.pop_back();
  return newest;
}

void TOdcDynLIFOBuffer::Clear() {
  while (!FItems.empty()) {
    DestroyItem(TOdcDynLIFOBuffer::Get());
  }
}

}  // namespace tamsenvue
