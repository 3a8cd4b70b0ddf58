#pragma once

#include "support/lists/CustomImageList.h"
#include "support/lists/ImageListItem.h"

namespace tamsenvue {

// The image list whose entries are strips of images.
class TOdcImageList : public TOdcCustomImageList {
  DECLARE_CLASS(TOdcImageList, TOdcCustomImageList);

 public:
  explicit TOdcImageList(TComponent* owner) : inherited(owner, TOdcImageListItem::Class(), icImageList) {}

  TOdcImageListItem* GetArrayItem(int index) const { return static_cast<TOdcImageListItem*>(GetItem(index)); }
  TOdcImageListItem* GetArrayNameItem(std::wstring_view name) const {
    return static_cast<TOdcImageListItem*>(GetItemByName(name));
  }
  // The current entry.
  TOdcImageListItem* GetList() const { return GetArrayItem(GetIndex()); }

  // Here ItemCount is -1 for an entry beyond the last.
  bool IsValidItem(int list, int image) const override;
  int Dimensions(int list, int which) const override;
  int ItemCount(int list) const override;
  HPALETTE Palette(int list) const override;
  TColor TransparentColor(int list, int image) const override;
  TColor GetColorAtPoint(TPoint point, int list, int image) const override;
  TCanvas& BmpCanvas(int list) const override;
  TRect ItemRect(int list, int image) const override;
  bool Masked(int list) const override;
  void GetBitmapItem(int list, int image, TBitmap& bitmap) const override;
  void Draw(TCanvas& canvas, int x, int y, int list, int image) const override;
  TRect DrawExt(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int list, int image) const override;
  void ClipDraw(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int clipOffset, TColor color, int list,
                int image) const override;
};

// Fetches one entry of an image list file.
bool OdcIMLGetItem(const WideString& fileName, int index, TOdcImageListItem& item);

}  // namespace tamsenvue
