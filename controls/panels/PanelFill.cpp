#include "controls/panels/PanelFill.h"

#include "controls/base/Common.h"
#include "framework/core/Scope.h"
#include "support/core/OdcTypes.h"
#include "support/drawing/Text3D.h"

namespace tamsenvue {

TOdcCustomPanelFill::TOdcCustomPanelFill(TComponent* owner) : inherited(owner) {
  SetControlStyle(GetControlStyle() + csSetCaption);
  FFontFX.OnChange = ChangeHandler();
  FFillObject.OnChange = ChangeHandler();
}

void TOdcCustomPanelFill::Publish(TPropertyTable<TOdcCustomPanelFill>& table) {
  using T = TOdcCustomPanelFill;
  table.Declare("Alignment", &T::GetAlignment, &T::SetAlignment).Default(agCenter);
  table.Declare("FillObject", &T::GetFillObject);
  table.Declare("FontFX", &T::GetFontFX);
  table.Declare("TransparentBorder", &T::GetTransparentBorder, &T::SetTransparentBorder).Default(false);
}

void TOdcPanelFill::Publish(TPropertyTable<TOdcPanelFill>& table) {
  ExposeWinControlProperties(table);
  table.Expose(
      {"NoHandleUpdate", "FDSupport",         "About",        "Alignment",   "FaceController", "BackFX", "BackFXPass",
       "Bevel",          "Caption",           "Color",        "FillObject",  "Font",           "FontFX", "ImageList",
       "ImageIndex",     "ListIndex",         "Locked",       "ParentColor", "ParentFont",     "Ctl3D",  "ParentCtl3D",
       "Transparent",    "TransparentBorder", "OnMouseEnter", "OnMouseExit"});
}

void TOdcCustomPanelFill::Loaded() {
  inherited::Loaded();
  if (GetBackFXPass()) {
    DoForwardBackFX();
  }
}

void TOdcCustomPanelFill::SetAlignment(TOdcAlignment value) {
  if (Store(FAlignment, value)) {
    GetChange(&GetFont());
  }
}

void TOdcCustomPanelFill::SetTransparentBorder(bool value) {
  if (Store(FTransparentBorder, value)) {
    Invalidate();
  }
}

TOdcFillObject* TOdcCustomPanelFill::GetFaceFillObject() {
  TOdcFillObject* fill = inherited::GetFaceFillObject();
  return fill != nullptr ? fill : &FFillObject;
}

TOdc3DCaption* TOdcCustomPanelFill::GetFaceFont3D() {
  TOdc3DCaption* effects = inherited::GetFaceFont3D();
  return effects != nullptr ? effects : &FFontFX;
}

HPALETTE TOdcCustomPanelFill::GetPalette() {
  return GetFaceFillObject()->GetPalette();
}

bool TOdcCustomPanelFill::GetEmpty() {
  return inherited::GetEmpty() && GetCaption().empty() && GetFaceFillObject()->GetEmpty();
}

void TOdcCustomPanelFill::GetIMLChange(TObject* /*sender*/) {
  OdcShowListImage(*this, FFillObject);
  GetChange(&FFillObject);
}

void TOdcCustomPanelFill::GetChange(TObject* sender) {
  if (IsUpdating() || OdcIsInFlux(*this)) {
    return;
  }
  if (sender == &FFontFX) {
    OdcReconcileRotation(GetFont(), FFontFX, sender);
    BackUpdate();
    return;
  }
  CreateBack(true);
  if (sender == &GetBevel()) {
    Perform(CM_ODCBEVELCHANGED);
    NotifyControls(CM_COLORCHANGED);
    return;
  }
  Invalidate();
  if (sender == &FFillObject || sender == &GetFaceBackFX()) {
    BackUpdate();
  }
}

void TOdcCustomPanelFill::CreateBack(bool force) {
  if (IsLoading() || IsDestroying()) {
    return;
  }
  TOdcFillObject& fill = *GetFaceFillObject();
  // A gradient depends on the size.
  if (TBitmap* back = PrepareBack(!fill.GetEmpty(), force || fill.GetStyle() == sfGradient)) {
    back->SetPixelFormat(pf24bit);
    fill.FillCanvas(back->GetCanvas(), back->GetBounds(), GetColor());
    GetFaceBackFX().Draw(*back);
  }
}

void TOdcCustomPanelFill::Resize() {
  inherited::Resize();
  if (FFillObject.GetStyle() == sfGradient) {
    NotifyControls(CM_COLORCHANGED);
  }
}

void TOdcCustomPanelFill::Paint() {
  if (IsLoading()) {
    return;
  }
  FillControl();
  if (GetEmpty()) {
    if (IsDesigning()) {
      DrawDashedFrame();
    }
    return;
  }
  TRect inner = GetClientRect();
  if (!GetFlat() || IsEntered() || HasControllerBevel()) {
    inner = GetFaceBevel()->PaintBevel(GetCanvas(), inner, FTransparentBorder);
  }
  DrawCaption(inner, FAlignment);
}

void TOdcCustomPanelFill::DrawCaption(TRect bounds, TOdcAlignment alignment) {
  TCanvas& canvas = GetCanvas();
  canvas.GetBrush().SetColor(GetColor());
  canvas.GetBrush().SetStyle(bsClear);
  canvas.GetFont().Assign(&GetFaceFont());

  const WideString caption = GetCaption();
  const UINT reading = DrawTextBiDiModeFlagsReadingOnly();
  TOdc3DCaption* effects = GetFaceFont3D();
  const auto* rotatable = dynamic_cast<TOdcFxCaption*>(effects);
  if (rotatable != nullptr && rotatable->GetAngle() > 0 && alignment != agTopLeft) {
    bounds = OdcAlignTextRect(alignment, caption, effects, bounds, GetFaceFont(), false, false, reading);
  }
  const UINT flags = OdcAlignmentFormat(alignment) | reading | DT_EXPANDTABS | DT_SINGLELINE | DT_NOPREFIX;
  OdcDrawTextExt(canvas, caption, effects, bounds, flags, {GetEnabled() ? dtEnabled : dtDisabled, dtClip}, nullptr);
}

void TOdcCustomPanelFill::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  if (message.Msg == CM_FONTCHANGED) {
    GetChange(&FFontFX);
  } else if (message.Msg == CM_ENABLEDCHANGED || message.Msg == CM_TEXTCHANGED) {
    // Neither is a part of the back bitmap.
    Invalidate();
  }
}

}  // namespace tamsenvue
