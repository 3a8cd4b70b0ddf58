#pragma once

#include "framework/controls/WinControl.h"
#include "framework/streaming/Filer.h"
#include "support/appearance/Shadow.h"
#include "support/regions/PointList.h"
#include "support/regions/RegionMask.h"
#include "support/regions/ShapeFrames.h"

namespace tamsenvue {

DECLARE_ENUM(TOdcRegionShape, rsRect, rsRoundRect, rsBitmap, rsNoseRect, rsRoundNoseRect, rsElliptic, rsStar,
             rsRoundShield, rsSharpShield, rsDiamond, rsOctagon, rsComb, rsHalfRound, rsUserRegion, rsThinkBubble,
             rsRoundThinkBubble, rsEllipticThinkBubble, rsPointList);

// The look of a region's frame.
class TOdcRegionBorder : public TOdcObject {
  DECLARE_CLASS(TOdcRegionBorder, TOdcObject);

 public:
  const TOdcFrameLook& GetLook() const { return FLook; }
  TOdcRegionBorderStyle GetStyle() const { return FLook.Style; }
  void SetStyle(TOdcRegionBorderStyle value) { StoreAndChange(FLook.Style, value); }
  TColor GetLightColor() const { return FLook.Light; }
  void SetLightColor(TColor value) { StoreAndChange(FLook.Light, value); }
  TColor GetShadowColor() const { return FLook.Shadow; }
  void SetShadowColor(TColor value) { StoreAndChange(FLook.Shadow, value); }
  TColor GetSingleColor() const { return FLook.Single; }
  void SetSingleColor(TColor value) { StoreAndChange(FLook.Single, value); }

  void Assign(const TPersistent* source) override;

 protected:
  static void Publish(TPropertyTable<TOdcRegionBorder>& table);

 private:
  TOdcFrameLook FLook;
};

// A shadow that starts switched off.
class TOdcRgnShadow : public TOdcShadow {
  DECLARE_CLASS(TOdcRgnShadow, TOdcShadow);

 public:
  TOdcRgnShadow() { SetStyle(hssNone); }

 protected:
  static void Publish(TPropertyTable<TOdcRgnShadow>& table);
};

// The outline of a windowed control. The owner calls CreateRegion and SetRegion when its size or these settings have
// changed, and PaintRegionShape when it paints.
class TOdcRegion : public TOdcObject {
  DECLARE_CLASS(TOdcRegion, TOdcObject);

 public:
  explicit TOdcRegion(TWinControl* owner = nullptr);

  TOdcRegionShape GetShape() const { return FShape; }
  void SetRegionShape(TOdcRegionShape value);
  TOdcExtPos GetExtPos() const { return FExtPos; }
  void SetNosePos(TOdcExtPos value) { StoreAndChange(FExtPos, value); }
  // The ellipse of rounded corners. These notify only while the shape has such.
  int GetRoundX() const { return FRounding.cx; }
  void SetRoundX(int value) { SetRounding({value, GetRoundY()}); }
  int GetRoundY() const { return FRounding.cy; }
  void SetRoundY(int value) { SetRounding({GetRoundX(), value}); }
  TOdcRegionBorder& GetBorder() { return FBorder; }
  void SetBorder(const TOdcRegionBorder& value) { FBorder.Assign(&value); }
  TOdcRgnShadow& GetShadow() { return FShadow; }
  void SetShadow(const TOdcRgnShadow& value) { FShadow.Assign(&value); }
  // A suppressed shadow keeps its room, but is neither painted nor a part of the window.
  void SetShadowSuppressed(bool value) { FShadowSuppressed = value; }
  // Moves the left and the top edge of the rectangles that CreateRegion and PaintRegionShape get.
  void SetPaintOffset(TPoint value) { FPaintOffset = value; }

  // For rsBitmap.
  TOdcRegionMask& GetMask() { return FMask; }
  void SetMask(const TOdcRegionMask& value) { FMask.Assign(&value); }
  // For rsPointList, which makes its polygon the user region. A change of the points while the shape is rsPointList, of
  // the user region while it is rsUserRegion, and of the mask's region is a change of the region.
  TOdcPointList& GetPoints() { return FPoints; }
  // For rsUserRegion. The region is copied.
  void SetUserRgn(HRGN region);
  void SetUserPolygonRgn(std::span<const TPoint> points);

  // These two build the shape region, which is null for a shape that lacks its data.
  void CreateRegion(const TRect& bounds);
  void CreateSpecialRectRgn(const TRect& bounds);
  HRGN GetShapeRegion() const { return FShapeRegion.get(); }
  // These two give the owner's window the shape with its shadow, and take that away again.
  void SetRegion();
  void FreeRegion();
  HRGN GetWindowRegion() const { return FWindowRegion.get(); }

  void PaintRegionShape(TCanvas& canvas, const TRect& bounds) const;
  // Also takes the shadow's room from `bounds`.
  void DrawShadow(TCanvas& canvas, TRect& bounds) const;

  TPersistent* GetOwner() const override { return FOwner; }
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  static void Publish(TPropertyTable<TOdcRegion>& table);

 private:
  static constexpr int kDefaultRounding = 20;

  void SetRounding(TSize value);
  void GetPointListChange(TObject* sender);
  // The user region that the points make; none without points.
  TBytes PolygonData() const;
  bool IsOwnerDestroying() const { return FOwner != nullptr && FOwner->IsDestroying(); }
  TRect WithPaintOffset(const TRect& bounds) const;
  TRect WithoutShadow(const TRect& bounds) const;
  // Null when no shadow is shown.
  TRegionHandle CreateShadowRegion() const;
  TRegionHandle CreateShape(const TRect& bounds) const;
  void DrawFrame(TCanvas& canvas, const TRect& bounds) const;
  void ReadPointList(TReader& reader);
  void WritePointList(TWriter& writer) const;

  TWinControl* FOwner;
  TOdcRegionShape FShape = rsRoundRect;
  TOdcExtPos FExtPos = epLeftTop;
  TSize FRounding{kDefaultRounding, kDefaultRounding};
  TOdcRegionBorder FBorder;
  TOdcRgnShadow FShadow;
  bool FShadowSuppressed = false;
  TPoint FPaintOffset;
  TOdcRegionMask FMask;
  TOdcPointList FPoints;
  TBytes FUserRegionData;
  TRegionHandle FShapeRegion;
  TRegionHandle FWindowRegion;
};

// A region that also stores its border.
class TOdcBorderRegion : public TOdcRegion {
  DECLARE_CLASS(TOdcBorderRegion, TOdcRegion);

 public:
  using TOdcRegion::TOdcRegion;

 protected:
  static void Publish(TPropertyTable<TOdcBorderRegion>& table);
};

}  // namespace tamsenvue
