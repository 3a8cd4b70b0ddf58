#include "controls/base/Control.h"

#include "controls/base/Common.h"
#include "framework/core/Scope.h"
#include "support/core/OdcApplication.h"
#include "support/core/OdcTypes.h"

namespace tamsenvue {
namespace {

constexpr TSize kGraphicControlSize{30, 30};

}  // namespace

// --- TOdcControl -----------------------------------------------------------------------------------------------------

void TOdcControl::Publish(TPropertyTable<TOdcControl>& table) {
  table.Add("About", &TOdcControl::About);
  table.Declare("CtlXP", &TOdcControl::GetCtlXP, &TOdcControl::SetCtlXP).Default(false);
  table.Declare("OnBoundsChange", &TOdcControl::OnBoundsChange);
  table.Declare("OnMouseEnter", &TOdcControl::OnMouseEnter);
  table.Declare("OnMouseExit", &TOdcControl::OnMouseExit);
}

void TOdcControl::SetCtlXP(bool value) {
  if (Store(FCtlXP, value)) {
    DoThemeChanged();
  }
}

bool TOdcControl::UseXP() const {
  return FCtlXP && ControlSupportsXP() && OdcApplication().GetUseXPThemes();
}

void TOdcControl::DoThemeChanged() {
  if (ControlSupportsXP()) {
    Invalidate();
  }
}

void TOdcControl::EndUpdate(bool repaint) {
  if (--FUpdateCount == 0 && repaint) {
    GetChange(nullptr);
  }
}

void TOdcControl::GetChange(TObject* /*sender*/) {
  if (!IsUpdating() && !OdcIsInFlux(*this)) {
    Invalidate();
  }
}

void TOdcControl::SetBounds(int left, int top, int width, int height) {
  const TRect before = GetBoundsRect();
  inherited::SetBounds(left, top, width, height);
  const TOdcBoundsChangeStates state = OdcCompareBounds(before, GetBoundsRect());
  if (!state.IsEmpty() && !IsLoading()) {
    BoundsChange(state);
  }
}

void TOdcControl::MouseEnter() {
  if (GetEnabled()) {
    OnMouseEnter(this);
  }
}

void TOdcControl::MouseExit() {
  if (GetEnabled()) {
    OnMouseExit(this);
  }
}

void TOdcControl::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  if (message.Msg == CM_MOUSEENTER && !IsDesigning()) {
    MouseEnter();
  } else if (message.Msg == CM_MOUSELEAVE && !IsDesigning()) {
    MouseExit();
  } else if (message.Msg == CM_ODCTHEMECHANGED) {
    DoThemeChanged();
  }
}

void TOdcControl::PaintNow() {
  const TWinControl* parent = GetParent();
  if (parent != nullptr && parent->HandleAllocated() && (GetVisible() || IsDesigning()) && !IsDestroying()) {
    Paint();
  }
}

void TOdcControl::FillControl() {
  OdcFillSolid(GetCanvas(), GetClientRect(), GetColor());
}

void TOdcControl::DrawDashedFrame() {
  OdcDrawDashedFrame(GetCanvas(), GetClientRect());
}

TBitmap* TOdcControl::BackBitmap() {
  return OdcBackBitmap(*this);
}

bool TOdcControl::BackBitmapCheck() {
  return OdcBackBitmapCheck(*this);
}

TPoint TOdcControl::BackMapPoint(TPoint point) {
  return BackBitmapCheck() ? OdcBackMapPoint(*this, point) : point;
}

bool TOdcControl::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD /*flags*/) {
  if (const TBitmap* background = BackBitmap()) {
    OdcCopyBackground(canvas, dest, *background, BackMapPoint(source));
  }
  return true;
}

// --- TOdcBaseControl -------------------------------------------------------------------------------------------------

TOdcBaseControl::TOdcBaseControl(TComponent* owner)
    : inherited(owner), TOdcImageClient(*static_cast<TComponent*>(this)) {
  FBackFX.OnChange = ChangeHandler();
}

void TOdcBaseControl::Publish(TPropertyTable<TOdcBaseControl>& table) {
  DeclareImageProperties(table);
  table.Declare("BackFX", &TOdcBaseControl::GetBackFX);
}

void TOdcBaseControl::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  DefineImageProperties(filer);
}

void TOdcBaseControl::Loaded() {
  inherited::Loaded();
  ImagesLoaded();
}

void TOdcBaseControl::BeforeDestruction() {
  UnlinkImageList();
  inherited::BeforeDestruction();
}

void TOdcBaseControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove) {
    ForgetImageList(component);
    OdcForgetEffectImages(FBackFX, component);
  }
}

void TOdcBaseControl::BackUpdate() {
  if (!GetVisible()) {
    return;
  }
  if (!IsLoading() && CheckOptimized()) {
    GetChange(nullptr);
  }
  FBackFX.DestroyBuffer();
}

// --- TOdcBaseGraphicControl ------------------------------------------------------------------------------------------

TOdcBaseGraphicControl::TOdcBaseGraphicControl(TComponent* owner) : inherited(owner) {
  SetControlStyle(GetControlStyle() - csOpaque + csReplicatable);
  SetBoundsRect({TPoint(), kGraphicControlSize});
}

void TOdcBaseGraphicControl::Publish(TPropertyTable<TOdcBaseGraphicControl>& table) {
  using T = TOdcBaseGraphicControl;
  table.Declare("Transparent", &T::GetTransparent, &T::SetTransparent).Default(true);
}

void TOdcBaseGraphicControl::StoreTransparent(bool value) {
  FTransparent = value;
  OdcSetOpaque(*this, !value);
}

void TOdcBaseGraphicControl::SetTransparent(bool value) {
  if (value != FTransparent) {
    StoreTransparent(value);
    Perform(CM_ODCTRANSPARENCYCHANGED);
  }
}

void TOdcBaseGraphicControl::InvalidateControl() {
  if (IsUpdating()) {
    return;
  }
  if (FTransparent) {
    Invalidate();
  } else {
    PaintNow();
  }
}

bool TOdcBaseGraphicControl::CheckOptimized() {
  return FTransparent && OdcBackBitmapCheck(*this);
}

void TOdcBaseGraphicControl::Paint() {
  if (IsDesigning()) {
    DrawDashedFrame();
  }
}

void TOdcBaseGraphicControl::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  if (message.Msg == CM_ODCTRANSPARENCYCHANGED && GetVisible()) {
    InvalidateControl();
  }
}

}  // namespace tamsenvue
