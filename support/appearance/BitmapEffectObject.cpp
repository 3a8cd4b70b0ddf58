#include "support/appearance/BitmapEffectObject.h"

#include "support/drawing/PixelEffects.h"

namespace tamsenvue {
namespace {

void CopyToOrigin(const TBitmap& source, const TRect& area, TBitmap& target) {
  target.GetCanvas().CopyRect({{}, area.Size()}, source.GetCanvas(), area);
}

}  // namespace

TOdcBitmapEffectObject::TOdcBitmapEffectObject() {
  FAlphaObject.OnChange = {this, &TOdcBitmapEffectObject::GetChange};
}

void TOdcBitmapEffectObject::Publish(TPropertyTable<TOdcBitmapEffectObject>& table) {
  using T = TOdcBitmapEffectObject;
  table.Add("AlphaBlend", &T::GetAlphaBlend);
  table.Add("Invert", &T::GetInvert, &T::SetInvert).Default(false);
  table.Add("Buffered", &T::GetBuffered, &T::SetBuffered).Default(false);
  table.Add("GrayScale", &T::GetGrayScale, &T::SetGrayScale).Default(false);
  table.Add("FlipVertical", &T::GetFlipVertical, &T::SetFlipVertical).Default(false);
  table.Add("FlipHorizontal", &T::GetFlipHorizontal, &T::SetFlipHorizontal).Default(false);
  table.Add("Brightness", &T::GetBrightness, &T::SetBrightness).Default(0);
}

void TOdcBitmapEffectObject::SwitchOff(bool& effect) {
  if (Store(effect, false)) {
    GetChange(this);
  }
}

void TOdcBitmapEffectObject::SetBrightness(int /*value*/) {
  if (Store(FEffects.Brightness, 0)) {
    GetChange(this);
  }
}

void TOdcBitmapEffectObject::SetBuffered(bool /*value*/) {
  DestroyBuffer();
  FBuffer.Assign(nullptr);
  SwitchOff(FEffects.Buffered);
}

void TOdcBitmapEffectObject::GetChange(TObject* sender) {
  // A handler may draw at once.
  DestroyBuffer();
  inherited::GetChange(sender);
}

void TOdcBitmapEffectObject::ApplyPixelEffects(TBitmap& bitmap) const {
  const TRect inclusive(0, 0, bitmap.GetWidth() - 1, bitmap.GetHeight() - 1);
  if (FEffects.FlipVertical) {
    OdcBMPFlipVertical(bitmap, inclusive, bitmap, {});
  }
  if (FEffects.FlipHorizontal) {
    OdcBMPFlipHorizonzal(bitmap, inclusive, bitmap, {});
  }
  if (FEffects.GrayScale) {
    OdcBMPGrayScale(bitmap, inclusive, bitmap, {});
  }
  if (FEffects.Invert) {
    OdcBMPInvert(bitmap, inclusive, bitmap, {});
  }
  if (FEffects.Monochrome) {
    bitmap.SetMonochrome(true);
  }
  if (FEffects.Brightness != 0) {
    OdcBMPBrightness(bitmap, bitmap.GetBounds(), bitmap, {}, FEffects.Brightness);
  }
}

void TOdcBitmapEffectObject::Draw(TBitmap& bitmap) {
  if (FEffects.Buffered && FBufferValid) {
    bitmap.GetCanvas().Draw(0, 0, FBuffer);
    return;
  }
  ApplyPixelEffects(bitmap);
  FAlphaObject.AlphaBlend(bitmap);
  if (FEffects.Buffered) {
    FBuffer.Assign(&bitmap);
    FBufferValid = true;
  }
}

void TOdcBitmapEffectObject::DrawCopy(const TBitmap& source, TBitmap& target) {
  DrawCopyFromRect(source, source.GetBounds(), target);
}

void TOdcBitmapEffectObject::DrawCopyFromRect(const TBitmap& source, const TRect& area, TBitmap& target) {
  CopyToOrigin(source, area, target);
  Draw(target);
}

void TOdcBitmapEffectObject::DrawCopyRect(const TBitmap& source, const TRect& area, TBitmap& target, TPoint at) {
  if (area.IsEmpty()) {
    return;
  }
  TBitmap part(area.Width(), area.Height(), pf24bit);
  CopyToOrigin(source, area, part);
  ApplyPixelEffects(part);
  target.GetCanvas().Draw(at.x, at.y, part);
}

void TOdcBitmapEffectObject::DrawCutRect(const TBitmap& source, const TRect& area, TBitmap& target,
                                         const TRect& targetArea) {
  if (area.IsEmpty()) {
    return;
  }
  TBitmap part(area.Width(), area.Height(), pf24bit);
  DrawCopyFromRect(source, area, part);
  target.GetCanvas().StretchDraw(targetArea, part);
}

void TOdcBitmapEffectObject::DrawCutRect2(const TBitmap& source, const TRect& area, TBitmap& target,
                                          const TRect& targetArea) {
  DrawCopyRect(source, area, target, targetArea.TopLeft());
  FAlphaObject.AlphaBlend(target, targetArea);
}

WideString TOdcBitmapEffectObject::GetSetStr() const {
  const std::pair<bool, const wchar_t*> effects[] = {
      {FAlphaObject.IsActive(), L"alpha"}, {FEffects.FlipVertical, L"FV"}, {FEffects.FlipHorizontal, L"FH"},
      {FEffects.GrayScale, L"GS"},         {FEffects.Invert, L"INV"},      {FEffects.Brightness != 0, L"B"}};
  WideString names;
  for (const auto& [active, name] : effects) {
    if (active) {
      names += names.empty() ? L"" : L",";
      names += name;
    }
  }
  return names.empty() ? L"{Disabled}" : Format(L"{%s}", names);
}

void TOdcBitmapEffectObject::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TOdcBitmapEffectObject*>(source);
  if (other == nullptr) {
    inherited::Assign(source);
  } else if (other != this) {
    FEffects.FlipVertical = other->FEffects.FlipVertical;
    FEffects.FlipHorizontal = other->FEffects.FlipHorizontal;
    FEffects.GrayScale = other->FEffects.GrayScale;
    FEffects.Invert = other->FEffects.Invert;
    FEffects.Brightness = other->FEffects.Brightness;
    SetBuffered(other->FEffects.Buffered);
    SetAlphaObject(other->FAlphaObject);
  }
}

}  // namespace tamsenvue
