#include "framework/graphics/GraphicsObjects.h"

#include <array>

#include "framework/core/Scope.h"
#include "framework/graphics/Bitmap.h"
#include "framework/graphics/Guards.h"

namespace tamsenvue {
namespace {

constexpr int kPointsPerInch = 72;
constexpr std::array<BYTE, 3> kPitches = {DEFAULT_PITCH, VARIABLE_PITCH, FIXED_PITCH};

}  // namespace

int ScreenPixelsPerInch() {
  static const int pixels = ::GetDeviceCaps(TWindowDC().get(), LOGPIXELSY);
  return pixels;
}

TGraphicsObject::TSharedHandle TGraphicsObject::Own(HGDIOBJ handle) {
  return {GdiCheck(handle), [](HGDIOBJ owned) { ::DeleteObject(owned); }};
}

const TGraphicsObject::TSharedHandle& TGraphicsObject::GetSharedHandle() const {
  if (!FHandle) {
    FHandle = Own(CreateHandle());
  }
  return FHandle;
}

void TGraphicsObject::ShareHandle(TSharedHandle handle) {
  if (handle != FHandle) {
    FHandle = std::move(handle);
    ++FRevision;
  }
}

void TGraphicsObject::Changed(TSharedHandle handle) {
  FHandle = std::move(handle);
  ++FRevision;
  OnChange(this);
}

// --- TFont -----------------------------------------------------------------------------------------------------------

void TFont::Publish(TPropertyTable<TFont>& table) {
  table.Add("Charset", &TFont::GetCharset, &TFont::SetCharset).Default(DEFAULT_CHARSET);
  table.Add("Color", &TFont::GetColor, &TFont::SetColor);
  table.Add("Height", &TFont::GetHeight, &TFont::SetHeight);
  table.Add("Name", &TFont::GetName, &TFont::SetName);
  table.Add("Pitch", &TFont::GetPitch, &TFont::SetPitch).Default(fpDefault);
  table.Add("Size", &TFont::GetSize, &TFont::SetSize).Range(INT16_MIN, INT16_MAX).NotStored();
  table.Add("Style", &TFont::GetStyle, &TFont::SetStyle);
}

void TFont::SetName(const WideString& value) {
  if (Store(FData.Name, value)) {
    Changed();
  }
}

void TFont::SetHeight(int value) {
  if (Store(FData.Height, value)) {
    Changed();
  }
}

int TFont::GetSize() const {
  return ::MulDiv(FData.Height, -kPointsPerInch, ScreenPixelsPerInch());
}

void TFont::SetSize(int value) {
  SetHeight(::MulDiv(value, -ScreenPixelsPerInch(), kPointsPerInch));
}

void TFont::SetStyle(TFontStyles value) {
  if (Store(FData.Style, value)) {
    Changed();
  }
}

void TFont::SetPitch(TFontPitch value) {
  if (Store(FData.Pitch, value)) {
    Changed();
  }
}

void TFont::SetCharset(std::uint8_t value) {
  if (Store(FData.Charset, value)) {
    Changed();
  }
}

void TFont::SetColor(TColor value) {
  if (Store(FColor, value)) {
    Changed(FHandle);
  }
}

void TFont::SetHandle(TFontHandle handle) {
  LOGFONTW font{};
  ::GetObjectW(GdiCheck(handle.get()), sizeof font, &font);
  const int pitch = font.lfPitchAndFamily & (FIXED_PITCH | VARIABLE_PITCH);
  FData = {font.lfFaceName, font.lfHeight, {}, fpDefault, font.lfCharSet, font.lfQuality};
  FData.Pitch = pitch == FIXED_PITCH ? fpFixed : pitch == VARIABLE_PITCH ? fpVariable : fpDefault;
  FData.Style.Set(fsBold, font.lfWeight >= FW_BOLD);
  FData.Style.Set(fsItalic, font.lfItalic != 0);
  FData.Style.Set(fsUnderline, font.lfUnderline != 0);
  FData.Style.Set(fsStrikeOut, font.lfStrikeOut != 0);
  Changed(Own(handle.release()));
}

LOGFONTW TFont::GetLogFont() const {
  LOGFONTW font{};
  ::GetObjectW(GetHandle(), sizeof font, &font);
  return font;
}

HGDIOBJ TFont::CreateHandle() const {
  LOGFONTW font{};
  font.lfHeight = FData.Height;
  font.lfWeight = FData.Style.Has(fsBold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = static_cast<BYTE>(FData.Style.Has(fsItalic));
  font.lfUnderline = static_cast<BYTE>(FData.Style.Has(fsUnderline));
  font.lfStrikeOut = static_cast<BYTE>(FData.Style.Has(fsStrikeOut));
  font.lfCharSet = FData.Charset;
  font.lfQuality = FData.Quality;
  font.lfPitchAndFamily = kPitches[Ord(FData.Pitch)];
  FData.Name.copy(font.lfFaceName, LF_FACESIZE - 1);
  return ::CreateFontIndirectW(&font);
}

void TFont::Assign(const TPersistent* source) {
  const auto* font = dynamic_cast<const TFont*>(source);
  if (font == nullptr) {
    inherited::Assign(source);
  } else if (FData != font->FData || FColor != font->FColor) {
    FData = font->FData;
    FColor = font->FColor;
    Changed(font->GetSharedHandle());
  } else {
    // Equal settings may still stand for another font: one of the two may have been adopted.
    ShareHandle(font->GetSharedHandle());
  }
}

// --- TPen ------------------------------------------------------------------------------------------------------------

void TPen::Publish(TPropertyTable<TPen>& table) {
  table.Add("Color", &TPen::GetColor, &TPen::SetColor).Default(clBlack);
  table.Add("Mode", &TPen::GetMode, &TPen::SetMode).Default(pmCopy);
  table.Add("Style", &TPen::GetStyle, &TPen::SetStyle).Default(psSolid);
  table.Add("Width", &TPen::GetWidth, &TPen::SetWidth).Default(1);
}

void TPen::SetColor(TColor value) {
  if (Store(FColor, value)) {
    Changed();
  }
}

void TPen::SetWidth(int value) {
  if (value >= 0 && Store(FWidth, value)) {
    Changed();
  }
}

void TPen::SetStyle(TPenStyle value) {
  if (Store(FStyle, value)) {
    Changed();
  }
}

void TPen::SetMode(TPenMode value) {
  if (Store(FMode, value)) {
    Changed(FHandle);
  }
}

HGDIOBJ TPen::CreateHandle() const {
  static_assert(Ord(psClear) == PS_NULL && Ord(psInsideFrame) == PS_INSIDEFRAME);
  return ::CreatePen(Ord(FStyle), FWidth, ColorToRGB(FColor));
}

void TPen::Assign(const TPersistent* source) {
  const auto settings = [](auto& pen) { return std::tie(pen.FColor, pen.FWidth, pen.FStyle, pen.FMode); };
  const auto* pen = dynamic_cast<const TPen*>(source);
  if (pen == nullptr) {
    inherited::Assign(source);
  } else if (settings(*this) != settings(*pen)) {
    settings(*this) = settings(*pen);
    Changed(pen->FHandle);
  }
}

// --- TBrush ----------------------------------------------------------------------------------------------------------

void TBrush::Publish(TPropertyTable<TBrush>& table) {
  table.Add("Color", &TBrush::GetColor, &TBrush::SetColor).Default(clWhite);
  table.Add("Style", &TBrush::GetStyle, &TBrush::SetStyle).Default(bsSolid);
}

void TBrush::SetColor(TColor value) {
  Change(value, FStyle == bsClear ? bsSolid : FStyle);
}

void TBrush::SetStyle(TBrushStyle value) {
  Change(FColor, value);
}

void TBrush::Change(TColor color, TBrushStyle style) {
  if (color != FColor || style != FStyle || FBitmap != nullptr) {
    FColor = color;
    FStyle = style;
    FBitmap = nullptr;
    Changed();
  }
}

void TBrush::SetBitmap(const TBitmap* value) {
  if (value == nullptr || value->GetEmpty()) {
    Change(FColor, FStyle);
  } else {
    FBitmap = value;
    Changed(Own(::CreatePatternBrush(value->GetHandle())));
  }
}

HGDIOBJ TBrush::CreateHandle() const {
  const UINT style = FStyle == bsSolid ? BS_SOLID : FStyle == bsClear ? BS_NULL : BS_HATCHED;
  const LOGBRUSH brush{style, ColorToRGB(FColor), static_cast<ULONG_PTR>(std::max(Ord(FStyle) - Ord(bsHorizontal), 0))};
  return ::CreateBrushIndirect(&brush);
}

void TBrush::Assign(const TPersistent* source) {
  const auto settings = [](auto& brush) { return std::tie(brush.FColor, brush.FStyle, brush.FBitmap); };
  const auto* brush = dynamic_cast<const TBrush*>(source);
  if (brush == nullptr) {
    inherited::Assign(source);
  } else if (settings(*this) != settings(*brush)) {
    settings(*this) = settings(*brush);
    Changed(brush->FHandle);
  }
}

}  // namespace tamsenvue
