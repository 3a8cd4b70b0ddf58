#pragma once

#include "framework/graphics/Bitmap.h"
#include "support/drawing/DrawMode.h"
#include "support/lists/Container.h"

namespace tamsenvue {

DECLARE_ENUM(TOdcDrawingStyle, dsFocus, dsSelected, dsNormal, dsTransparent);
DECLARE_QUALIFIED_ENUM(TOdcImageType, itImage, itMask);

// Images of one size, side by side in a strip, with a second strip for their masks.
//
// A bitmap whose height is not Height, or whose width is no multiple of Width, raises EInvalidGraphicOperation; of a
// wider one the first image is taken. An index outside the images raises EListError.
class TOdcImageListItem : public TOdcListItem {
  DECLARE_CLASS(TOdcImageListItem, TOdcListItem);

 public:
  using TOdcListItem::TOdcListItem;
  TOdcImageListItem(int width, int height);

  // Another size drops the images. A size below 1 is ignored.
  int GetWidth() const { return FSize.cx; }
  void SetWidth(int value) { SetSize({value, FSize.cy}); }
  int GetHeight() const { return FSize.cy; }
  void SetHeight(int value) { SetSize({FSize.cx, value}); }
  bool GetMasked() const { return FMasked; }
  void SetMasked(bool value);
  // The number of images by which the strips grow.
  int GetAllocBy() const { return FAllocBy; }
  void SetAllocBy(int value) { FAllocBy = value; }
  TOdcSavePixelFormat GetSavePixelFormat() const { return FSavePixelFormat; }
  void SetSavePixelFormat(TOdcSavePixelFormat value) { FSavePixelFormat = value; }

  // How Draw shows a masked image: on what ground, and with a pattern in which colour. clNone is none.
  TOdcDrawingStyle GetDrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TOdcDrawingStyle value) { FDrawingStyle = value; }
  TColor GetBkColor() const { return FBkColor; }
  void SetBkColor(TColor value) { FBkColor = value; }
  TColor GetBlendColor() const { return FBlendColor; }
  void SetBlendColor(TColor value) { FBlendColor = value; }
  TOdcImageType GetImageType() const { return FImageType; }
  void SetImageType(TOdcImageType value) { FImageType = value; }

  int GetCount() const { return FCount; }
  bool GetEmpty() const override { return FCount == 0; }
  int GetUsedWidth() const { return FCount * FSize.cx; }
  const TBitmap& GetImageBitmap() const { return FImage; }
  const TBitmap& GetImageMaskBitmap() const { return FMask; }
  TRect GetImageRect(int index) const;
  void GetBitmap(int index, TBitmap& bitmap) const;
  // Only sizes the bitmap unless the entry is masked.
  void GetMaskBitmap(int index, TBitmap& bitmap) const;
  // The colour of the bottom left pixel.
  TColor TransparentColor(int index) const { return GetColorAtPoint({0, FSize.cy - 1}, index); }
  TColor GetColorAtPoint(TPoint point, int index) const;

  // False for null.
  bool CheckImage(const TBitmap* bitmap) const;
  // A mask is white where the image, which is black there, is transparent. These two answer the index, or -1 for a null
  // image; with a null mask as well, Add reserves a place.
  int Add(const TBitmap* image, const TBitmap* mask);
  int AddMasked(const TBitmap* image, TColor transparentColor);
  // An index beyond the last appends.
  void Insert(int index, const TBitmap* image, const TBitmap* mask);
  void InsertMasked(int index, const TBitmap* image, TColor transparentColor);
  void Replace(int index, const TBitmap* image, const TBitmap* mask);
  void ReplaceMasked(int index, const TBitmap* image, TColor transparentColor);
  void AddImages(const TOdcImageListItem& other) { CopyImages(FCount, other, false, 0); }
  // Images without a mask get one here by their transparent colour.
  void InsertImages(int index, const TOdcImageListItem& other) { CopyImages(index, other, true, FAllocBy); }
  void Move(int index, int newIndex);
  void Delete(int index);
  // Tells nobody.
  void Clear();
  void FreeData() override { Clear(); }
  void Assign(const TPersistent* source) override;

  // Takes a bitmap of `count` images as the strip.
  void ConvertBmpToIML(const TBitmap& bitmap, int count, bool masked);
  bool LoadFromBitmap(const WideString& fileName, int count, bool masked);
  // A container file of this one entry; loading takes the first of any.
  void SaveToFile(const WideString& fileName);
  void LoadFromFile(const WideString& fileName);
  void DefineProperties(TFiler& filer) override;

  void Draw(TCanvas& canvas, int x, int y, int index) const;
  TRect DrawExt(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int index) const;
  void ClipDraw(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int clipOffset, TColor color, int index) const;

 protected:
  static void Publish(TPropertyTable<TOdcImageListItem>& table);
  std::uint8_t WriteFlag() const override { return inherited::WriteFlag() | FlagOf(FSavePixelFormat); }
  void ReadData(TStream& stream, std::uint8_t flag) override;
  void WriteData(TStream& stream) override;

 private:
  static constexpr int kDefaultSize = 16;
  static constexpr int kDefaultAllocBy = 4;

  void SetSize(TSize size);
  void ResizeStrips(int width);
  int GrownWidth(int spare) const;
  void PrepareSpace(int index, int count, int allocBy);
  void ShiftImages(int from, int to);
  void WriteImage(int index, const TBitmap& image, const TBitmap* mask);
  void CopyImages(int index, const TOdcImageListItem& other, bool makeMasks, int allocBy);
  void ReadStrips(TStream& stream, TSize size, bool masked, bool compressed);
  void CreatePattern(TBitmap& bitmap, bool checkered) const;
  TOdcDrawMode ModeFor(TOdcDrawMode mode) const;
  const TBitmap* ExtraFor(TOdcDrawMode mode) const;

  TSize FSize{kDefaultSize, kDefaultSize};
  int FCount = 0;
  int FAllocBy = kDefaultAllocBy;
  bool FMasked = false;
  TBitmap FImage;
  TBitmap FMask;
  TOdcSavePixelFormat FSavePixelFormat = spfDefault;
  TOdcDrawingStyle FDrawingStyle = dsNormal;
  TColor FBkColor = clNone;
  TColor FBlendColor = clNone;
  TOdcImageType FImageType = TOdcImageType::itImage;
};

}  // namespace tamsenvue
