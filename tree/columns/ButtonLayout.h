// Where the image, the caption and the sort glyph lie on a header button.
#pragma once

#include <optional>

#include "tree/columns/ColumnTypes.h"

namespace tamsenvue {

// What a button shows, and how. An absent part has no size.
struct THeaderButtonContent {
  std::optional<TSize> Text;
  std::optional<TSize> Glyph;
  std::optional<TSize> SortGlyph;
  TAlignment Alignment = taLeftJustify;
  TTreeHeaderColumnLayout Layout = blGlyphLeft;
  bool RightToLeft = false;
  int Margin = 0;
  int Spacing = 0;
};

// Relative to the button's inside. The values of absent parts mean nothing.
struct THeaderButtonLayout {
  TRect TextBounds;
  TPoint GlyphPos;
  TPoint SortGlyphPos;
};

THeaderButtonLayout LayOutHeaderButton(const THeaderButtonContent& content, TSize client);

}  // namespace tamsenvue
