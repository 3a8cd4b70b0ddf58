#include "controls/base/Common.h"

#include "controls/base/ImageClient.h"
#include "framework/graphics/Bitmap.h"
#include "framework/graphics/Guards.h"
#include "support/appearance/BitmapEffectObject.h"
#include "support/appearance/Caption3D.h"
#include "support/appearance/FillObject.h"
#include "support/drawing/Text3D.h"
#include "support/lists/CustomImageList.h"

namespace tamsenvue {

bool OdcIsInFlux(const TComponent& component) {
  return component.GetComponentState().HasAny({csLoading, csReading, csDestroying});
}

void OdcSetOpaque(TControl& control, bool opaque) {
  TControlStyle style = control.GetControlStyle();
  style.Set(csOpaque, opaque);
  control.SetControlStyle(style);
}

TOdcBoundsChangeStates OdcCompareBounds(const TRect& before, const TRect& after) {
  TOdcBoundsChangeStates state;
  state.Set(bcPos, before.TopLeft() != after.TopLeft());
  state.Set(bcSize, before.Size() != after.Size());
  return state;
}

void OdcFillSolid(TCanvas& canvas, const TRect& bounds, TColor color) {
  canvas.GetBrush().SetStyle(bsSolid);
  canvas.GetBrush().SetColor(color);
  canvas.FillRect(bounds);
}

void OdcDrawDashedFrame(TCanvas& canvas, const TRect& bounds) {
  const TPenGuard penGuard(canvas);
  const TBrushGuard brushGuard(canvas);
  TPen& pen = canvas.GetPen();
  pen.SetColor(clBlack);
  pen.SetWidth(1);
  pen.SetStyle(psDash);
  pen.SetMode(pmCopy);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.Rectangle(bounds);
}

void OdcDrawFocus(TCanvas& canvas, const TRect& bounds, TColor color) {
  const TPenGuard pen(canvas);
  const TBrushGuard brush(canvas);
  if (color == clDefault) {
    canvas.GetBrush().SetStyle(bsSolid);
    canvas.DrawFocusRect(bounds);
    return;
  }
  canvas.GetPen().SetStyle(psDot);
  canvas.GetPen().SetWidth(1);
  canvas.GetPen().SetColor(color);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.Rectangle(bounds);
}

void OdcCopyBackground(TCanvas& canvas, const TRect& dest, const TBitmap& background, TPoint source) {
  if (!background.GetEmpty()) {
    canvas.CopyRect(dest, background.GetCanvas(), {source, dest.Size()});
  }
}

void OdcReconcileRotation(TFont& font, TOdcFxCaption& effects, const TObject* changed) {
  if (effects.GetAngle() == 0 || OdcIsTrueTypeFont(font)) {
    return;
  }
  if (changed == &font) {
    effects.SetAngle(0);
  } else {
    font.SetName(kRotatableFontName);
  }
}

void OdcShowListImage(const TOdcImageClient& images, TOdcFillObject& fill) {
  TBitmap image;
  images.GetListImage(image);
  fill.SetListBitmap(image);
}

void OdcForgetEffectImages(TOdcBitmapEffectObject& effect, const TComponent* removed) {
  if (effect.GetAlphaBlend().GetImageList() == removed) {
    effect.GetAlphaBlend().SetImageList(nullptr);
  }
}

}  // namespace tamsenvue
