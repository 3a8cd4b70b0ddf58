#pragma once

#include <vector>

#include "framework/core/Component.h"
#include "framework/graphics/Bitmap.h"

namespace tamsenvue {

class TCustomImageList;

// Tells its holder when an image list changes. Either of the two may be destroyed first.
class TChangeLink {
 public:
  TChangeLink() = default;
  ~TChangeLink();
  TChangeLink(const TChangeLink&) = delete;
  TChangeLink& operator=(const TChangeLink&) = delete;

  TNotifyEvent OnChange;

 private:
  friend class TCustomImageList;

  TCustomImageList* FSender = nullptr;
};

DECLARE_ENUM(TImageType, itImage, itMask);

// Images of one size, in a system image list. In a form they are the binary entry "Bitmap": a BMP file with the
// images side by side on fuchsia.
class TCustomImageList : public TComponent {
  DECLARE_CLASS(TCustomImageList, TComponent);

 public:
  using TComponent::TComponent;

  // Changing the size removes the images.
  int GetWidth() const { return FSize.cx; }
  void SetWidth(int value) { SetSize({value, GetHeight()}); }
  int GetHeight() const { return FSize.cy; }
  void SetHeight(int value) { SetSize({GetWidth(), value}); }
  int GetCount() const;
  // The number of images by which the list grows.
  int GetAllocBy() const { return kAllocBy; }
  HIMAGELIST GetHandle() const;
  void SetHandle(TImageListHandle handle);

  // What shows behind an image (clNone: whatever is there) and what ILD_BLEND* mixes in. They may be set while
  // painting, so they notify nobody; neither does the image type.
  TColor GetBkColor() const { return FBkColor; }
  void SetBkColor(TColor value) { FBkColor = value; }
  TColor GetBlendColor() const { return FBlendColor; }
  void SetBlendColor(TColor value) { FBlendColor = value; }
  TImageType GetImageType() const { return FImageType; }
  void SetImageType(TImageType value) { FImageType = value; }

  // These add as many images as the bitmap is wide, and return the index of the first.
  int Add(const TBitmap& images, const TBitmap* mask);
  int AddMasked(const TBitmap& images, TColor maskColor);
  void Clear();
  // Makes an image overlay number 0 to 14, which INDEXTOOVERLAYMASK(overlay + 1) selects.
  bool Overlay(int index, int overlay);
  TIconHandle CreateIcon(int index) const;

  // An image that is not enabled is drawn as an embossed outline.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;
  // `style` holds ILD_* flags.
  virtual void DoDraw(int index, TCanvas& canvas, int x, int y, UINT style, bool enabled = true) const;

  void RegisterChanges(TChangeLink& link);
  void UnRegisterChanges(TChangeLink& link);
  void DefineProperties(TFiler& filer) override;

 protected:
  static void Publish(TPropertyTable<TCustomImageList>& table);
  void BeforeDestruction() override;

 private:
  static constexpr int kAllocBy = 4;
  static constexpr int kDefaultSize = 16;

  void SetSize(TSize size);
  void Change();
  void DrawDisabled(int index, TCanvas& canvas, int x, int y) const;

  mutable TImageListHandle FHandle;
  TSize FSize{kDefaultSize, kDefaultSize};
  TColor FBkColor = clNone;
  TColor FBlendColor = clNone;
  TImageType FImageType = itImage;
  std::vector<TChangeLink*> FLinks;
};

// The image list with its properties published, as a form names it.
class TImageList : public TCustomImageList {
  DECLARE_CLASS(TImageList, TCustomImageList);

 public:
  using TCustomImageList::TCustomImageList;

 protected:
  static void Publish(TPropertyTable<TImageList>& table);
};

}  // namespace tamsenvue
