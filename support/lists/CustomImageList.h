#pragma once

#include "framework/graphics/Bitmap.h"
#include "support/drawing/DrawMode.h"
#include "support/lists/Container.h"

namespace tamsenvue {

// What controls take their pictures from: a list of entries, each with one or more images of equal size. An image is
// addressed by the index of its entry and its own.
class TOdcCustomImageList : public TOdcCustomContainer {
  DECLARE_CLASS(TOdcCustomImageList, TOdcCustomContainer);

 public:
  using TOdcCustomContainer::TOdcCustomContainer;

  // The current entry. One that is not there raises EInvalidGraphicOperation.
  int GetIndex() const { return FIndex; }
  void SetIndex(int value);
  // For the program's own use: each entry has its own SavePixelFormat.
  TOdcSavePixelFormat GetDefaultPixelFormat() const { return FDefaultPixelFormat; }
  void SetDefaultPixelFormat(TOdcSavePixelFormat value) { FDefaultPixelFormat = value; }

  // For an entry beyond the last, these answer false, 0, null or white.
  virtual bool IsValidItem(int list, int image) const = 0;
  // The width for `which` 0, and the height for 1.
  virtual int Dimensions(int list, int which) const = 0;
  virtual int ItemCount(int list) const = 0;
  virtual HPALETTE Palette(int list) const = 0;
  virtual TColor TransparentColor(int list, int image) const = 0;
  virtual TColor GetColorAtPoint(TPoint point, int list, int image) const = 0;

  // The canvas that holds an entry's images, and the place of one of them on it.
  virtual TCanvas& BmpCanvas(int list) const = 0;
  virtual TRect ItemRect(int list, int image) const = 0;
  virtual bool Masked(int list) const = 0;
  virtual void GetBitmapItem(int list, int image, TBitmap& bitmap) const = 0;
  virtual void Draw(TCanvas& canvas, int x, int y, int list, int image) const = 0;
  // As OdcBmpDraw and OdcBmpClipDraw.
  virtual TRect DrawExt(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int list, int image) const = 0;
  virtual void ClipDraw(TCanvas& canvas, const TRect& bounds, TOdcDrawMode mode, int clipOffset, TColor color, int list,
                        int image) const = 0;

 protected:
  static void Publish(TPropertyTable<TOdcCustomImageList>& table);
  void AssignSettings(const TOdcCustomContainer& source) override;
  static int Dimension(TSize size, int which) { return which == 0 ? size.cx : which == 1 ? size.cy : 0; }

 private:
  int FIndex = 0;
  TOdcSavePixelFormat FDefaultPixelFormat = spfDefault;
};

}  // namespace tamsenvue
