#include "support/regions/Region.h"

#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "support/core/OdcApplication.h"
#include "support/regions/ShapeRegions.h"

namespace tamsenvue {
namespace {

constexpr int kBubbleCount = 4;
constexpr int kFramePenWidth = 2;

int NoseSize(const TRect& bounds) {
  return bounds.Width() / 10;
}

int TrailSize(const TRect& bounds) {
  return bounds.Width() / 6;
}

}  // namespace

// --- The parts -------------------------------------------------------------------------------------------------------

void TOdcRegionBorder::Publish(TPropertyTable<TOdcRegionBorder>& table) {
  using T = TOdcRegionBorder;
  constexpr TOdcFrameLook kDefaults;
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(kDefaults.Style);
  table.Add("LightColor", &T::GetLightColor, &T::SetLightColor).Default(kDefaults.Light);
  table.Add("ShadowColor", &T::GetShadowColor, &T::SetShadowColor).Default(kDefaults.Shadow);
  table.Add("SingleColor", &T::GetSingleColor, &T::SetSingleColor).Default(kDefaults.Single);
}

void TOdcRegionBorder::Assign(const TPersistent* source) {
  const auto* border = dynamic_cast<const TOdcRegionBorder*>(source);
  if (border == nullptr) {
    inherited::Assign(source);
  } else if (border != this) {
    FLook = border->FLook;
    Change();
  }
}

void TOdcRgnShadow::Publish(TPropertyTable<TOdcRgnShadow>& table) {
  table.Redeclare("Style").Default(hssNone);
}

// --- Settings --------------------------------------------------------------------------------------------------------

TOdcRegion::TOdcRegion(TWinControl* owner) : FOwner(owner) {
  FBorder.OnChange = {this, &TOdcRegion::GetChange};
  FShadow.OnChange = {this, &TOdcRegion::GetChange};
  FMask.OnChange = {this, &TOdcRegion::GetChange};
  FPoints.OnChange = {this, &TOdcRegion::GetPointListChange};
}

void TOdcRegion::Publish(TPropertyTable<TOdcRegion>& table) {
  using T = TOdcRegion;
  table.Add("Shape", &T::GetShape, &T::SetRegionShape).Default(rsRoundRect);
  table.Add("ExtPos", &T::GetExtPos, &T::SetNosePos).Default(epLeftTop);
  table.Add("Mask", &T::GetMask);
  table.Add("RoundX", &T::GetRoundX, &T::SetRoundX).Default(kDefaultRounding);
  table.Add("RoundY", &T::GetRoundY, &T::SetRoundY).Default(kDefaultRounding);
  table.Add("Shadow", &T::GetShadow);
}

void TOdcBorderRegion::Publish(TPropertyTable<TOdcBorderRegion>& table) {
  table.Add("Border", &TOdcBorderRegion::GetBorder);
}

void TOdcRegion::SetRegionShape(TOdcRegionShape value) {
  if (Store(FShape, value)) {
    FreeRegion();
    if (FShape == rsPointList && FPoints.GetCount() > 0) {
      FUserRegionData = PolygonData();
    }
    Change();
  }
}

void TOdcRegion::SetRounding(TSize value) {
  constexpr TSet<TOdcRegionShape> kRoundedShapes{rsRoundRect, rsRoundNoseRect, rsRoundThinkBubble};
  if (Store(FRounding, value) && kRoundedShapes.Has(FShape)) {
    Change();
  }
}

TBytes TOdcRegion::PolygonData() const {
  return FPoints.GetCount() > 0 ? OdcRegionToData(OdcCreatePolygonRgn(FPoints.GetPoints()).get()) : TBytes();
}

// The points are the shape only of a point-list region; without them it has none.
void TOdcRegion::GetPointListChange(TObject* /*sender*/) {
  if (FShape == rsPointList) {
    FUserRegionData = PolygonData();
    Change();
  }
}

void TOdcRegion::SetUserRgn(HRGN region) {
  FUserRegionData = OdcRegionToData(region);
  if (FShape == rsUserRegion) {
    Change();
  }
}

void TOdcRegion::SetUserPolygonRgn(std::span<const TPoint> points) {
  const TRegionHandle polygon = OdcCreatePolygonRgn(points);
  FPoints.SetPoints(points);
  SetUserRgn(polygon.get());
}

void TOdcRegion::Assign(const TPersistent* source) {
  const auto* region = dynamic_cast<const TOdcRegion*>(source);
  if (region == nullptr) {
    inherited::Assign(source);
  } else if (region != this) {
    const auto update = OdcUpdateScope(*this, true);
    SetRegionShape(region->FShape);
    FExtPos = region->FExtPos;
    FRounding = region->FRounding;
    SetBorder(region->FBorder);
    SetShadow(region->FShadow);
    SetMask(region->FMask);
    region->FPoints.Clone(FPoints);
    FUserRegionData = region->FUserRegionData;
  }
}

void TOdcRegion::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      "PointList", [this](TReader& reader) { ReadPointList(reader); },
      [this](TWriter& writer) { WritePointList(writer); }, FPoints.GetCount() > 0);
}

