#include "support/drawing/TextAndGlyph.h"

#include <cstdlib>

#include "support/drawing/BitmapDrawing.h"
#include "support/drawing/Frames.h"
#include "support/drawing/Text3D.h"

namespace tamsenvue {
namespace {

// The drop-down arrow of a layout.
class TArrow {
 public:
  explicit TArrow(const TOdcGlyphTextLayout& layout) : FLayout(dynamic_cast<const TOdcButtonLayout*>(&layout)) {}

  // The arrow's room counts as a part of what it stands beside.
  void Widen(TSize& text, TSize& glyph) const {
    if (IsShown()) {
      (IsAtGlyph() ? glyph : text).cx += GetRoom();
    }
  }

  void MakeRoomOnLeft(TOdcTextGlyphRects& rects) const {
    if (IsShown() && IsOnLeft()) {
      (IsAtGlyph() ? rects.Glyph : rects.Text).Offset(GetRoom(), 0);
    }
  }

  void Draw(TCanvas& canvas, const TOdcTextGlyphRects& rects, bool wordWrap, bool enabled) const {
    if (!IsShown()) {
      return;
    }
    const int size = FLayout->GetArrowSize();
    const TRect& beside = IsAtGlyph() ? rects.Glyph : rects.Text;
    int left = beside.right - GetWidth();
    if (IsOnLeft()) {
      left = beside.left - GetRoom();
    } else if (!IsAtGlyph()) {
      left = beside.right - (wordWrap ? size : GetWidth()) - 1;
    }
    OdcDrawTriangle(canvas, left, beside.Center().y - size / 2, size, FLayout->GetArrowColor(), true, enabled);
  }

 private:
  bool IsShown() const { return FLayout != nullptr && FLayout->GetArrow(); }
  bool IsAt(TSet<TOdcArrowPosition> positions) const { return positions.Has(FLayout->GetArrowPosition()); }
  bool IsAtGlyph() const { return IsAt({apLeftGlyph, apRightGlyph}); }
  bool IsOnLeft() const { return IsAt({apLeftGlyph, apLeftText}); }
  int GetWidth() const { return 2 * FLayout->GetArrowSize() - 1; }
  int GetRoom() const { return GetWidth() + FLayout->GetArrowIndent(); }

