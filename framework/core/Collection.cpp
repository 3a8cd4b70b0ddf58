#include "framework/core/Collection.h"

#include "framework/core/Errors.h"
#include "framework/core/Scope.h"

namespace tamsenvue {

TPersistent* TCollectionItem::GetOwner() const {
  return FCollection;
}

void TCollectionItem::SetIndex(int value) {
  if (FIndex < 0 || value == FIndex) {
    return;
  }
  CheckIndex(value, FCollection->GetCount());
  auto& items = FCollection->FItems;
  items.erase(items.begin() + FIndex);
  items.insert(items.begin() + value, this);
  FCollection->Renumber(std::min(FIndex, value));
  Changed(true);
}

WideString TCollectionItem::GetDisplayName() const {
  return FromUtf8(ClassName());
}

void TCollectionItem::AfterConstruction() {
  inherited::AfterConstruction();
  if (FCollection != nullptr) {
    FIndex = FCollection->GetCount();
    FID = FCollection->FNextID++;
    FCollection->FItems.push_back(this);
    FCollection->Changed();
  }
}

void TCollectionItem::BeforeDestruction() {
  TCollection* collection = std::exchange(FCollection, nullptr);
  if (const int index = std::exchange(FIndex, -1); index >= 0) {
    collection->FItems.erase(collection->FItems.begin() + index);
    collection->Renumber(index);
    collection->Changed();
  }
  inherited::BeforeDestruction();
}

void TCollectionItem::Changed(bool allItems) {
  if (FIndex >= 0 && FCollection->FUpdateCount == 0) {
    FCollection->Update(allItems ? nullptr : this);
  }
}

TCollection::~TCollection() {
  ++FUpdateCount;
  while (!FItems.empty()) {
    Delete(GetCount() - 1);
  }
}

TCollectionItem* TCollection::GetItem(int index) const {
  CheckIndex(index, GetCount());
  return FItems[index];
}

void TCollection::SetItem(int index, const TCollectionItem* value) {
  GetItem(index)->Assign(value);
}

TCollectionItem* TCollection::Add() {
  return FFactory(this);
}

TCollectionItem* TCollection::Insert(int index) {
  CheckIndex(index, GetCount() + 1);
  TCollectionItem* item = Add();
  item->SetIndex(index);
  return item;
}

void TCollection::Delete(int index) {
  TCollectionItem* item = GetItem(index);
  const TLifeGuard guard(item);
  item->Free();
  // An item whose own teardown failed, or is under way further up the stack, must go all the same.
  if (item->FIndex >= 0) {
    item->TCollectionItem::BeforeDestruction();
  }
}

void TCollection::Clear() {
  if (FItems.empty()) {
    return;
  }
  const auto update = UpdateScope(*this);
  while (!FItems.empty()) {
    Delete(GetCount() - 1);
  }
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (other == nullptr) {
    inherited::Assign(source);
  } else if (other != this) {
    const auto update = UpdateScope(*this);
    Clear();
    for (const TCollectionItem* item : other->FItems) {
      Add()->Assign(item);
    }
  }
}

void TCollection::BeginUpdate() {
  ++FUpdateCount;
}

void TCollection::EndUpdate() {
  --FUpdateCount;
  Changed();
}

void TCollection::Changed() {
  if (FUpdateCount == 0) {
    Update(nullptr);
  }
}

void TCollection::Renumber(int from) {
  for (int index = from; index < GetCount(); ++index) {
    FItems[index]->FIndex = index;
  }
}

}  // namespace tamsenvue
