#include "support/drawing/Text3D.h"

#include <numbers>
#include <optional>

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "support/core/Rects.h"
#include "support/drawing/Gradients.h"

namespace tamsenvue {
namespace {

constexpr int kAlignmentColumns = 3;

// Spaces the characters of a DC as a caption object asks, until the end of the scope.
class [[nodiscard]] TTracingScope {
 public:
  TTracingScope(HDC dc, const TOdc3DCaption* caption) : FDC(dc), FPrevious(::GetTextCharacterExtra(dc)) {
    if (caption != nullptr && caption->GetTracing() != 0) {
      ::SetTextCharacterExtra(dc, caption->GetTracing());
    }
  }
  ~TTracingScope() { ::SetTextCharacterExtra(FDC, FPrevious); }
  TTracingScope(const TTracingScope&) = delete;
  TTracingScope& operator=(const TTracingScope&) = delete;

 private:
  HDC FDC;
  int FPrevious;
};

// The screen's DC with a font selected.
class TFontDC {
 public:
  explicit TFontDC(const TFont& font) : FFont(FScreen.get(), font.GetHandle()) {}

  HDC get() const { return FScreen.get(); }
  // All zero on failure.
  TSize Extent(std::wstring_view text) const {
    TSize size;
    return ::GetTextExtentPoint32W(get(), text.data(), CountOf(text), &size) ? size : TSize();
  }

