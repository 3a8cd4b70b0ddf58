#include "support/appearance/Glyph.h"

#include <utility>

#include "support/appearance/GlyphCache.h"
#include "support/drawing/BitmapConversion.h"
#include "support/drawing/TextAndGlyph.h"

namespace tamsenvue {

TOdcGlyph::TOdcGlyph() : FCache(TOdcGlyphCache::Acquire()) {
  FIndexes.fill(kNoImage);
  FGlyph.OnChange = {this, &TOdcGlyph::GetGlyphChange};
}

TOdcGlyph::~TOdcGlyph() {
  Init();
}

void TOdcGlyph::Init() {
  for (int& index : FIndexes) {
    if (index != kNoImage) {
      FGlyphList->Delete(std::exchange(index, kNoImage));
    }
  }
  FCache->FreeList(std::exchange(FGlyphList, nullptr));
}

void TOdcGlyph::SetGlyph(const TBitmap* value) {
  constexpr int kLongestStrip = 5;
  Init();
  // The number comes first, so that OnChange sees the whole change.
  if (value != nullptr && !value->GetEmpty() && value->GetWidth() % value->GetHeight() == 0) {
    const int squares = value->GetWidth() / value->GetHeight();
    SetNumGlyphs(squares <= kLongestStrip ? squares : 1);
  }
  FGlyph.Assign(value);
}

void TOdcGlyph::SetNumGlyphs(int value) {
  if (value >= 1 && Store(FNumGlyphs, value)) {
    Init();
  }
}

void TOdcGlyph::SetStyle(TOdcGlyphStyle value) {
  if (Store(FStyle, value)) {
    Init();
  }
}

void TOdcGlyph::GetGlyphChange(TObject* /*sender*/) {
  Init();
  OnChange(this);
}

// The state whose image stands in for one that the strip has no picture for.
TOdcButtonState TOdcGlyph::ShownState(TOdcButtonState state) const {
  if (OdcIsDisabledState(state)) {
    return bsDisabledUp;
  }
  if (Ord(state) < FNumGlyphs) {
    return state;
  }
  if (FStyle == gsStandard) {
    return bsUp;
  }
  return state == bsDropDownOpen ? bsDown : bsMouseOver;
}

int TOdcGlyph::GetButtonGlyph(TOdcButtonState state) {
  const TOdcButtonState shown = ShownState(state);
  const TSize size(FGlyph.GetWidth() / FNumGlyphs, FGlyph.GetHeight());
  int& index = FIndexes[Ord(shown)];
  if (index == kNoImage && size.cx > 0 && size.cy > 0) {
    index = AddImage(shown, size);
  }
  return index;
}

int TOdcGlyph::AddImage(TOdcButtonState state, TSize size) {
  const bool inStrip = Ord(state) < FNumGlyphs;
  const TColor transparentColor = GetTransparentColor();
  TBitmap picture(size.cx, size.cy, pf24bit);
  const TPoint cell(inStrip ? Ord(state) * size.cx : 0, 0);
  picture.GetCanvas().CopyRect(picture.GetBounds(), FGlyph.GetCanvas(), {cell, size});
  picture.SetTransparentColor(transparentColor);

  if (state == bsUp && FStyle == gsExplorer) {
    OdcBmpCreateGrayscale(picture, picture);
  } else if (state == bsDisabledUp && !inStrip) {
    OdcBmpDrawDisabledState(picture, picture, 0, 0);
  }
  // Only a list that holds one of our images is sure to stay in the cache.
  TOdcGlyphList& list = FCache->GetList(size.cx, size.cy);
  const int index = list.AddMasked(picture, transparentColor);
  FGlyphList = &list;
  return index;
}

void TOdcGlyph::GetStateBitmap(TOdcButtonState state, TBitmap& bitmap) {
  if (const int index = GetButtonGlyph(state); index != kNoImage) {
    FGlyphList->GetBitmap(index, bitmap);
  }
}

void TOdcGlyph::DrawButtonGlyphAndText(TCanvas& canvas, std::wstring_view caption, TOdc3DCaption* font3D,
                                       const TRect& bounds, TOdcButtonState state, const TOdcGlyphTextLayout& layout,
                                       TOdcDrawTextStyles styles, bool wordWrap, UINT textFormat) {
  TOdcGlyphSource image;
  if (const int index = GetButtonGlyph(state); index != kNoImage) {
    image = {.Canvas = &FGlyphList->GetImageBitmap().GetCanvas(),
             .Bounds = FGlyphList->GetImageRect(index),
             .Transparent = true,
             .Mask = &FGlyphList->GetImageMaskBitmap().GetCanvas()};
  }
  OdcDrawTextAndGlyphExt(canvas, bounds,
                         {.Text = caption, .Font3D = font3D, .WordWrap = wordWrap, .Format = textFormat}, image, layout,
                         styles);
}

}  // namespace tamsenvue
