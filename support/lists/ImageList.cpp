#include "support/lists/ImageList.h"

namespace tamsenvue {

bool TOdcImageList::IsValidItem(int list, int image) const {
  return list >= 0 && image >= 0 && image < ItemCount(list);
}

int TOdcImageList::Dimensions(int list, int which) const {
  return list < GetCount() ? Dimension({GetArrayItem(list)->GetWidth(), GetArrayItem(list)->GetHeight()}, which) : 0;
}

int TOdcImageList::ItemCount(int list) const {
  return list < GetCount() ? GetArrayItem(list)->GetCount() : -1;
}

HPALETTE TOdcImageList::Palette(int list) const {
  return list < GetCount() ? GetArrayItem(list)->GetImageBitmap().GetPalette() : nullptr;
}

TColor TOdcImageList::TransparentColor(int list, int image) const {
  return IsValidItem(list, image) ? GetArrayItem(list)->TransparentColor(image) : clWhite;
}

TColor TOdcImageList::GetColorAtPoint(TPoint point, int list, int image) const {
  return IsValidItem(list, image) ? GetArrayItem(list)->GetColorAtPoint(point, image) : clWhite;
}

TCanvas& TOdcImageList::BmpCanvas(int list) const {
  return GetArrayItem(list)->GetImageBitmap().GetCanvas();
}

TRect TOdcImageList::ItemRect(int list, int image) const {
  return GetArrayItem(list)->GetImageRect(image);
}

bool TOdcImageList::Masked(int list) const {
  return GetArrayItem(list)->GetMasked();
}

void TOdcImageList::GetBitmapItem(int list, int image, TBitmap& bitmap) const {
  GetArrayItem(list)->GetBitmap(image, bitmap);
}

void TOdcImageList::Draw(TCanvas& canvas, int x, int y, int list, int image) const {
  GetArrayItem(list)->Draw(canvas, x, y, image);
}

TRect TOdcImageList::DrawExt(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int list, int image) const {
  return GetArrayItem(list)->DrawExt(canvas, bounds, mode, image);
}

void TOdcImageList::ClipDraw(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int clipOffset, TColor color,
                             int list, int image) const {
  GetArrayItem(list)->ClipDraw(canvas, bounds, mode, clipOffset, color, image);
}

bool OdcIMLGetItem(const WideString& fileName, int index, TOdcImageListItem& item) {
  return OdcListGetItemFromFile(fileName, icImageList, nullptr, item, index);
}

}  // namespace tamsenvue
