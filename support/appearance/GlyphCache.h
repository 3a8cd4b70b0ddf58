#pragma once

#include <memory>
#include <vector>

#include "support/lists/ImageListItem.h"

namespace tamsenvue {

// A masked strip of images of one size, whose slots are used again after Delete.
class TOdcGlyphList : public TOdcImageListItem {
  DECLARE_CLASS(TOdcGlyphList, TOdcImageListItem);

 public:
  TOdcGlyphList(int width, int height);

  // These return the slot.
  int Add(const TBitmap& image, const TBitmap* mask);
  int AddMasked(const TBitmap& image, TColor transparentColor);
  void Delete(int index);
  int GetUsedCount() const;

 private:
  int AllocateIndex();

  std::vector<bool> FUsed;
};

// The images of all glyphs, in one list for each size.
class TOdcGlyphCache {
 public:
  // The process-wide cache, which lasts while anyone holds it.
  static std::shared_ptr<TOdcGlyphCache> Acquire();

  TOdcGlyphList& GetList(int width, int height);
  // Frees the list unless one of its slots is in use.
  void FreeList(const TOdcGlyphList* list);
  bool Empty() const { return FLists.empty(); }

 private:
  std::vector<TOwned<TOdcGlyphList>> FLists;
};

}  // namespace tamsenvue
