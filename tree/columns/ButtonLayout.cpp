#include "tree/columns/ButtonLayout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tamsenvue {
namespace {

// Wide enough that no sum of a few gaps and sizes overflows, whatever they are.
using TCoord = std::int64_t;

int Saturated(TCoord value) {
  return static_cast<int>(std::clamp<TCoord>(value, INT_MIN, INT_MAX));
}

TCoord LimitGap(int gap) {
  return std::clamp(gap, -kMaxHeaderGap, kMaxHeaderGap);
}

// A part that is being placed. An absent one has no extent, and its position is never used.
struct TPart {
  explicit TPart(std::optional<TSize> size)
      : Present(size.has_value()), Width(size ? size->cx : 0), Height(size ? size->cy : 0) {}

  TCoord Right() const { return X + Width; }

  bool Present;
  TCoord Width;
  TCoord Height;
  TCoord X = 0;
  TCoord Y = 0;
};

class TButtonArranger {
 public:
  TButtonArranger(const THeaderButtonContent& content, const TRect& client)
      : FContent(content),
        FLeft(client.left),
        FTop(client.top),
        FWidth(TCoord{client.right} - client.left),
        FHeight(TCoord{client.bottom} - client.top),
        FText(content.Text),
        FGlyph(content.Glyph),
        FSort(content.SortGlyph),
        FMargin(LimitGap(content.Margin)),
        FSpacing(LimitGap(content.Spacing)),
        FTextSpacing(content.Text ? FSpacing : 0) {}

  THeaderButtonLayout Arrange() {
    PlaceVertically();
    PlaceHorizontally();
    const TCoord textLimit = KeepWithinMargins();
    return {TRect(AtX(FText.X), AtY(FText.Y), AtX(std::min(FText.Right(), textLimit)), AtY(FText.Y + FText.Height)),
            TPoint(AtX(FGlyph.X), AtY(FGlyph.Y)), TPoint(AtX(FSort.X), AtY(FSort.Y))};
  }

 private:
  bool IsStacked() const { return FContent.Layout == blGlyphTop || FContent.Layout == blGlyphBottom; }
  bool HasGlyphAt(TTreeHeaderColumnLayout side) const { return FGlyph.Present && FContent.Layout == side; }
  TCoord Centered(const TPart& part) const { return (FWidth - part.Width) / 2; }
  int AtX(TCoord x) const { return Saturated(FLeft + x); }
  int AtY(TCoord y) const { return Saturated(FTop + y); }

  void PlaceVertically() {
    for (TPart* part : {&FText, &FGlyph, &FSort}) {
      part->Y = (FHeight - part->Height) / 2;
    }
    if (FGlyph.Present && IsStacked()) {
      TPart& upper = FContent.Layout == blGlyphTop ? FGlyph : FText;
      TPart& lower = FContent.Layout == blGlyphTop ? FText : FGlyph;
      upper.Y = (FHeight - upper.Height - lower.Height - FTextSpacing) / 2;
      lower.Y = upper.Y + upper.Height + FTextSpacing;
    }
  }

  void PlaceHorizontally() {
    if (!FText.Present && !FGlyph.Present) {
      FSort.X = Centered(FSort);
      return;
    }
    TAlignment alignment = FContent.Alignment;
    if (FContent.RightToLeft) {
      ChangeBiDiModeAlignment(alignment);
    }
    switch (alignment) {
      case taLeftJustify:
        return PlaceFromLeft();
      case taRightJustify:
        return PlaceFromRight();
      case taCenter:
        return PlaceCentered();
    }
  }

  void PlaceFromLeft() {
    TCoord next = FMargin;
    const auto append = [&next](TPart& part, TCoord gap) {
      part.X = next;
      next = part.Right() + gap;
    };
    if (FSort.Present && FContent.RightToLeft) {
      append(FSort, FSpacing);
    }
    if (HasGlyphAt(blGlyphLeft)) {
      append(FGlyph, FSpacing);
    }
    append(FText, FTextSpacing);
    if (HasGlyphAt(blGlyphRight)) {
      append(FGlyph, FSpacing);
    } else if (FGlyph.Present && IsStacked()) {
      FGlyph.X = std::max(FText.X, Centered(FGlyph));
      next = std::max(next, FGlyph.Right() + FSpacing);
    }
    if (!FContent.RightToLeft) {
      FSort.X = next;
    }
  }

  void PlaceFromRight() {
    TCoord next = FWidth - FMargin;
    const auto prepend = [&next](TPart& part, TCoord gap) {
      part.X = next - part.Width;
      next = part.X - gap;
    };
    if (FSort.Present && !FContent.RightToLeft) {
      prepend(FSort, FSpacing);
    }
    if (HasGlyphAt(blGlyphRight)) {
      prepend(FGlyph, FSpacing);
    }
    prepend(FText, FTextSpacing);
    if (HasGlyphAt(blGlyphLeft)) {
      prepend(FGlyph, FSpacing);
    } else if (FGlyph.Present && IsStacked()) {
      FGlyph.X = std::min(Centered(FGlyph), FText.Right() - FGlyph.Width - FSpacing);
      next = std::min(next, FGlyph.X - FSpacing);
    }
    if (FContent.RightToLeft) {
      FSort.X = next - FSort.Width;
    }
  }

  void PlaceCentered() {
    if (IsStacked()) {
      FGlyph.X = Centered(FGlyph);
      FText.X = Centered(FText) - FSort.Width / 2;
    } else {
      TPart& first = HasGlyphAt(blGlyphLeft) ? FGlyph : FText;
      TPart& second = HasGlyphAt(blGlyphLeft) ? FText : FGlyph;
      first.X = (FWidth - FGlyph.Width - FTextSpacing - FText.Width) / 2;
      second.X = first.Right() + FTextSpacing;
    }
    const TCoord left = FGlyph.Present ? std::min(FGlyph.X, FText.X) : FText.X;
    const TCoord right = FGlyph.Present ? std::max(FGlyph.Right(), FText.Right()) : FText.Right();
    FSort.X = FContent.RightToLeft ? left - FSpacing - FSort.Width : right + FSpacing;
  }

  // When space is short, the sort glyph is served first and the caption last. Returns the caption's right limit.
  TCoord KeepWithinMargins() {
    TCoord left = FMargin;
    TCoord right = FWidth - FMargin;
    if (FSort.Present) {
      if (!FContent.RightToLeft) {
        FSort.X = std::min(FSort.X, right - FSort.Width);
        right = FSort.X - FSpacing;
      }
      FSort.X = std::max(FSort.X, left);
      if (FContent.RightToLeft) {
        left = FSort.Right() + FSpacing;
      }
    }
    if (FGlyph.Present) {
      FGlyph.X = std::min(FGlyph.X, right - FGlyph.Width);
      if (FContent.Layout == blGlyphRight) {
        right = FGlyph.X - FSpacing;
      }
      FGlyph.X = std::max(FGlyph.X, left);
      if (FContent.Layout == blGlyphLeft) {
        left = FGlyph.Right() + FSpacing;
      }
    }
    FText.X = std::max(FText.X, left);
    return right;
  }

  const THeaderButtonContent& FContent;
  TCoord FLeft;
  TCoord FTop;
  TCoord FWidth;
  TCoord FHeight;
  TPart FText;
  TPart FGlyph;
  TPart FSort;
  TCoord FMargin;
  TCoord FSpacing;
  TCoord FTextSpacing;
};

}  // namespace

THeaderButtonLayout LayOutHeaderButton(const THeaderButtonContent& content, const TRect& client) {
  return TButtonArranger(content, client).Arrange();
}

}  // namespace tamsenvue
