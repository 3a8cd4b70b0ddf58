// Where the image, the caption and the sort glyph lie on a header button.
#pragma once

#include <optional>

#include "tree/ColumnTypes.h"

namespace tamsenvue {

// The widest margin or spacing that a button is laid out with. A device context takes coordinates only within 2^27
// of its origin, so nothing that a wider gap places could ever be drawn.
constexpr int kMaxHeaderGap = (1 << 27) - 1;

// What a button shows, and how. An absent part has no size. Gaps beyond kMaxHeaderGap are taken as that.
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

// In the coordinates of the button's inside, and within the range of int whatever the content. The values of absent
// parts mean nothing.
struct THeaderButtonLayout {
  TRect TextBounds;
  TPoint GlyphPos;
  TPoint SortGlyphPos;
};

THeaderButtonLayout LayOutHeaderButton(const THeaderButtonContent& content, const TRect& client);

}  // namespace tamsenvue
