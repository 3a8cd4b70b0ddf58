#include "support/appearance/Layouts.h"

namespace tamsenvue {

// --- TOdcGlyphTextLayout ---------------------------------------------------------------------------------------------

void TOdcGlyphTextLayout::Publish(TPropertyTable<TOdcGlyphTextLayout>& table) {
  using T = TOdcGlyphTextLayout;
  table.Add("Alignment", &T::GetAlignment, &T::SetAlignment);
  table.Add("AlignText2Glyph", &T::GetAlignText2Glyph, &T::SetAlignText2Glyph).Default(taRight);
  table.Add("OffsetX", &T::GetOffsetX, &T::SetOffsetX).Default(0);
  table.Add("OffsetY", &T::GetOffsetY, &T::SetOffsetY).Default(0);
  table.Add("Spacing", &T::GetSpacing, &T::SetSpacing).Default(kDefaultSpacing);
}

void TOdcGlyphTextLayout::SetAlignment(TOdcAlignment value) {
  StoreAndChange(FAlignment, value);
}

void TOdcGlyphTextLayout::SetAlignText2Glyph(TOdcTextArrange value) {
  StoreAndChange(FAlignText2Glyph, value);
}

void TOdcGlyphTextLayout::SetOffsetX(int value) {
  StoreAndChange(FOffsetX, value);
}

void TOdcGlyphTextLayout::SetOffsetY(int value) {
  StoreAndChange(FOffsetY, value);
}

void TOdcGlyphTextLayout::SetSpacing(int value) {
  StoreAndChange(FSpacing, value);
}

void TOdcGlyphTextLayout::Assign(const TPersistent* source) {
  const auto* layout = dynamic_cast<const TOdcGlyphTextLayout*>(source);
  if (layout == nullptr) {
    inherited::Assign(source);
  } else if (layout != this) {
    CopyFrom(*layout);
    Change();
  }
}

void TOdcGlyphTextLayout::CopyFrom(const TOdcGlyphTextLayout& source) {
  FAlignment = source.FAlignment;
  FAlignText2Glyph = source.FAlignText2Glyph;
  FOffsetX = source.FOffsetX;
  FOffsetY = source.FOffsetY;
  FSpacing = source.FSpacing;
}

// --- TOdcButtonLayout ------------------------------------------------------------------------------------------------

void TOdcButtonLayout::Publish(TPropertyTable<TOdcButtonLayout>& table) {
  using T = TOdcButtonLayout;
  constexpr TArrow kDefaults;
  table.Redeclare("Alignment").Default(agCenter);
  table.Add("Arrow", &T::GetArrow, &T::SetArrow).Default(kDefaults.Visible);
  table.Add("ArrowColor", &T::GetArrowColor, &T::SetArrowColor).Default(kDefaults.Color);
  table.Add("ArrowIndent", &T::GetArrowIndent, &T::SetArrowIndent).Default(kDefaults.Indent);
  table.Add("ArrowPosition", &T::GetArrowPosition, &T::SetArrowPosition).Default(kDefaults.Position);
  table.Add("ArrowSize", &T::GetArrowSize, &T::SetArrowSize)
      .Default(kDefaults.Size)
      .Range(kOdcDDArrowSizeRange.Min, kOdcDDArrowSizeRange.Max);
}

void TOdcButtonLayout::SetArrow(bool value) {
  StoreAndChange(FArrow.Visible, value);
}

void TOdcButtonLayout::SetArrowColor(TColor value) {
  StoreAndChange(FArrow.Color, value);
}

void TOdcButtonLayout::SetArrowIndent(int value) {
  StoreAndChange(FArrow.Indent, value);
}

void TOdcButtonLayout::SetArrowPosition(TOdcArrowPosition value) {
  StoreAndChange(FArrow.Position, value);
}

void TOdcButtonLayout::SetArrowSize(int value) {
  StoreAndChange(FArrow.Size, kOdcDDArrowSizeRange.Clamp(value));
}

void TOdcButtonLayout::CopyFrom(const TOdcGlyphTextLayout& source) {
  inherited::CopyFrom(source);
  if (const auto* layout = dynamic_cast<const TOdcButtonLayout*>(&source)) {
    FArrow = layout->FArrow;
  }
}

}  // namespace tamsenvue
