#include "controls/panels/ParentPanel.h"

#include "controls/base/Common.h"
#include "framework/core/Scope.h"
#include "support/core/OdcTypes.h"
#include "support/core/Rects.h"
#include "support/drawing/BitmapDrawing.h"

namespace tamsenvue {

void TOdcCustomParentPanel::Publish(TPropertyTable<TOdcCustomParentPanel>& table) {
  using T = TOdcCustomParentPanel;
  table.Declare("FDSupport", &T::GetFDSupport, &T::SetFDSupport).Default(false);
}

void TOdcCustomParentPanel::Loaded() {
  inherited::Loaded();
  CreateBack(true);
}

void TOdcCustomParentPanel::SetFDSupport(bool value) {
  if (Store(FFDSupport, value) && !IsLoading() && !IsDesigning()) {
    BackUpdate();
  }
}

TOdcCustomControl* TOdcCustomParentPanel::FormDisplay() const {
  if (!FFDSupport || !GetTransparent() || GetParent() == nullptr) {
    return nullptr;
  }
  auto* display = dynamic_cast<TOdcCustomControl*>(GetParent()->GetParent());
  return display != nullptr && display->IsFormDisplay() ? display : nullptr;
}

TOdcCustomControl* TOdcCustomParentPanel::BackgroundDisplay() const {
  TOdcCustomControl* display = FormDisplay();
  return display != nullptr && OdcBackBitmapCheck(*display) ? display : nullptr;
}

bool TOdcCustomParentPanel::BackBitmapCheck() {
  if (!GetFaceTransparent()) {
    return FBack != nullptr;
  }
  return BackgroundDisplay() != nullptr || inherited::BackBitmapCheck();
}

TBitmap* TOdcCustomParentPanel::BackBitmap() {
  TOdcCustomControl* display = FormDisplay();
  if (TBitmap* displayed = display != nullptr ? display->BackBitmap() : nullptr) {
    return displayed;
  }
  return FBack != nullptr ? FBack.get() : inherited::BackBitmap();
}

TPoint TOdcCustomParentPanel::BackMapPoint(TPoint point) {
  if (BackgroundDisplay() != nullptr) {
    return OdcBackMapPoint(*GetParent(), point + GetBoundsRect().TopLeft());
  }
  return FBack != nullptr ? point : inherited::BackMapPoint(point);
}

bool TOdcCustomParentPanel::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD flags) {
  if (IsLoading()) {
    return false;
  }
  if (FBack == nullptr) {
    return inherited::BackDrawArea(canvas, dest, source, flags);
  }
  const TOdcPaletteScope palette(canvas, BackBitmapPalette());
  if (dest == GetClientRect()) {
    // Often no more than the place of one child is invalid.
    const TRect invalid = canvas.GetClipRect();
    OdcCopyBackground(canvas, invalid, *FBack, invalid.TopLeft());
  } else {
    OdcCopyBackground(canvas, dest, *FBack, dest.TopLeft() + source);
  }
  return true;
}

void TOdcCustomParentPanel::BackUpdate() {
  if (GetBackFXPass()) {
    CreateBack(true);
  }
  inherited::BackUpdate();
}

TBitmap* TOdcCustomParentPanel::PrepareBack(bool wanted, bool force) {
  if (!wanted || GetFaceTransparent()) {
    FBack.reset();
    return nullptr;
  }
  if (FBack == nullptr) {
    FBack = std::make_unique<TBitmap>();
  } else if (!force && OdcRectinRect(GetClientRect(), FBack->GetBounds())) {
    return nullptr;
  }
  FBack->SetSize(GetWidth(), GetHeight());
  return FBack->GetEmpty() ? nullptr : FBack.get();
}

void TOdcCustomParentPanel::CreateBack(bool force) {
  if (TBitmap* back = PrepareBack(!IMLEmpty(), force)) {
    const TOdcDrawMode mode = OdcUsesPalette(kDrawPalette) ? kDrawTile | kDrawPalette : kDrawTile;
    GetImageList()->ClipDraw(back->GetCanvas(), back->GetBounds(), mode, 0, clBlack, GetListIndex(), GetImageIndex());
  }
}

void TOdcCustomParentPanel::GetChange(TObject* sender) {
  if (OdcIsInFlux(*this)) {
    return;
  }
  CreateBack(true);
  if (sender == &GetBevel()) {
    Perform(CM_ODCBEVELCHANGED);
  }
  Invalidate();
}

void TOdcCustomParentPanel::GetIMLChange(TObject* sender) {
  GetChange(sender);
  BackUpdate();
}

void TOdcCustomParentPanel::FillControl() {
  if (!CheckOptimized() || !BackDrawArea(GetCanvas(), GetClientRect(), {}, 0)) {
    inherited::FillControl();
  }
}

void TOdcCustomParentPanel::Paint() {
  if (IsLoading()) {
    return;
  }
  FillControl();
  if (!GetEmpty()) {
    GetBevel().PaintBevel(GetCanvas(), GetClientRect(), true);
  } else if (IsDesigning()) {
    DrawDashedFrame();
  }
}

void TOdcCustomParentPanel::Dispatch(TMessage& message) {
  if ((message.Msg == WM_SIZE || message.Msg == CM_ODCTRANSPARENCYCHANGED) && !IsLoading()) {
    CreateBack(false);
  } else if (message.Msg == CM_ODCBACKGROUNDCHANGED && !OdcIsInFlux(*this) && FormDispSupport()) {
    BackUpdate();
  }
  inherited::Dispatch(message);
}

}  // namespace tamsenvue