void TOdcRegion::ReadPointList(TReader& reader) {
  std::vector<TPoint> points;
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    const int x = reader.ReadInteger();
    points.emplace_back(x, reader.ReadInteger());
  }
  reader.ReadListEnd();
  FPoints.SetPoints(points);
}

void TOdcRegion::WritePointList(TWriter& writer) const {
  writer.WriteListBegin();
  for (const TPoint& point : FPoints.GetPoints()) {
    writer.WriteInteger(point.x);
    writer.WriteInteger(point.y);
  }
  writer.WriteListEnd();
}

// --- Regions ---------------------------------------------------------------------------------------------------------

TRect TOdcRegion::WithPaintOffset(const TRect& bounds) const {
  return {bounds.left + FPaintOffset.x, bounds.top + FPaintOffset.y, bounds.right, bounds.bottom};
}

TRect TOdcRegion::WithoutShadow(const TRect& bounds) const {
  const int depth = FShadow.GetStyle() != hssNone ? FShadow.GetDepth() : 0;
  return {bounds.left, bounds.top, bounds.right - depth, bounds.bottom - depth};
}

TRegionHandle TOdcRegion::CreateShape(const TRect& bounds) const {
  switch (FShape) {
    case rsRect:
      return OdcCreateRectRgn(bounds);
    case rsRoundRect:
      return OdcCreateRoundRectRgn(bounds, FRounding);
    case rsBitmap:
      return OdcRegionFromData(FMask.GetData());
    case rsNoseRect:
      return OdcCreateNoseRectRgn(bounds, NoseSize(bounds), FExtPos);
    case rsRoundNoseRect:
      return OdcCreateRoundNoseRectRgn(bounds, NoseSize(bounds), FRounding, FExtPos);
    case rsElliptic:
      return OdcCreateEllipticRgn(bounds);
    case rsStar:
      return OdcCreateStarRgn(bounds);
    case rsRoundShield:
      return OdcCreateRoundShieldRgn(bounds);
    case rsSharpShield:
      return OdcCreateSharpShieldRgn(bounds);
    case rsDiamond:
      return OdcCreateDiamondRgn(bounds);
    case rsOctagon:
      return OdcCreateOctagonRgn(bounds);
    case rsComb:
      return OdcCreateCombRgn(bounds);
    case rsHalfRound:
      return OdcCreateEllipticRgn(OdcHalfRoundBox(bounds));
    case rsThinkBubble:
      return OdcCreateThinkBubbleRgn(bounds, TrailSize(bounds), kBubbleCount, FExtPos);
    case rsRoundThinkBubble:
      return OdcCreateRoundThinkBubbleRgn(bounds, TrailSize(bounds), kBubbleCount, FExtPos, FRounding);
    case rsEllipticThinkBubble:
      return OdcCreateEllipticThinkBubbleRgn(bounds, TrailSize(bounds), kBubbleCount, FExtPos);
    case rsUserRegion:
      if (FOwner != nullptr && FOwner->IsDesigning()) {
        return OdcCreateRectRgn(bounds);
      }
      break;
    case rsPointList:
      break;
  }
  return OdcRegionFromData(FUserRegionData);
}

void TOdcRegion::CreateRegion(const TRect& bounds) {
  if (!IsOwnerDestroying()) {
    FShapeRegion = CreateShape(WithoutShadow(WithPaintOffset(bounds)));
  }
}

void TOdcRegion::CreateSpecialRectRgn(const TRect& bounds) {
  if (!IsOwnerDestroying()) {
    FShapeRegion = OdcCreateRectRgn(bounds);
  }
}

TRegionHandle TOdcRegion::CreateShadowRegion() const {
  if (!FShapeRegion || FShadow.GetStyle() == hssNone || FShadowSuppressed) {
    return nullptr;
  }
  const TRegionHandle moved = OdcCopyRgn(GetShapeRegion(), {FShadow.GetDepth(), FShadow.GetDepth()});
  return OdcCombineRgn(moved.get(), GetShapeRegion(), RGN_DIFF);
}

