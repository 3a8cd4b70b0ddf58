#pragma once

#include "framework/graphics/Bitmap.h"
#include "support/appearance/Gradient.h"

namespace tamsenvue {

// What an area is filled with.
class TOdcShapeFill : public TOdcObject {
  DECLARE_CLASS(TOdcShapeFill, TOdcObject);

 public:
  TOdcShapeFill() : TOdcShapeFill(sfBrush) {}

  TOdcFillStyle GetStyle() const { return FStyle; }
  void SetStyle(TOdcFillStyle value);
  TOdcTileMode GetTileMode() const { return FTileMode; }
  void SetTileMode(TOdcTileMode value);
  TOdcGradient& GetGradient() { return FGradient; }
  const TOdcGradient& GetGradient() const { return FGradient; }
  void SetGradient(const TOdcGradient& value) { FGradient.Assign(&value); }
  // For sfBitmap and sfBrushBitmap.
  TBitmap& GetBitmap() { return FBitmap; }
  const TBitmap& GetBitmap() const { return FBitmap; }
  void SetBitmap(const TBitmap& value) { FBitmap.Assign(&value); }
  // For sfBitmapList. The owner fills it from its image list, and is not told of that.
  TBitmap& GetListBitmap() { return FListBitmap; }
  void SetListBitmap(const TBitmap& value) { FListBitmap.Assign(&value); }

  // The bitmap that sfBitmap or sfBitmapList shows; null for the other styles.
  const TBitmap* GetPicture() const;
  bool GetEmpty() const;
  // Whether what is already painted depends on the size of the area.
  bool GetMustRedraw() const;
  HPALETTE GetPalette() const;

  WideString GetSetStr() const override;
  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcShapeFill>& table);

  explicit TOdcShapeFill(TOdcFillStyle style);
  // For Assign, inside its update bracket.
  virtual void CopyFrom(const TOdcShapeFill& source);

 private:
  TOdcFillStyle FStyle;
  TOdcTileMode FTileMode = tmTile;
  TOdcGradient FGradient;
  TBitmap FBitmap;
  TBitmap FListBitmap;
};

// foFillInner paints the owner's colour behind a picture; foQuickDraw leaves its palette alone; foGrUseBitmap paints a
// gradient off the screen.
DECLARE_ENUM(TOdcFillOption, foFillInner, foQuickDraw, foGrUseBitmap);
using TOdcFillOptions = TSet<TOdcFillOption>;

// The background of a control. Assign leaves the alignment and the offsets as they are.
class TOdcFillObject : public TOdcShapeFill {
  DECLARE_CLASS(TOdcFillObject, TOdcShapeFill);

 public:
  TOdcFillObject();

  TBrush& GetBrush() { return FBrush; }
  void SetBrush(const TBrush& value) { FBrush.Assign(&value); }
  TOdcFillOptions GetOptions() const { return FOptions; }
  void SetOptions(TOdcFillOptions value);
  // These place a picture with tmNone.
  TOdcAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TOdcAlignment value);
  int GetOffsetX() const { return FOffsetX; }
  void SetOffsetX(int value);
  int GetOffsetY() const { return FOffsetY; }
  void SetOffsetY(int value);

  // Whether some of the area is left unpainted.
  bool GetTransparent() const;

  // `color` is the owner's background. False when the fill has nothing of its own to show.
  bool FillCanvas(TCanvas& canvas, const TRect& bounds, TColor color) const;
  // Paints nothing outside `bounds`. See TOdcClipScope for the clip offset.
  bool ClipFill(TCanvas& canvas, const TRect& bounds, TColor color, int clipOffset) const;

 protected:
  static void Publish(TPropertyTable<TOdcFillObject>& table);
  void CopyFrom(const TOdcShapeFill& source) override;

 private:
  static constexpr TOdcFillOptions kDefaultOptions{foFillInner, foGrUseBitmap};

  void PlacementChanged();
  void FillBackground(TCanvas& canvas, const TRect& bounds, TColor color) const;
  void FillWithBrush(TCanvas& canvas, const TRect& bounds, TColor color) const;
  void FillWithPattern(TCanvas& canvas, const TRect& bounds) const;
  void FillWithPicture(TCanvas& canvas, const TRect& bounds, TColor color) const;

  TBrush FBrush;
  TOdcFillOptions FOptions = kDefaultOptions;
  TOdcAlignment FAlignment = agTopLeft;
  int FOffsetX = 0;
  int FOffsetY = 0;
};

}  // namespace tamsenvue
