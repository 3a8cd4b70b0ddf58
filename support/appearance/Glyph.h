#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/graphics/Bitmap.h"
#include "support/appearance/Caption3D.h"
#include "support/appearance/Layouts.h"

namespace tamsenvue {

class TOdcGlyphCache;
class TOdcGlyphList;

// gsExplorer shows the button's picture in greys while it is up.
DECLARE_ENUM(TOdcGlyphStyle, gsStandard, gsExplorer);

// A button's picture, or a strip with one for each of its first states. The image for a state is made when it is first
// needed, from the first picture if the strip has none, and is kept in the glyph cache.
class TOdcGlyph : public TObject {
  DECLARE_CLASS(TOdcGlyph, TObject);

 public:
  TOdcGlyph();
  ~TOdcGlyph() override;

  TBitmap& GetGlyph() { return FGlyph; }
  const TBitmap& GetGlyph() const { return FGlyph; }
  // Recognises a strip of up to five square pictures. Null empties the glyph.
  void SetGlyph(const TBitmap* value);
  // These two notify nobody. A number below 1 is ignored.
  int GetNumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int value);
  TOdcGlyphStyle GetStyle() const { return FStyle; }
  void SetStyle(TOdcGlyphStyle value);
  TColor GetTransparentColor() const { return FGlyph.GetTransparentColor(); }

  // Drops the images that were made.
  void Init();
  // The index of the state's image in the glyph list; -1 when there is none.
  int GetButtonGlyph(TOdcButtonState state);
  // Leaves the bitmap alone when there is no image.
  void GetStateBitmap(TOdcButtonState state, TBitmap& bitmap);
  void DrawButtonGlyphAndText(TCanvas& canvas, std::wstring_view caption, TOdc3DCaption* font3D, const TRect& bounds,
                              TOdcButtonState state, const TOdcGlyphTextLayout& layout, TOdcDrawTextStyles styles,
                              bool wordWrap, UINT textFormat);

  // Fired when the bitmap changes.
  TNotifyEvent OnChange;

 private:
  static constexpr int kNoImage = -1;

  void GetGlyphChange(TObject* sender);
  TOdcButtonState ShownState(TOdcButtonState state) const;
  int AddImage(TOdcButtonState state, TSize size);

  std::shared_ptr<TOdcGlyphCache> FCache;
  TOdcGlyphList* FGlyphList = nullptr;
  std::array<int, kEnumCount<TOdcButtonState>> FIndexes;
  TBitmap FGlyph;
  int FNumGlyphs = 1;
  TOdcGlyphStyle FStyle = gsStandard;
};

}  // namespace tamsenvue