void TOdcRegion::SetRegion() {
  if (!FShapeRegion) {
    FreeRegion();
    return;
  }
  const TRegionHandle shadow = CreateShadowRegion();
  FWindowRegion = OdcCombineRgn(GetShapeRegion(), shadow.get(), shadow ? RGN_OR : RGN_COPY);
  if (FOwner != nullptr && FOwner->HandleAllocated()) {
    TRegionHandle copy = OdcCopyRgn(GetWindowRegion());
    if (::SetWindowRgn(FOwner->GetHandle(), copy.get(), TRUE) != 0) {
      // The system owns it now.
      std::ignore = copy.release();
    }
  }
}

void TOdcRegion::FreeRegion() {
  if (FWindowRegion && FOwner != nullptr && FOwner->HandleAllocated()) {
    ::SetWindowRgn(FOwner->GetHandle(), nullptr, TRUE);
  }
  FWindowRegion.reset();
}

// --- Painting --------------------------------------------------------------------------------------------------------

void TOdcRegion::PaintRegionShape(TCanvas& canvas, const TRect& bounds) const {
  TRect shape = WithPaintOffset(bounds);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.GetPen().SetWidth(kFramePenWidth);
  DrawShadow(canvas, shape);
  DrawFrame(canvas, shape);
}

void TOdcRegion::DrawShadow(TCanvas& canvas, TRect& bounds) const {
  bounds = WithoutShadow(bounds);
  const TRegionHandle shadow = CreateShadowRegion();
  if (!shadow) {
    return;
  }
  canvas.GetBrush().SetStyle(bsSolid);
  canvas.GetBrush().SetColor(FShadow.GetColor());
  if (FShadow.GetStyle() == hssTracing) {
    canvas.GetBrush().SetBitmap(&OdcApplication().GetBrushBitmap(FShadow.GetColor()));
    canvas.GetPen().SetMode(pmMask);
  }
  ::PaintRgn(canvas.GetHandle(), shadow.get());
  canvas.GetBrush().SetStyle(bsClear);
  canvas.GetPen().SetMode(pmCopy);
  canvas.GetPen().SetStyle(psSolid);
}

void TOdcRegion::DrawFrame(TCanvas& canvas, const TRect& bounds) const {
  const TOdcFrameLook& look = FBorder.GetLook();
  switch (FShape) {
    case rsRect:
      return OdcFrameRectRgn(canvas, bounds, look);
    case rsRoundRect:
      return OdcFrameRoundRectRgn(canvas, bounds, look, FRounding);
    case rsNoseRect:
      return OdcFrameNoseRectRgn(canvas, bounds, NoseSize(bounds), FExtPos, look);
    case rsRoundNoseRect:
      return OdcFrameRoundNoseRectRgn(canvas, bounds, NoseSize(bounds), FExtPos, FRounding, look);
    case rsElliptic:
      return OdcFrameEllipticRgn(canvas, bounds, look);
    case rsStar:
      return OdcFrameStarRgn(canvas, bounds, look);
    case rsRoundShield:
      return OdcFrameRoundShieldRgn(canvas, bounds, look);
    case rsSharpShield:
      return OdcFrameSharpShieldRgn(canvas, bounds, look);
    case rsDiamond:
      return OdcFrameDiamondRgn(canvas, bounds, look);
    case rsOctagon:
      return OdcFrameOctagonRgn(canvas, bounds, look);
    case rsComb:
      return OdcFrameCombRgn(canvas, bounds, look);
    case rsHalfRound:
      return OdcFrameHalfRoundRgn(canvas, bounds, look);
    case rsThinkBubble:
      return OdcFrameThinkBubbleRgn(canvas, bounds, TrailSize(bounds), kBubbleCount, FExtPos, look);
    case rsRoundThinkBubble:
      return OdcFrameRoundThinkBubbleRgn(canvas, bounds, TrailSize(bounds), kBubbleCount, FExtPos, FRounding, look);
    case rsEllipticThinkBubble:
      return OdcFrameEllipticThinkBubbleRgn(canvas, bounds, TrailSize(bounds), kBubbleCount, FExtPos, look);
    case rsPointList:
      return OdcFramePolygonRgn(canvas, FPoints.GetPoints(), look);
    case rsBitmap:
    case rsUserRegion:
      return;
  }
}

}  // namespace tamsenvue
