#include "support/appearance/GlyphCache.h"

#include <algorithm>

#include "framework/core/Numbers.h"

namespace tamsenvue {

TOdcGlyphList::TOdcGlyphList(int width, int height) : inherited(width, height) {
  SetMasked(true);
}

int TOdcGlyphList::AllocateIndex() {
  const int index = static_cast<int>(std::find(FUsed.begin(), FUsed.end(), false) - FUsed.begin());
  if (index == CountOf(FUsed)) {
    inherited::Add(nullptr, nullptr);
    FUsed.push_back(false);
  }
  FUsed[index] = true;
  return index;
}

int TOdcGlyphList::Add(const TBitmap& image, const TBitmap* mask) {
  const int index = AllocateIndex();
  Replace(index, &image, mask);
  return index;
}

int TOdcGlyphList::AddMasked(const TBitmap& image, TColor transparentColor) {
  const int index = AllocateIndex();
  ReplaceMasked(index, &image, transparentColor);
  return index;
}

void TOdcGlyphList::Delete(int index) {
  CheckIndex(index, CountOf(FUsed));
  FUsed[index] = false;
}

int TOdcGlyphList::GetUsedCount() const {
  return static_cast<int>(std::count(FUsed.begin(), FUsed.end(), true));
}

std::shared_ptr<TOdcGlyphCache> TOdcGlyphCache::Acquire() {
  static constinit std::weak_ptr<TOdcGlyphCache> shared;
  std::shared_ptr<TOdcGlyphCache> cache = shared.lock();
  if (!cache) {
    cache = std::make_shared<TOdcGlyphCache>();
    shared = cache;
  }
  return cache;
}

TOdcGlyphList& TOdcGlyphCache::GetList(int width, int height) {
  for (const TOwned<TOdcGlyphList>& list : FLists) {
    if (list->GetWidth() == width && list->GetHeight() == height) {
      return *list;
    }
  }
  return *FLists.emplace_back(MakeOwned<TOdcGlyphList>(width, height));
}

void TOdcGlyphCache::FreeList(const TOdcGlyphList* list) {
  if (list != nullptr && list->GetUsedCount() == 0) {
    std::erase_if(FLists, [list](const TOwned<TOdcGlyphList>& owned) { return owned.get() == list; });
  }
}

}  // namespace tamsenvue