  const TOdcButtonLayout* FLayout;
};

TSize MeasureCaption(TCanvas& canvas, const TOdcCaptionSource& caption, int width) {
  if (caption.Text.empty()) {
    return {};
  }
  TRect needed(0, 0, width, 0);
  OdcDrawTextCalc(caption.Text, caption.Font3D, needed, canvas.GetFont(), caption.WordWrap, caption.ShowAccelChar, 0,
                  caption.Format);
  return needed.Size();
}

// The two parts in a block whose top left corner is (0, 0).
TOdcTextGlyphRects Arrange(TOdcTextArrange arrangement, TSize text, TSize glyph, int spacing) {
  const bool stacked = arrangement >= taTop;
  const TRect block = stacked ? TRect(0, 0, std::max(text.cx, glyph.cx), text.cy + spacing + glyph.cy)
                              : TRect(0, 0, text.cx + spacing + glyph.cx, std::max(text.cy, glyph.cy));
  const auto place = [&](TOdcAlignment textAt, TOdcAlignment glyphAt) {
    return TOdcTextGlyphRects{block, OdcAlignRect(textAt, {{}, text}, block),
                              OdcAlignRect(glyphAt, {{}, glyph}, block)};
  };

  switch (arrangement) {
    case taLeft:
      return place(agCenterLeft, agCenterRight);
    case taLeftTop:
      return place(agCenterLeft, agTopRight);
    case taRight:
      return place(agCenterRight, agCenterLeft);
    case taRightTop: {
      TOdcTextGlyphRects rects = place(agCenterRight, agTopLeft);
      rects.Glyph.Offset(0, 1);
      return rects;
    }
    case taTop:
      return place(agTopCenter, agBottomCenter);
    case taTopLeft:
      return place(agTopCenter, agBottomLeft);
    case taBottom:
      return place(agBottomCenter, agTopCenter);
    default:
      return place(agBottomCenter, agTopLeft);
  }
}

TRect FocusRect(const TOdcTextGlyphRects& rects, const TRect& bounds, bool hasGlyph, TOdcDrawTextStyles styles) {
  if (styles.Has(dtCalculate)) {
    return rects.Block.Inflated(2, 2);
  }
  if (styles.Has(dtRectGlyphText)) {
    return rects.Block.Inflated(1, 1);
  }
  if (styles.Has(dtRectGlyph) && hasGlyph) {
    return rects.Glyph;
  }
  return styles.Has(dtRectText) ? rects.Text.Inflated(1, 1) : bounds.Inflated(-1, -1);
}

TOdcTextGlyphRects LayOut(TCanvas& canvas, const TRect& bounds, const TOdcCaptionSource& caption,
                          const TOdcGlyphSource& glyph, const TOdcGlyphTextLayout& layout, TOdcDrawTextStyles styles) {
  const bool hasGlyph = (glyph.Canvas != nullptr || styles.Has(dtGhostGlyph)) && !glyph.Bounds.IsEmpty();
  const bool hasText = !caption.Text.empty();
  const int spacing = hasGlyph == hasText ? layout.GetSpacing() : 0;
  TSize glyphSize = hasGlyph ? glyph.Bounds.Size() : TSize();
  TSize textSize = MeasureCaption(canvas, caption, std::abs(std::abs(bounds.Width()) - spacing - glyphSize.cx));
  const TArrow arrow(layout);
  arrow.Widen(textSize, glyphSize);

  TOdcTextGlyphRects rects = Arrange(layout.GetAlignText2Glyph(), textSize, glyphSize, spacing);
  TPoint offset(layout.GetOffsetX(), layout.GetOffsetY());
  if (!styles.Has(dtAutoSize)) {
    offset = offset + OdcAlignRect(layout.GetAlignment(), rects.Block, bounds).TopLeft();
    // The measured text has two spare pixels each way; this puts one on either side.
    rects.Text.Offset(1, 1);
  }
  rects.Text = rects.Text.Moved(offset);
  rects.Glyph = rects.Glyph.Moved(offset);
  arrow.MakeRoomOnLeft(rects);
  if (styles.Has(dtRectClip)) {
    rects.Text.right = std::min(rects.Text.right, bounds.right);
    rects.Text.bottom = std::min(rects.Text.bottom, bounds.bottom);
  }
  ::UnionRect(&rects.Block, &rects.Text, &rects.Glyph);
  rects.Focus = FocusRect(rects, bounds, hasGlyph, styles);
  return rects;
}

void DrawCaption(TCanvas& canvas, const TRect& place, const TOdcCaptionSource& caption, TOdcAlignment alignment,
                 TOdcDrawTextStyles styles) {
  UINT format = caption.Format | DT_EXPANDTABS | (caption.ShowAccelChar ? 0 : DT_NOPREFIX);
  if (caption.WordWrap) {
    format |= DT_WORDBREAK | OdcAlignmentFormat(alignment);
  }
  canvas.GetBrush().SetStyle(bsClear);
  OdcDrawTextExt(canvas, caption.Text, caption.Font3D, place, format, styles);
}

void DrawGlyph(TCanvas& canvas, const TRect& place, const TOdcGlyphSource& glyph) {
  if (glyph.Canvas == nullptr) {
    return;
  }
  if (glyph.Transparent && glyph.Mask != nullptr) {
    OdcBmpDrawMasked(canvas, place, *glyph.Canvas, glyph.Bounds, 0, *glyph.Mask);
  } else {
    const TOdcDrawMode mode = glyph.Transparent ? kDrawTransparent : 0;
    OdcBmpDrawExt(canvas, place, *glyph.Canvas, glyph.Bounds, mode, glyph.TransparentColor);
  }
}

}  // namespace

TOdcTextGlyphRects OdcDrawTextAndGlyphExt(TCanvas& canvas, const TRect& bounds, const TOdcCaptionSource& caption,
                                          const TOdcGlyphSource& glyph, const TOdcGlyphTextLayout& layout,
                                          TOdcDrawTextStyles styles) {
  const TOdcTextGlyphRects rects = LayOut(canvas, bounds, caption, glyph, layout, styles);
  if (!styles.Has(dtCalculate)) {
    DrawCaption(canvas, rects.Text, caption, layout.GetAlignment(), styles);
    DrawGlyph(canvas, rects.Glyph, glyph);
    TArrow(layout).Draw(canvas, rects, caption.WordWrap, styles.Has(dtEnabled));
  }
  return rects;
}

void OdcDrawTextAndGlyph(TCanvas& canvas, const TRect& bounds, const TOdcCaptionSource& caption, const TBitmap* glyph,
                         const TBitmap* mask, bool transparent, const TOdcGlyphTextLayout& layout,
                         TOdcDrawTextStyles styles) {
  TOdcGlyphSource source;
  if (glyph != nullptr && !glyph->GetEmpty()) {
    source = {.Canvas = &glyph->GetCanvas(),
              .Bounds = glyph->GetBounds(),
              .Transparent = transparent,
              .Mask = mask != nullptr ? &mask->GetCanvas() : nullptr,
              .TransparentColor = glyph->GetTransparentColor()};
  }
  OdcDrawTextAndGlyphExt(canvas, bounds, caption, source, layout, styles);
}

}  // namespace tamsenvue