 private:
  TWindowDC FScreen;
  TSelectGuard FFont;
};

bool HasTrueTypeFont(HDC dc) {
  TEXTMETRICW metrics{};
  return ::GetTextMetricsW(dc, &metrics) && (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
}

// How far the highlight and the shadow of a style reach to the right and down.
int ReliefDepth(const TOdc3DCaption& caption, TOdcThreeDStyle style) {
  switch (style) {
    case tdSunken:
    case tdRaised:
      return caption.GetLightDepth();
    case tdSunkenShadow:
    case tdRaisedShadow:
    case tdPColorSunken:
    case tdPColorRaised:
      return caption.GetLightDepth() + caption.GetShadowDepth();
    case tdShadow:
      return caption.GetShadowDepth();
    default:
      return 0;
  }
}

// The same, with outlines and extrusions.
int TotalDepth(const TOdc3DCaption& caption) {
  const TOdcThreeDStyle style = caption.GetStyle();
  const bool solid = style == tdOutline || style == tdExtrude || style == tdExtrudeEnh;
  return solid ? caption.GetShadowDepth() : ReliefDepth(caption, style);
}

struct TTextLook {
  TOdcThreeDStyle Style;
  TColor Front;
};

TTextLook ChooseLook(TCanvas& canvas, const TOdc3DCaption& caption, TOdcDrawTextStyles styles) {
  const TOdcThreeDStyle style = caption.GetStyle();
  const TOdcDisabledStyle disabled = caption.GetDisabledStyle();
  if (styles.Has(dtEnabled) || disabled == dsNone) {
    const bool inPaperColor = style == tdPColorSunken || style == tdPColorRaised;
    return {style, inPaperColor ? canvas.GetBrush().GetColor() : canvas.GetFont().GetColor()};
  }
  const bool embossed = disabled == ds3d || (disabled == dsAuto && styles.Has(dt3DDisabled));
  return {embossed ? tdSunken : style, clGrayText};
}

void RotateFont(TFont& font, int degrees) {
  constexpr int kUnitsPerDegree = 10;
  LOGFONTW description = font.GetLogFont();
  description.lfEscapement = degrees * kUnitsPerDegree;
  font.SetHandle(TFontHandle(GdiCheck(::CreateFontIndirectW(&description))));
}

// Lays down the copies of a text that make up a look, from back to front.
struct TTextLayers {
  void Draw(const TTextLook& look) const {
    const int light = Caption.GetLightDepth();
    const int shadow = Caption.GetShadowDepth();
    switch (look.Style) {
      case tdNone:
        return Put(0, look.Front);
      case tdSunken:
        Put(light, Caption.GetLightColor());
        return Put(0, look.Front);
      case tdRaised:
        Put(0, Caption.GetLightColor());
        return Put(light, look.Front);
      case tdSunkenShadow:
      case tdPColorSunken:
        Put(0, Caption.GetShadowColor());
        Put(light + shadow, Caption.GetLightColor());
        return Put(shadow, look.Front);
      case tdRaisedShadow:
      case tdPColorRaised:
        Put(light + shadow, Caption.GetShadowColor());
        Put(0, Caption.GetLightColor());
        return Put(light, look.Front);
      case tdShadow:
        Put(shadow, Caption.GetShadowColor());
        return Put(0, look.Front);
      case tdOutline:
        return Outline(look.Front);
      case tdExtrude:
      case tdExtrudeEnh:
        return Extrude(look);
    }
  }

  void Outline(TColor color) const {
    const TPenGuard pen(Canvas);
    Canvas.GetPen().SetStyle(psSolid);
    Canvas.GetPen().SetColor(color);
    Canvas.GetPen().SetWidth(Caption.GetShadowDepth());
    ::BeginPath(Canvas.GetHandle());
    Put(Caption.GetShadowDepth() / 2, color);
    ::EndPath(Canvas.GetHandle());
    ::StrokePath(Canvas.GetHandle());
  }

  void Extrude(const TTextLook& look) const {
    const TOdcThreeDOrientation corner = Caption.GetOrientation();
    const bool fromRight = corner == toBottomRight || corner == toTopRight;
    const bool fromBottom = corner == toBottomRight || corner == toBottomLeft;
    const int depth = Caption.GetShadowDepth();
    const TColor shadow{ColorToRGB(Caption.GetShadowColor())};
    const TColor light{ColorToRGB(Caption.GetLightColor())};

    TPoint offset(fromRight ? depth + 1 : 0, fromBottom ? depth + 1 : 0);
    for (int layer = depth - 1; layer >= 0; --layer) {
      offset = offset + TPoint(fromRight ? -1 : 1, fromBottom ? -1 : 1);
      Put(offset, look.Style == tdExtrudeEnh ? OdcGradientGetColor(shadow, light, layer, depth) : shadow);
    }
    Put(offset, look.Front);
  }

  void Put(int diagonalOffset, TColor color) const { Put({diagonalOffset, diagonalOffset}, color); }

  void Put(TPoint offset, TColor color) const {
    Canvas.GetFont().SetColor(color);
    TRect place = Bounds.Moved(offset);
    if (Rotated) {
      ::ExtTextOutW(Canvas.GetHandle(), place.left, place.top, 0, nullptr, Text.data(), CountOf(Text), nullptr);
    } else {
      Canvas.DrawText(Text, place, Format);
    }
  }

  TCanvas& Canvas;
  const TOdc3DCaption& Caption;
  std::wstring_view Text;
  TRect Bounds;
  UINT Format;
  bool Rotated = false;
};

void MeasureUpright(TCanvas& canvas, std::wstring_view text, TRect& bounds, bool wordWrap, bool showAccelChar,
                    UINT format) {
  const bool blank = text.empty() || (showAccelChar && text == L"&");
  format |= DT_CALCRECT | DT_EXPANDTABS | (wordWrap ? DT_WORDBREAK : 0) | (showAccelChar ? 0 : DT_NOPREFIX);
  canvas.DrawText(blank ? L" " : text, bounds, format);
}

// The box around the rotated text. Tells the caption where in it the text starts.
TRect MeasureRotated(TSize extent, TOdcFxCaption& caption) {
  const int depth = TotalDepth(caption);
  TRect box(0, 0, extent.cx + depth, extent.cy + depth);
  OdcCalcRotRect(box, caption.GetAngle());

  const double radians = caption.GetAngle() * std::numbers::pi / 180;
  const double sine = std::sin(radians);
  const double cosine = std::cos(radians);
  const int halfWidth = extent.cx / 2;
  const int halfHeight = extent.cy / 2;
  const int inset = caption.GetStyle() == tdOutline ? 0 : std::max(depth / 2 - 1, 0);
  caption.SetPosX(Round(box.Center().x - halfWidth * cosine - halfHeight * sine) - inset);
  caption.SetPosY(Round(box.Center().y + halfWidth * sine - halfHeight * cosine) - inset);
  return box;
}

}  // namespace

int OdcDrawTextExt(TCanvas& canvas, std::wstring_view text, const TOdc3DCaption* caption, const TRect& bounds,
                   UINT format, TOdcDrawTextStyles styles, const TRect* clip) {
  if (text.empty() || bounds.IsEmpty()) {
    return 0;
  }
  if (caption == nullptr) {
    TRect place = bounds;
    return canvas.DrawText(text, place, format);
  }

  std::optional<TClipGuard> clipGuard;
  if (styles.Has(dtClip)) {
    clipGuard.emplace(canvas.GetHandle(), clip != nullptr ? *clip : bounds);
  }
  const TTextLook look = ChooseLook(canvas, *caption, styles);
  TTextLayers layers{canvas, *caption, text, bounds, format};
  layers.Bounds.right -= ReliefDepth(*caption, look.Style);
  if (const auto* effects = dynamic_cast<const TOdcFxCaption*>(caption)) {
    layers.Bounds.left += effects->GetPosX();
    layers.Bounds.top += effects->GetPosY();
    layers.Rotated = effects->GetAngle() != 0;
    if (layers.Rotated) {
      RotateFont(canvas.GetFont(), effects->GetAngle());
    }
  }
  canvas.GetBrush().SetStyle(bsClear);
  const TTracingScope tracing(canvas.GetHandle(), caption);
  layers.Draw(look);
  return 0;
}

int OdcDrawText(TCanvas& canvas, std::wstring_view text, const TOdc3DCaption* caption, const TRect& bounds,
                UINT format) {
  return OdcDrawTextExt(canvas, text, caption, bounds, format, {dtEnabled});
}

void OdcDrawTextCalcExt(TCanvas& scratch, std::wstring_view text, TOdc3DCaption* caption, TRect& bounds,
                        const TFont& font, bool wordWrap, bool showAccelChar, int margin, UINT format) {
  const TWindowDC screen;
  scratch.SetHandle(screen.get());
  const TScopeExit detach([&scratch] { scratch.SetHandle(nullptr); });
  scratch.GetFont().Assign(&font);
  const TTracingScope tracing(scratch.GetHandle(), caption);

  int extra = (margin + 1) * 2;
  auto* effects = dynamic_cast<TOdcFxCaption*>(caption);
  if (effects != nullptr && effects->GetAngle() != 0) {
    bounds = MeasureRotated(scratch.TextExtent(text), *effects);
  } else {
    if (effects != nullptr) {
      effects->SetPosXY(0, 0);
    }
    MeasureUpright(scratch, text, bounds, wordWrap, showAccelChar, format);
    extra += caption != nullptr ? TotalDepth(*caption) : 0;
  }
  bounds.right += extra;
  bounds.bottom += extra;
}

void OdcDrawTextCalc(std::wstring_view text, TOdc3DCaption* caption, TRect& bounds, const TFont& font, bool wordWrap,
                     bool showAccelChar, int margin, UINT format) {
  TCanvas scratch;
  OdcDrawTextCalcExt(scratch, text, caption, bounds, font, wordWrap, showAccelChar, margin, format);
}

TRect OdcAlignRect(TOdcAlignment alignment, const TRect& item, const TRect& area) {
  // Column and row are 0, 1 or 2: the halves of the spare room that lie before the item.
  const int column = Ord(alignment) % kAlignmentColumns;
  const int row = Ord(alignment) / kAlignmentColumns;
  const TPoint offset((area.Width() - item.Width()) * column / 2, (area.Height() - item.Height()) * row / 2);
  return {area.TopLeft() + offset, item.Size()};
}

TRect OdcAlignTextRect(TOdcAlignment alignment, std::wstring_view text, TOdc3DCaption* caption, const TRect& bounds,
                       const TFont& font, bool wordWrap, bool showAccelChar, UINT format) {
  TRect needed(bounds.left, bounds.top, bounds.right - 1, bounds.bottom);
  OdcDrawTextCalc(text, caption, needed, font, wordWrap, showAccelChar, 0, format);
  return OdcAlignRect(alignment, needed, bounds);
}

UINT OdcAlignmentFormat(TOdcAlignment alignment) {
  static constexpr UINT kColumns[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
  static constexpr UINT kRows[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};
  return kColumns[Ord(alignment) % kAlignmentColumns] | kRows[Ord(alignment) / kAlignmentColumns];
}

int OdcGet3DTextWidth(std::wstring_view text, const TOdc3DCaption* caption, const TFont& font) {
  if (caption == nullptr) {
    return 0;
  }
  const TFontDC dc(font);
  const TTracingScope tracing(dc.get(), caption);
  return dc.Extent(text).cx + ReliefDepth(*caption, caption->GetStyle());
}

int OdcGet3DTextHeight(const TOdc3DCaption* caption, const TFont& font) {
  return TFontDC(font).Extent(L"W").cy + (caption != nullptr ? ReliefDepth(*caption, caption->GetStyle()) : 0);
}

int OdcGetFontHeight(const TFont& font) {
  return TFontDC(font).Extent(L"Wq").cy;
}

bool OdcIsTrueTypeFont(const TFont& font) {
  return HasTrueTypeFont(TFontDC(font).get());
}

bool OdcIsTrueTypeFontCheck(TCanvas& canvas) {
  return HasTrueTypeFont(canvas.GetHandle());
}

}  // namespace tamsenvue
