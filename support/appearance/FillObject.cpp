#include "support/appearance/FillObject.h"

#include "support/drawing/BitmapDrawing.h"
#include "support/drawing/Text3D.h"
#include "support/system/SystemInfo.h"

namespace tamsenvue {

// --- TOdcShapeFill ---------------------------------------------------------------------------------------------------

TOdcShapeFill::TOdcShapeFill(TOdcFillStyle style) : FStyle(style) {
  FBitmap.OnChange = {this, &TOdcShapeFill::GetChange};
  FGradient.OnChange = {this, &TOdcShapeFill::GetChange};
}

void TOdcShapeFill::Publish(TPropertyTable<TOdcShapeFill>& table) {
  using T = TOdcShapeFill;
  table.Add("Bitmap", [](T& fill) -> TBitmap& { return fill.GetBitmap(); });
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(sfBrush);
  table.Add("Gradient", [](T& fill) -> TOdcGradient& { return fill.GetGradient(); });
  table.Add("TileMode", &T::GetTileMode, &T::SetTileMode).Default(tmTile);
}

void TOdcShapeFill::SetStyle(TOdcFillStyle value) {
  StoreAndChange(FStyle, value);
}

void TOdcShapeFill::SetTileMode(TOdcTileMode value) {
  StoreAndChange(FTileMode, value);
}

const TBitmap* TOdcShapeFill::GetPicture() const {
  if (FStyle == sfBitmap) {
    return &FBitmap;
  }
  return FStyle == sfBitmapList ? &FListBitmap : nullptr;
}

bool TOdcShapeFill::GetEmpty() const {
  return GetPicture() != nullptr ? GetPicture()->GetEmpty() : FStyle == sfNone;
}

bool TOdcShapeFill::GetMustRedraw() const {
  return GetPicture() != nullptr ? FTileMode != tmTile : FStyle == sfNone || FStyle == sfGradient;
}

HPALETTE TOdcShapeFill::GetPalette() const {
  switch (FStyle) {
    case sfBrushBitmap:
    case sfBitmap:
      return FBitmap.GetPalette();
    case sfBitmapList:
      return FListBitmap.GetPalette();
    case sfGradient:
      return FGradient.GetPalette();
    default:
      return nullptr;
  }
}

WideString TOdcShapeFill::GetSetStr() const {
  static constexpr const wchar_t* kStyleNames[] = {L"Disabled", L"BitmapBrush", L"Brush",
                                                   L"Bitmap",   L"BitmapList",  L"Gradient"};
  return Format(L"{%s}", kStyleNames[Ord(FStyle)]);
}

void TOdcShapeFill::Assign(const TPersistent* source) {
  const auto* fill = dynamic_cast<const TOdcShapeFill*>(source);
  if (fill == nullptr) {
    inherited::Assign(source);
  } else if (fill != this) {
    const auto update = OdcUpdateScope(*this, true);
    CopyFrom(*fill);
  }
}

void TOdcShapeFill::CopyFrom(const TOdcShapeFill& source) {
  SetBitmap(source.FBitmap);
  SetListBitmap(source.FListBitmap);
  SetGradient(source.FGradient);
  FStyle = source.FStyle;
  FTileMode = source.FTileMode;
}

// --- TOdcFillObject --------------------------------------------------------------------------------------------------

TOdcFillObject::TOdcFillObject() : inherited(sfNone) {
  FBrush.OnChange = {this, &TOdcFillObject::GetChange};
}

void TOdcFillObject::Publish(TPropertyTable<TOdcFillObject>& table) {
  using T = TOdcFillObject;
  table.Add("Alignment", &T::GetAlignment, &T::SetAlignment).Default(agTopLeft);
  table.Add("Brush", &T::GetBrush);
  table.Add("OffsetX", &T::GetOffsetX, &T::SetOffsetX).Default(0);
  table.Add("OffsetY", &T::GetOffsetY, &T::SetOffsetY).Default(0);
  table.Add("Options", &T::GetOptions, &T::SetOptions).Default(kDefaultOptions);
  table.Redeclare("Style").Default(sfNone);
}

void TOdcFillObject::SetOptions(TOdcFillOptions value) {
  StoreAndChange(FOptions, value);
}

void TOdcFillObject::SetAlignment(TOdcAlignment value) {
  if (Store(FAlignment, value)) {
    PlacementChanged();
  }
}

void TOdcFillObject::SetOffsetX(int value) {
  if (Store(FOffsetX, value)) {
    PlacementChanged();
  }
}

void TOdcFillObject::SetOffsetY(int value) {
  if (Store(FOffsetY, value)) {
    PlacementChanged();
  }
}

void TOdcFillObject::PlacementChanged() {
  if (GetPicture() != nullptr && GetTileMode() == tmNone) {
    Change();
  }
}

void TOdcFillObject::CopyFrom(const TOdcShapeFill& source) {
  if (const auto* fill = dynamic_cast<const TOdcFillObject*>(&source)) {
    SetBrush(fill->FBrush);
    FOptions = fill->FOptions;
  }
  inherited::CopyFrom(source);
}

bool TOdcFillObject::GetTransparent() const {
  const bool leavesGaps = GetPicture() != nullptr ? GetTileMode() == tmNone || GetTileMode() == tmCenter
                                                  : GetStyle() == sfBrush && FBrush.GetStyle() != bsSolid;
  return GetStyle() == sfNone || (leavesGaps && !FOptions.Has(foFillInner));
}

bool TOdcFillObject::FillCanvas(TCanvas& canvas, const TRect& bounds, TColor color) const {
  if (GetStyle() == sfNone) {
    return false;
  }
  if (GetEmpty() || (GetStyle() == sfGradient && GetGradient().GetColorTable().empty())) {
    FillBackground(canvas, bounds, color);
    return false;
  }
  switch (GetStyle()) {
    case sfBrush:
      FillWithBrush(canvas, bounds, color);
      break;
    case sfBrushBitmap:
      FillWithPattern(canvas, bounds);
      break;
    case sfGradient:
      GetGradient().PaintGradient(canvas, bounds, FOptions.Has(foGrUseBitmap) ? kDrawOffScreen : 0);
      break;
    default:
      FillWithPicture(canvas, bounds, color);
      break;
  }
  return true;
}

bool TOdcFillObject::ClipFill(TCanvas& canvas, const TRect& bounds, TColor color, int clipOffset) const {
  if (GetStyle() == sfGradient && FOptions.Has(foGrUseBitmap)) {
    return FillCanvas(canvas, bounds, color);
  }
  const TOdcClipScope clip(canvas, bounds, clipOffset);
  return FillCanvas(canvas, bounds, color);
}

void TOdcFillObject::FillBackground(TCanvas& canvas, const TRect& bounds, TColor color) const {
  if (FOptions.Has(foFillInner)) {
    canvas.GetBrush().SetStyle(bsSolid);
    canvas.GetBrush().SetColor(color);
    canvas.FillRect(bounds);
  }
}

void TOdcFillObject::FillWithBrush(TCanvas& canvas, const TRect& bounds, TColor color) const {
  canvas.GetBrush().Assign(&FBrush);
  canvas.GetPen().SetColor(color);
  const HDC dc = canvas.GetHandle();
  const TDCStateGuard state(dc);
  if (FBrush.GetStyle() != bsSolid) {
    // The gaps of a hatch show the background colour.
    ::SetBkColor(dc, ColorToRGB(color));
    ::SetBkMode(dc, FOptions.Has(foFillInner) ? OPAQUE : TRANSPARENT);
  }
  canvas.FillRect(bounds);
}

void TOdcFillObject::FillWithPattern(TCanvas& canvas, const TRect& bounds) const {
  // Only Windows NT has brushes of any other size.
  constexpr TRect kSmallPattern(0, 0, 8, 8);
  TBitmap corner;
  const TBrushGuard brush(canvas);
  if (!GetBitmap().GetEmpty()) {
    if (!OdcSIWindowsNT()) {
      corner.SetSize(kSmallPattern.Width(), kSmallPattern.Height());
      corner.GetCanvas().CopyRect(kSmallPattern, GetBitmap().GetCanvas(), kSmallPattern);
    }
    canvas.GetBrush().SetBitmap(corner.GetEmpty() ? &GetBitmap() : &corner);
  }
  canvas.FillRect(bounds);
}

void TOdcFillObject::FillWithPicture(TCanvas& canvas, const TRect& bounds, TColor color) const {
  const TBitmap& picture = *GetPicture();
  TOdcDrawMode mode = FOptions.Has(foQuickDraw) ? 0 : kDrawPalette;
  TRect target = bounds;
  switch (GetTileMode()) {
    case tmNone:
      FillBackground(canvas, bounds, color);
      target = OdcAlignRect(FAlignment, picture.GetBounds(), bounds).Moved({FOffsetX, FOffsetY});
      break;
    case tmCenter:
      FillBackground(canvas, bounds, color);
      mode |= kDrawCenter;
      break;
    case tmStretch:
      mode |= kDrawStretch;
      break;
    case tmTile:
      mode |= kDrawTile;
      break;
  }
  OdcBmpDraw(canvas, target, picture, mode, clNone);
}

}  // namespace tamsenvue
