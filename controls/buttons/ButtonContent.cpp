#include "controls/buttons/ButtonContent.h"

#include "controls/base/Common.h"
#include "framework/controls/Actions.h"
#include "framework/core/Scope.h"
#include "framework/graphics/ImageList.h"
#include "support/drawing/TextAndGlyph.h"

namespace tamsenvue {
namespace {

constexpr int kComboArrowSize = 4;
constexpr int kComboArrowIndent = -1;

// The image list that has the action's image; null when it has none.
const TCustomImageList* ImagesOf(const TCustomAction& action) {
  const TCustomImageList* images = action.GetActionList() != nullptr ? action.GetActionList()->GetImages() : nullptr;
  const int index = action.GetImageIndex();
  return images != nullptr && index >= 0 && index < images->GetCount() ? images : nullptr;
}

}  // namespace

TOdcDrawTextStyles OdcTextStylesOf(const TControl& control) {
  return {control.GetEnabled() ? dtEnabled : dtDisabled, dt3DDisabled};
}

bool OdcHasGrayGlyph(TOdcUserButtonStyle style) {
  return style == ubsFlatUnColored || style == ubsNavigator || style == ubsExplorer;
}

bool OdcIsSeeThrough(TOdcUserButtonStyle style) {
  return style == ubsExplorer || style == ubsExplorerColored || style == ubsOfficeTransp;
}

TOdcButtonContent::TOdcButtonContent(TControl& button, TOdcImageClient& images, const TNotifyEvent& onChange)
    : FButton(button), FImages(images), FOnChange(onChange) {
  FGlyph.OnChange = onChange;
  FButtonLayout.OnChange = onChange;
  FFontFX.OnChange = onChange;
}

void TOdcButtonContent::SetGlyph(const TBitmap* value) {
  if (!FButton.IsLoading() && FImages.GetImageList() != nullptr) {
    FImages.SetImageList(nullptr);
  }
  FGlyph.SetGlyph(value);
  FGlyphIsActions = false;
  FButton.Invalidate();
}

void TOdcButtonContent::SetNumGlyphs(int value) {
  if (value != GetNumGlyphs()) {
    FGlyph.SetNumGlyphs(value);
    FOnChange(nullptr);
  }
}

void TOdcButtonContent::SetUseCaption(bool value) {
  if (Store(FUseCaption, value)) {
    FOnChange(nullptr);
  }
}

void TOdcButtonContent::SetMultiLine(bool value) {
  if (Store(FMultiLine, value)) {
    FOnChange(nullptr);
  }
}

void TOdcButtonContent::SetUnColorMain(bool value) {
  FGlyph.SetStyle(value ? gsExplorer : gsStandard);
  FButton.Invalidate();
}

void TOdcButtonContent::SetGlyphKind(TOdcGlyphKind value) {
  if (Store(FGlyphKind, value) && !FButton.IsLoading()) {
    SetGlyph(nullptr);
  }
}

void TOdcButtonContent::RequestDefaultGlyph() {
  TBitmap picture;
  OdcGetGlyphKind(picture, FGlyphKind);
  FGlyph.SetNumGlyphs(1);
  FGlyph.SetGlyph(&picture);
}

void TOdcButtonContent::TakeListGlyph() {
  if (FGlyphKind == gkCustom) {
    TBitmap image;
    FGlyph.SetGlyph(FImages.GetListImage(image) ? &image : nullptr);
    FButton.Invalidate();
  }
}

void TOdcButtonContent::TakeActionGlyph(TObject* sender) {
  const auto* action = dynamic_cast<TCustomAction*>(sender);
  if (action == nullptr || FGlyphKind != gkCustom) {
    return;
  }
  const TCustomImageList* images = ImagesOf(*action);
  if (images != nullptr && (GetGlyph().GetEmpty() || FGlyphIsActions)) {
    TBitmap image(images->GetWidth(), images->GetHeight());
    OdcFillSolid(image.GetCanvas(), image.GetBounds(), clFuchsia);
    images->Draw(image.GetCanvas(), 0, 0, action->GetImageIndex());
    image.SetTransparentColor(clFuchsia);
    FGlyph.SetGlyph(&image);
    FGlyphIsActions = true;
  } else if (!action->IsLoading()) {
    SetGlyph(nullptr);
  }
}

void TOdcButtonContent::DrawContent(TCanvas& canvas, const TRect& bounds, TOdcButtonState state, UINT textFlags) {
  FGlyph.DrawButtonGlyphAndText(canvas, GetShownCaption(), &FFontFX, bounds, state, FButtonLayout,
                                OdcTextStylesOf(FButton), FMultiLine, textFlags);
}

void TOdcButtonContent::DrawComboArrow(TCanvas& canvas, const TRect& bounds, TColor color) {
  TOdcButtonLayout layout;
  layout.SetArrow(true);
  layout.SetArrowSize(kComboArrowSize);
  layout.SetArrowIndent(kComboArrowIndent);
  layout.SetArrowColor(color);
  OdcDrawTextAndGlyph(canvas, bounds, {.Text = {}, .Font3D = &FFontFX}, nullptr, nullptr, false, layout,
                      OdcTextStylesOf(FButton));
}

}  // namespace tamsenvue
