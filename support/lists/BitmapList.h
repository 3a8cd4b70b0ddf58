#pragma once

#include "support/lists/CustomImageList.h"

namespace tamsenvue {

// A named bitmap of a bitmap container.
class TOdcBitmapListItem : public TOdcListItem {
  DECLARE_CLASS(TOdcBitmapListItem, TOdcListItem);

 public:
  explicit TOdcBitmapListItem(TComponent* owner);

  // An empty bitmap is first fetched from the container's Source, where Ident is its number.
  TBitmap& GetBitmap();
  void SetBitmap(const TBitmap* value);
  TOdcSavePixelFormat GetSavePixelFormat() const { return FSavePixelFormat; }
  void SetSavePixelFormat(TOdcSavePixelFormat value) { FSavePixelFormat = value; }

  bool GetEmpty() const override { return FBitmap.GetEmpty(); }
  void FreeData() override { FBitmap.Assign(nullptr); }
  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcBitmapListItem>& table);
  std::uint8_t WriteFlag() const override;
  void ReadData(TStream& stream, std::uint8_t flag) override;
  void WriteData(TStream& stream) override;

 private:
  void Fetch(const TOdcCustomContainer& container);

  TBitmap FBitmap;
  TOdcSavePixelFormat FSavePixelFormat = spfDefault;
};

// The image list whose entries are whole bitmaps; the index of the image is ignored.
class TOdcBitmapList : public TOdcCustomImageList {
  DECLARE_CLASS(TOdcBitmapList, TOdcCustomImageList);

 public:
  explicit TOdcBitmapList(TComponent* owner) : inherited(owner, TOdcBitmapListItem::Class(), icBitmap) {}

  TOdcBitmapListItem* GetArrayItem(int index) const { return static_cast<TOdcBitmapListItem*>(GetItem(index)); }
  TOdcBitmapListItem* GetArrayNameItem(std::wstring_view name) const {
    return static_cast<TOdcBitmapListItem*>(GetItemByName(name));
  }
  // That of the current entry.
  TBitmap& GetBitmap() const { return BitmapOf(GetIndex()); }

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

 private:
  TBitmap& BitmapOf(int list) const { return GetArrayItem(list)->GetBitmap(); }
};

// Fetches one bitmap of a bitmap list file.
bool OdcBMLGetItem(const WideString& fileName, int index, TBitmap& bitmap);
// These load the bitmap resource of that number; false when it is missing. None of the library's code is run.
bool OdcBmpLoad(HMODULE module, int index, TBitmap& bitmap);
bool OdcBmpLoadFromFile(const WideString& fileName, int index, TBitmap& bitmap);

}  // namespace tamsenvue
