#include <gtest/gtest.h>

#include "support/appearance/Bevel.h"
#include "support/appearance/BitmapEffectObject.h"
#include "support/appearance/Glyph.h"
#include "support/drawing/BitmapConversion.h"
#include "support/drawing/BitmapDrawing.h"
#include "support/drawing/ButtonFaces.h"
#include "support/drawing/PixelEffects.h"
#include "support/drawing/Text3D.h"
#include "tests/support/drawing/Picture.h"

namespace tamsenvue {
namespace {

template <class E, class Visit>
void ForEach(Visit visit) {
  for (int ordinal = 0; ordinal < kEnumCount<E>; ++ordinal) {
    visit(static_cast<E>(ordinal));
  }
}

void UseAppearanceObjects(TBitmap& target, const TBitmap& image) {
  TCanvas& canvas = target.GetCanvas();
  TOdcBitmapEffectObject effects;
  TOdcFillObject& fill = effects.GetAlphaBlend().GetFillObject();
  fill.SetBitmap(image);
  fill.GetGradient().SetPaletteRealize(true);
  ForEach<TOdcFillStyle>([&](TOdcFillStyle style) {
    fill.SetStyle(style);
    fill.ClipFill(canvas, target.GetBounds(), clRed, 0);
    effects.Draw(target);
  });
  TOdcBevel bevel;
  bevel.SetStyleOuter(bvRaised);
  ForEach<TOdcBevelMode>([&](TOdcBevelMode mode) {
    bevel.SetMode(mode);
    bevel.PaintBevel(canvas, target.GetBounds(), false);
  });
  TOdcFxCaption caption;
  caption.SetAngle(30);
  TOdcGlyph glyph;
  glyph.SetGlyph(&image);
  glyph.SetStyle(gsExplorer);
  ForEach<TOdcThreeDStyle>([&](TOdcThreeDStyle style) {
    caption.SetStyle(style);
    const auto state = static_cast<TOdcButtonState>(Ord(style) % kEnumCount<TOdcButtonState>);
    glyph.DrawButtonGlyphAndText(canvas, L"x", &caption, target.GetBounds(), state, TOdcButtonLayout(), {dtClip}, false,
                                 0);
  });
}

void UseRoutines(TBitmap& target, TBitmap& image) {
  TCanvas& canvas = target.GetCanvas();
  ForEach<TOdcGradientStyle>([&](TOdcGradientStyle style) {
    OdcGradientPaint(canvas, target.GetBounds(), clRed, clBlue, 4, style, kDrawClip | kDrawPalette);
  });
  ForEach<TOdcUserButtonStyle>([&](TOdcUserButtonStyle style) {
    for (const TOdcFaceFlags flags : {kFaceFocused, kFaceThemed}) {
      TRect bounds = target.GetBounds();
      OdcDrawBtnFaceExt(nullptr, canvas, false, bounds, style, bsOptionSet, flags, clRed);
    }
  });
  for (const TOdcDrawMode mode : {kDrawTransparent, kDrawBrushCopy}) {
    OdcBmpClipDraw(canvas, target.GetBounds(), image, mode | kDrawTile | kDrawClip | kDrawPalette, 0, clRed);
  }
  OdcBmpDrawTransparent(canvas, 0, 0, image, clRed);
  OdcFillPattern(canvas.GetHandle(), target.GetBounds(), image);
  OdcFillTexture(canvas.GetHandle(), target.GetBounds(), image, {});
  OdcBmpCreateRgn(image, clWhite);
  OdcBitmap2Icon(image, image.GetWidth(), image.GetHeight());
  OdcGetFontHeight(canvas.GetFont());
}

TEST(Painters, LeaveNoGdiObjectsBehind) {
  const auto useAll = [] {
    TBitmap image;
    OdcGetGlyphKind(image, gkColor);
    image.SetPixelFormat(pf8bit);
    const auto target = BlankPicture(24, 24);
    UseAppearanceObjects(*target, image);
    UseRoutines(*target, image);
  };
  useAll();
  const int before = CountGdiObjects();
  for (int round = 0; round < 3; ++round) {
    useAll();
  }
  EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
}  // namespace tamsenvue
