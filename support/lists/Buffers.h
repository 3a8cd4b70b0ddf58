// Buffers of opaque items, which can be saved to a stream and loaded again.
#pragma once

#include <deque>

#include "framework/streaming/Stream.h"
#include "support/core/OdcObject.h"

namespace tamsenvue {

using TOdcDestroyItemEvent = TEvent<void(TObject* sender, void* item)>;
using TOdcGetItemSizeEvent = TEvent<void(TObject* sender, void* item, int& size)>;

// The buffer owns its items. Unless OnDestroyItem disposes of them they are blocks from std::malloc, as the loaded ones
// always are.
class TOdcBuffer : public TOdcObject {
  DECLARE_CLASS(TOdcBuffer, TOdcObject);

 public:
  // A place in a walk over the items, which goes from the oldest to the newest.
  using TNode = std::size_t;
  static constexpr int kUnbounded = -1;

  int GetMaxItems() const { return FMaxItems; }
  void SetMaxItems(int value) { FMaxItems = value > 0 ? value : kUnbounded; }
  virtual int GetCount() const = 0;
  virtual bool isEmpty() const { return GetCount() == 0; }
  virtual bool isFull() const { return FMaxItems != kUnbounded && GetCount() >= FMaxItems; }

  // Returns the item, or null when it was not stored and so is still the caller's.
  virtual void* Put(void* item) = 0;
  // Hands an item over to the caller; null when there is none.
  virtual void* Get() = 0;
  virtual void Clear() = 0;

  virtual void FirstNode(TNode& node) const = 0;
  virtual void NextNode(TNode& node) const = 0;
  virtual bool EOFBuffer(TNode node) const = 0;
  virtual void* GetItem(TNode node) const = 0;
  // What OnGetItemSize says, or 0.
  int GetItemSize(TNode node);

  // Unlike that of other settings objects, this bracket counts.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate() { FUpdateCount = std::max(FUpdateCount - 1, 0); }
  bool Updating() const { return FUpdateCount > 0; }

  // A stream with another header is ignored, and a damaged one raises EReadError; both leave the items as they are.
  virtual void LoadFromStream(TStream& stream);
  virtual void SaveToStream(TStream& stream);
  void LoadFromFile(const WideString& fileName);
  void SaveToFile(const WideString& fileName);

  TOdcDestroyItemEvent OnDestroyItem;
  TOdcGetItemSizeEvent OnGetItemSize;

 protected:
  void DestroyItem(void* item);

 private:
  int FMaxItems = kUnbounded;
  int FUpdateCount = 0;
};

// Last in, first out.
class TOdcDynLIFOBuffer : public TOdcBuffer {
  DECLARE_CLASS(TOdcDynLIFOBuffer, TOdcBuffer);

 public:
  ~TOdcDynLIFOBuffer() override { TOdcDynLIFOBuffer::Clear(); }

  // Whether a full buffer makes room by dropping its oldest item, instead of refusing the new one.
  bool GetDropOldest() const { return FDropOldest; }
  void SetDropOldest(bool value) { FDropOldest = value; }

  int GetCount() const override { return static_cast<int>(FItems.size()); }
  void* Put(void* item) override;
  void* Get() override;
  void Clear() override;
  void FirstNode(TNode& node) const override { node = 0; }
  void NextNode(TNode& node) const override { ++node; }
  bool EOFBuffer(TNode node) const override { return node >= FItems.size(); }
  void* GetItem(TNode node) const override { return EOFBuffer(node) ? nullptr : FItems[node]; }

 private:
  std::deque<void*> FItems;
  bool FDropOldest = true;
};

}  // namespace tamsenvue
