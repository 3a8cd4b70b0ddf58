#include "controls/edit/EditLine.h"

#include "framework/graphics/Guards.h"
#include "support/drawing/Text3D.h"

namespace tamsenvue {
namespace {

using enum TOdcThreeDStyle;

// What a scroll shows beyond the caret.
constexpr int kScrollMargin = 2;

// For each character, the width of the text up to its end.
std::vector<int> MeasureCharacters(const WideString& text, const TEditLook& look) {
  const TWindowDC screen;
  const TDCStateGuard state(screen.get());
  ::SelectObject(screen.get(), look.Font.GetHandle());
  ::SetTextCharacterExtra(screen.get(), look.Effects.GetTracing());
  std::vector<int> ends(text.size());
  TSize extent;
  ::GetTextExtentExPointW(screen.get(), text.data(), CountOf(text), 0, nullptr, ends.data(), &extent);
  return ends;
}

}  // namespace

TEditLine::TEditLine(std::string_view text, const TEditLook& look) : FText(text), FLook(look), FEdges{0} {
  std::size_t offset = 0;
  for (const int end : MeasureCharacters(ToWide(text), look)) {
    if (offset < text.size()) {
      offset += CharLength(text, offset);
      FEdges.resize(offset, FEdges.back());
      FEdges.push_back(end);
    }
  }
  FEdges.resize(text.size() + 1, FEdges.back());
}

int TEditLine::GetOrigin() const {
  const int spare = FLook.TextRect.Width() - GetWidth();
  switch (FLook.Alignment) {
    case taRightJustify:
      return FLook.TextRect.left + spare;
    case taCenter:
      return FLook.TextRect.left + spare / 2;
    default:
      return FLook.TextRect.left;
  }
}

int TEditLine::EdgeOf(int position) const {
  return FEdges[std::clamp(position, 1, CountOf(FEdges)) - 1];
}

int TEditLine::PositionAt(int x, int scrollOffset) const {
  const int wanted = x + scrollOffset - GetOrigin();
  std::size_t offset = 0;
  while (offset < FText.size()) {
    const std::size_t next = offset + CharLength(FText, offset);
    if (wanted <= FEdges[next] - (FEdges[next] - FEdges[offset]) / 2) {
      break;
    }
    offset = next;
  }
  return static_cast<int>(offset) + 1;
}

int TEditLine::GetCaretShift() const {
  const TOdc3DCaption& effects = FLook.Effects;
  switch (effects.GetStyle()) {
    case tdSunken:
    case tdSunkenShadow:
      return FText.empty() ? 0 : effects.GetShadowDepth();
    case tdRaised:
    case tdRaisedShadow:
      return FText.empty() ? 0 : effects.GetLightDepth();
    case tdExtrude:
    case tdExtrudeEnh: {
      const bool startsLeft = effects.GetOrientation() == TOdcThreeDOrientation::toBottomLeft ||
                              effects.GetOrientation() == TOdcThreeDOrientation::toTopLeft;
      return startsLeft ? effects.GetShadowDepth() : 0;
    }
    default:
      return 0;
  }
}

int TEditLine::CaretX(int position, int scrollOffset) const {
  return GetOrigin() + EdgeOf(position) + GetCaretShift() - scrollOffset;
}

int TEditLine::ScrollOffsetFor(int caret, int scrollOffset) const {
  const TRect& bounds = FLook.TextRect;
  if (GetWidth() + GetCaretShift() <= bounds.Width()) {
    return 0;
  }
  const int x = CaretX(caret, scrollOffset) - 1;
  if (x > bounds.right) {
    return scrollOffset + x - bounds.right + bounds.left + kScrollMargin;
  }
  if (x < bounds.left) {
    // A long text that is not aligned left starts outside the rectangle, and needs a negative offset to show its start.
    return std::max(scrollOffset - std::abs(x) - bounds.left - kScrollMargin, GetOrigin() - bounds.left);
  }
  return scrollOffset;
}

TPoint TEditLine::GetHighlightShift() const {
  const int light = FLook.Effects.GetLightDepth();
  const int shadow = FLook.Effects.GetShadowDepth();
  switch (FLook.Effects.GetStyle()) {
    case tdSunken:
      return {0, light};
    case tdRaised:
      return {light, 0};
    case tdSunkenShadow:
      return {shadow, light};
    case tdRaisedShadow:
    case tdExtrudeEnh:
      return {light, shadow};
    case tdExtrude:
      return {shadow, 0};
    default:
      return {};
  }
}

void TEditLine::Paint(TCanvas& canvas, int scrollOffset, bool enabled, const TEditHighlight& highlight) const {
  const TRect& bounds = FLook.TextRect;
  const int left = GetOrigin() - scrollOffset;
  const TClipGuard clip(canvas.GetHandle(), bounds);
  canvas.GetFont().Assign(&FLook.Font);
  OdcDrawTextExt(canvas, ToWide(FText), &FLook.Effects, {left, bounds.top, bounds.right, bounds.bottom},
                 DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP,
                 {enabled ? TOdcDrawTextStyle::dtEnabled : TOdcDrawTextStyle::dtDisabled});
  if (highlight.Range.Length > 0) {
    PaintHighlight(canvas, left, highlight);
  }
}

void TEditLine::PaintHighlight(TCanvas& canvas, int left, const TEditHighlight& highlight) const {
  const TPoint shift = GetHighlightShift();
  const int top = FLook.TextRect.top;
  TRect bounds(left + EdgeOf(highlight.Range.Start) + shift.x, top + shift.y,
               left + EdgeOf(highlight.Range.End()) + shift.x, top + highlight.RowHeight + shift.x + shift.y);
  canvas.GetBrush().SetColor(highlight.Back);
  canvas.GetFont().SetColor(highlight.Text);
  canvas.FillRect(bounds);

  const int previousSpacing = ::SetTextCharacterExtra(canvas.GetHandle(), FLook.Effects.GetTracing());
  canvas.DrawText(ToWide(FText.substr(highlight.Range.Start - 1, highlight.Range.Length)), bounds,
                  DT_SINGLELINE | DT_NOPREFIX);
  ::SetTextCharacterExtra(canvas.GetHandle(), previousSpacing);
}

}  // namespace tamsenvue
