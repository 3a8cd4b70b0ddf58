#include "controls/labels/Label.h"

#include "controls/base/Common.h"
#include "controls/panels/Panel.h"
#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"
#include "support/drawing/BitmapDrawing.h"

namespace tamsenvue {
namespace {

constexpr int kFillFontSize = 28;

}  // namespace

// --- TOdcCustomLabel -------------------------------------------------------------------------------------------------

TOdcCustomLabel::TOdcCustomLabel(TComponent* owner) : inherited(owner) {
  FBevel.OnChange = ChangeHandler();
  FFontFX.OnChange = {this, &TOdcCustomLabel::FontChange};
}

void TOdcCustomLabel::Publish(TPropertyTable<TOdcCustomLabel>& table) {
  table.Add("Bevel", &TOdcCustomLabel::GetBevel);
  table.Add("FontFX", &TOdcCustomLabel::GetFontFX);
}

bool TOdcCustomLabel::GetEmpty() {
  return inherited::GetEmpty() && FBevel.GetBevelExtend() == 0;
}

void TOdcCustomLabel::FontChange(TObject* sender) {
  if (!IsLoading()) {
    OdcReconcileRotation(GetFont(), FFontFX, sender);
  }
  inherited::FontChange(sender);
}

int TOdcCustomLabel::GetStatusBarGap() const {
  const auto* statusBar = dynamic_cast<const TOdcCustomStatusBar*>(GetParent());
  return statusBar != nullptr ? statusBar->GetControlGap() : 0;
}

void TOdcCustomLabel::CorrectBounds() {
  if (SizesItself()) {
    const TSize size = MeasureCaption(FFontFX, FBevel.GetBevelExtend());
    SetBounds(GetLeft(), GetTop(), size.cx, size.cy + GetStatusBarGap());
  }
}

void TOdcCustomLabel::PaintContent() {
  TRect bounds = GetClientRect();
  bounds.left += GetStatusBarGap();
  if (FBevel.GetBevelExtend() != 0) {
    bounds = FBevel.PaintBevel(GetCanvas(), bounds, GetTransparent() || FBevel.GetBorderColor() == GetColor());
  }
  const TClipGuard clip(GetCanvas().GetHandle(), bounds);
  PaintCaption(bounds);
}

void TOdcCustomLabel::PaintCaption(const TRect& bounds) {
  DrawCaption(GetCanvas(), bounds);
}

void TOdcCustomLabel::DrawCaption(TCanvas& canvas, const TRect& bounds) {
  const TTextLayout layout =
      GetAutoSize() ? TTextLayout{bounds, GetTextFlags()} : PlaceCaption(bounds, FFontFX, FFontFX.GetAngle() != 0);
  DrawCaptionText(canvas, layout, FFontFX);
}

// --- TOdcCustomLabelFill ---------------------------------------------------------------------------------------------

TOdcCustomLabelFill::TOdcCustomLabelFill(TComponent* owner) : inherited(owner) {
  FFillObject.OnChange = ChangeHandler();
  // The label keeps its first size until it has a caption to fit.
  const TRect bounds = GetBoundsRect();
  GetFont().SetName(kRotatableFontName);
  GetFont().SetSize(kFillFontSize);
  SetBoundsRect(bounds);
}

void TOdcCustomLabelFill::Publish(TPropertyTable<TOdcCustomLabelFill>& table) {
  using T = TOdcCustomLabelFill;
  table.Add("BrushBackColor", &T::GetBrushBackColor, &T::SetBrushBackColor).Default(clBtnFace);
  table.Add("FillObject", &T::GetFillObject);
  table.Expose({"ImageList", "ImageIndex", "ListIndex"});
  table.Expose("ParentFont").Default(false);
}

void TOdcCustomLabelFill::SetBrushBackColor(TColor value) {
  if (Store(FBrushBackColor, value)) {
    GetChange(nullptr);
  }
}

void TOdcCustomLabelFill::GetIMLChange(TObject* sender) {
  OdcShowListImage(*this, FFillObject);
  inherited::GetIMLChange(sender);
}

void TOdcCustomLabelFill::PaintCaption(const TRect& bounds) {
  if (FFillObject.GetEmpty() || !GetEnabled() || bounds.IsEmpty()) {
    inherited::PaintCaption(bounds);
    return;
  }
  TBitmap mask(bounds.Width(), bounds.Height(), pf24bit);
  OdcFillSolid(mask.GetCanvas(), mask.GetBounds(), FBrushBackColor);
  DrawCaption(mask.GetCanvas(), mask.GetBounds());
  mask.Mask(FBrushBackColor);

  TBitmap fill(bounds.Width(), bounds.Height(), pf24bit);
  const TColor color = FFillObject.GetStyle() == sfBrush ? FBrushBackColor : GetFont().GetColor();
  FFillObject.FillCanvas(fill.GetCanvas(), fill.GetBounds(), color);
  // A masked image is black where its mask is white.
  TCanvas& canvas = fill.GetCanvas();
  ::SetTextColor(canvas.GetHandle(), ColorToRGB(clWhite));
  ::SetBkColor(canvas.GetHandle(), ColorToRGB(clBlack));
  ::BitBlt(canvas.GetHandle(), 0, 0, bounds.Width(), bounds.Height(), mask.GetCanvas().GetHandle(), 0, 0, SRCAND);
  OdcBmpDrawExt(GetCanvas(), bounds, canvas, fill.GetBounds(), kDrawMasked, FBrushBackColor, nullptr, &mask);
}

}  // namespace tamsenvue
