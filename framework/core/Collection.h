#pragma once

#include <functional>
#include <span>
#include <vector>

#include "framework/core/Persistent.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

class TCollection;

// An element of a TCollection. It joins the collection after its constructor, and leaves it when it is freed: its
// index is valid in AfterConstruction and BeforeDestruction.
class TCollectionItem : public TPersistent {
  DECLARE_CLASS(TCollectionItem, TPersistent);

 public:
  explicit TCollectionItem(TCollection* collection) : FCollection(collection) {}

  TCollection* GetCollection() const { return FCollection; }
  TPersistent* GetOwner() const override;
  // Unique in the collection and never reused.
  int GetID() const { return FID; }
  // -1 outside a collection.
  int GetIndex() const { return FIndex; }
  virtual void SetIndex(int value);
  virtual WideString GetDisplayName() const;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  // Tells the collection that this item changed, or that all of them are affected.
  void Changed(bool allItems);

 private:
  friend class TCollection;

  TCollection* FCollection;
  int FID = -1;
  int FIndex = -1;
};

// A streamable list that owns its items. A descendant whose items call back into it when they go calls Clear in its
// own destructor or BeforeDestruction.
class TCollection : public TPersistent {
  DECLARE_CLASS(TCollection, TPersistent);

 public:
  // Makes one item for the collection, with Create.
  using TItemFactory = std::function<TCollectionItem*(TCollection* collection)>;

  template <class Item>
  static TItemFactory ItemsOf() {
    return [](TCollection* collection) { return Create<Item>(collection); };
  }

  explicit TCollection(TItemFactory factory) : FFactory(std::move(factory)) {}
  ~TCollection() override;

  int GetCount() const { return static_cast<int>(FItems.size()); }
  TCollectionItem* GetItem(int index) const;
  void SetItem(int index, const TCollectionItem* value);
  std::span<TCollectionItem* const> GetItems() const { return FItems; }

  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  virtual void Clear();
  void Assign(const TPersistent* source) override;

  virtual void BeginUpdate();
  virtual void EndUpdate();
  int GetUpdateCount() const { return FUpdateCount; }

 protected:
  // `item` changed, or the list did when it is null. Held back inside an update bracket, and run once at its end.
  virtual void Update(TCollectionItem* /*item*/) {}
  void Changed();

 private:
  friend class TCollectionItem;
  void Renumber(int from);

  TItemFactory FFactory;
  std::vector<TCollectionItem*> FItems;
  int FUpdateCount = 0;
  int FNextID = 0;
};

// A collection that names its owner, so that streaming finds its path.
class TOwnedCollection : public TCollection {
  DECLARE_CLASS(TOwnedCollection, TCollection);

 public:
  TOwnedCollection(TPersistent* owner, TItemFactory factory) : TCollection(std::move(factory)), FOwner(owner) {}

  TPersistent* GetOwner() const override { return FOwner; }

 private:
  TPersistent* FOwner;
};

}  // namespace tamsenvue
