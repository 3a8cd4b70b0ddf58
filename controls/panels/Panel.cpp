#include "controls/panels/Panel.h"

#include "controls/base/Common.h"
#include "support/core/OdcTypes.h"
#include "support/system/Themes.h"

namespace tamsenvue {

// --- TOdcCustomPanel -------------------------------------------------------------------------------------------------

TOdcCustomPanel::TOdcCustomPanel(TComponent* owner) : inherited(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable});
  SetColor(clBtnFace);
}

void TOdcCustomPanel::Publish(TPropertyTable<TOdcCustomPanel>& table) {
  table.Declare("Locked", &TOdcCustomPanel::GetLocked, &TOdcCustomPanel::SetLocked).Default(false);
  table.Redeclare("Color").Default(clBtnFace);
  table.Redeclare("ParentColor").Default(false);
}

TPoint TOdcCustomPanel::BackMapPoint(TPoint point) {
  if (!BackBitmapCheck()) {
    return point;
  }
  const TPoint border((GetWidth() - GetClientWidth()) / 2, (GetHeight() - GetClientHeight()) / 2);
  return OdcBackMapPoint(*this, point) + border;
}

bool TOdcCustomPanel::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD /*flags*/) {
  const TBitmap* background = IsLoading() || IsDestroying() ? nullptr : BackBitmap();
  if (background == nullptr) {
    return false;
  }
  OdcCopyBackground(canvas, dest, *background, dest.TopLeft() + source + BackMapPoint({}));
  return true;
}

void TOdcCustomPanel::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  if (message.Msg == WM_MOVE && CheckOptimized()) {
    BackUpdate();
  }
}

// --- TOdcCustomBevelPanel --------------------------------------------------------------------------------------------

TOdcCustomBevelPanel::TOdcCustomBevelPanel(TComponent* owner) : inherited(owner) {
  FBevel.SetWindowsBorderByOwner(true);
  FBevel.OnChange = ChangeHandler();
}

void TOdcCustomBevelPanel::Publish(TPropertyTable<TOdcCustomBevelPanel>& table) {
  using T = TOdcCustomBevelPanel;
  table.Declare("Bevel", &T::GetBevel);
  table.Declare("NoHandleUpdate", &T::GetNoHandleUpdate, &T::SetNoHandleUpdate).Default(false);
}

void TOdcCustomBevelPanel::Loaded() {
  inherited::Loaded();
  // A window that was made before the bevel was read may have the wrong border.
  RecreateWnd();
}

TOdcBevel* TOdcCustomBevelPanel::GetFaceBevel() {
  TOdcBevel* bevel = inherited::GetFaceBevel();
  return bevel != nullptr ? bevel : &FBevel;
}

TRect TOdcCustomBevelPanel::GetSizeRect() {
  TRect grip = BeveledRect();
  grip.left = grip.right - ::GetSystemMetrics(SM_CXHSCROLL);
  grip.top = grip.bottom - ::GetSystemMetrics(SM_CYVSCROLL);
  return grip;
}

void TOdcCustomBevelPanel::AlignControls(TControl* control, TRect& rect) {
  rect = FBevel.ClientRect(rect);
  inherited::AlignControls(control, rect);
}

void TOdcCustomBevelPanel::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  if (GetFaceBevel()->GetMode() != bmWindows || UseXP()) {
    return;
  }
  if (GetCtl3D()) {
    params.ExStyle |= WS_EX_CLIENTEDGE;
  } else {
    params.Style |= WS_BORDER;
  }
}

bool TOdcCustomBevelPanel::GetEmpty() {
  return BevelExt() == 0 && GetFaceBevel()->GetMode() != bmWindows;
}

void TOdcCustomBevelPanel::GetChange(TObject* sender) {
  if (OdcIsInFlux(*this)) {
    return;
  }
  if (sender != &FBevel) {
    inherited::GetChange(sender);
  } else if (FNoHandleUpdate) {
    Refresh();
  } else {
    RecreateWnd();
  }
}

void TOdcCustomBevelPanel::DoThemeChanged() {
  if (!IsLoading()) {
    RecreateWnd();
  }
}

void TOdcCustomBevelPanel::DoEnter() {
  if ((!Focused() && GetFlat()) || GetFaceController() != nullptr) {
    RestoreBorderFront();
  }
  inherited::DoEnter();
}

void TOdcCustomBevelPanel::MouseEnter() {
  ForceMouseAbove();
  if (!Focused() && GetFlat() && !IsEntered()) {
    RestoreBorderFront();
  }
  inherited::MouseEnter();
}

void TOdcCustomBevelPanel::Paint() {
  FillControl();
  if (IsDesigning() && GetEmpty() && !GetShowGrip()) {
    DrawDashedFrame();
    return;
  }
  if (!Focused() && GetFlat() && !IsDesigning() && !HasControllerBevel()) {
    RestoreBorderBack();
  } else {
    GetFaceBevel()->PaintBevel(GetCanvas(), GetClientRect(), GetTransparent());
  }
  if (GetShowGrip()) {
    DrawGrip();
  }
}

void TOdcCustomBevelPanel::DrawGrip() {
  TRect grip = GetSizeRect();
  if (UseXP()) {
    DrawThemePart(GetCanvas(), {VSCLASS_STATUS, SP_GRIPPER, 1}, grip);
  } else {
    ::DrawFrameControl(GetCanvas().GetHandle(), &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
  }
}

void TOdcCustomBevelPanel::RestoreBorderBack() {
  if (!HandleAllocated()) {
    return;
  }
  TOdcBevel& bevel = *GetFaceBevel();
  if (HasControllerBevel()) {
    bevel.PaintBevel(GetCanvas(), GetClientRect(), true);
  } else if (bevel.GetMode() == bmWindows) {
    inherited::RestoreBorderBack();
  } else if (!Focused() && GetFlat() && !GetMouseAbove()) {
    const int band = bevel.GetBevelExtend();
    const int wideBand = bevel.GetBevelExtendMax();
    const int width = GetWidth();
    const int height = GetHeight();
    RepBack({0, 0, width, band});
    RepBack({0, band, band, height});
    RepBack({band, height - wideBand - 1, width, height});
    RepBack({width - wideBand, band, width, height - wideBand});
  }
}

void TOdcCustomBevelPanel::RestoreBorderFront() {
  if (GetFaceBevel()->GetMode() == bmWindows) {
    inherited::RestoreBorderFront();
  } else if (HandleAllocated()) {
    GetFaceBevel()->PaintBevel(GetCanvas(), GetClientRect(), true);
  }
}

void TOdcCustomBevelPanel::Dispatch(TMessage& message) {
  const bool borderChanged = (message.Msg == CM_ODCBEVELCHANGED && FBevel.GetWindowsBorderByOwner()) ||
                             (message.Msg == CM_CTL3DCHANGED && GetFaceBevel()->GetMode() == bmWindows && !UseXP());
  if (borderChanged) {
    RecreateWnd();
  }
  inherited::Dispatch(message);
}

}  // namespace tamsenvue
