#include "controls/base/CustomControl.h"

#include "controls/base/Common.h"
#include "framework/core/Scope.h"
#include "framework/forms/Screen.h"
#include "framework/graphics/Guards.h"
#include "support/core/OdcApplication.h"
#include "support/core/OdcTypes.h"
#include "support/system/Themes.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{100, 40};
// The band along the edges in which the user sizes the control.
constexpr int kSizingBorder = 4;

void DrawSystemFrame(HDC dc, const TRect& bounds, int systemColor) {
  ::FrameRect(dc, &bounds, ::GetSysColorBrush(systemColor));
}

}  // namespace

TOdcCustomControl::TOdcCustomControl(TComponent* owner)
    : inherited(owner), TOdcImageClient(*static_cast<TComponent*>(this)) {
  FBackFX.OnChange = ChangeHandler();
  SetBoundsRect({TPoint(), kDefaultSize});
}

void TOdcCustomControl::Publish(TPropertyTable<TOdcCustomControl>& table) {
  using T = TOdcCustomControl;
  DeclareImageProperties(table);
  table.Declare("About", &T::About);
  table.Declare("AllowMoving", &T::get_AllowMoving, &T::set_AllowMoving).Default(false);
  table.Declare("AllowSizing", &T::get_AllowSizing, &T::set_AllowSizing).Default(false);
  table.Declare("BackFX", [](T& control) -> TOdcBitmapEffectObject& { return control.GetBackFX(); });
  table.Declare("BackFXPass", &T::GetBackFXPass, &T::SetBackFXPass).Default(false);
  table.Declare("ControlLocked", &T::get_ControlLocked, &T::set_ControlLocked).Default(false);
  table.Declare("CtlXP", &T::GetCtlXP, &T::SetCtlXP).Default(true);
  table.Declare("FaceController", &T::GetFaceController, &T::SetFaceController);
  table.Declare("Flat", &T::GetFlat, &T::SetFlat).Default(false);
  table.Declare("ShowGrip", &T::GetShowGrip, &T::SetShowGrip).Default(false);
  table.Declare("Transparent", &T::GetTransparent, &T::SetTransparent).Default(false);
  table.Declare("OnAfterEnter", &T::OnAfterEnter);
  table.Declare("OnAfterExit", &T::OnAfterExit);
  table.Declare("OnMouseEnter", &T::OnMouseEnter);
  table.Declare("OnMouseExit", &T::OnMouseExit);
  table.Declare("OnMove", &T::get_OnMove, &T::set_OnMove);
}

void TOdcCustomControl::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  DefineImageProperties(filer);
}

void TOdcCustomControl::Loaded() {
  inherited::Loaded();
  ImagesLoaded();
}

void TOdcCustomControl::BeforeDestruction() {
  Destroying();
  SetFaceController(nullptr);
  UnlinkImageList();
  inherited::BeforeDestruction();
}

void TOdcCustomControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != opRemove) {
    return;
  }
  ForgetImageList(component);
  OdcForgetEffectImages(FBackFX, component);
  if (component == FFaceController) {
    SetFaceController(nullptr);
  }
}

void TOdcCustomControl::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;
  params.ClassStyle &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
}

// --- Settings --------------------------------------------------------------------------------------------------------

void TOdcCustomControl::SetTransparent(bool value) {
  if (Store(FTransparent, value)) {
    OdcSetOpaque(*this, !value);
    Perform(CM_ODCTRANSPARENCYCHANGED);
  }
}

void TOdcCustomControl::SetFlat(bool value) {
  if (!Store(FFlat, value)) {
    return;
  }
  DoFlatChanged();
  if (value) {
    RestoreBorderBack();
  } else {
    RestoreBorderFront();
  }
}

void TOdcCustomControl::SetBackFXPass(bool value) {
  if (Store(FBackFXPass, value)) {
    DoForwardBackFX();
  }
}

void TOdcCustomControl::SetFaceController(TOdcFaceController* value) {
  if (FFaceController != nullptr) {
    FFaceController->UnregisterControl(this);
  }
  FFaceController = value;
  if (value != nullptr) {
    value->FreeNotification(this);
    value->RegisterControl(this);
  }
  if (!OdcIsInFlux(*this)) {
    Invalidate();
  }
}

void TOdcCustomControl::SetShowGrip(bool value) {
  if (Store(FShowGrip, value) && !IsLoading()) {
    Invalidate();
  }
}

void TOdcCustomControl::SetCtlXP(bool value) {
  if (Store(FCtlXP, value)) {
    DoThemeChanged();
  }
}

bool TOdcCustomControl::UseXP() {
  return ControlSupportsXP() && OdcApplication().GetUseXPThemes() && GetBorderCtlXP();
}

void TOdcCustomControl::DoThemeChanged() {
  Invalidate();
  NotifyControls(CM_ODCTHEMECHANGED);
}

void TOdcCustomControl::GetChange(TObject* /*sender*/) {
  Invalidate();
}

void TOdcCustomControl::EndUpdate(bool repaint) {
  FUpdateCount = std::max(FUpdateCount - 1, 0);
  if (FUpdateCount == 0 && repaint) {
    GetChange(nullptr);
  }
}

// --- The look of the present state -----------------------------------------------------------------------------------

TFont& TOdcCustomControl::GetFaceFont() {
  TFont* font = FFaceController != nullptr ? FFaceController->GetFont(this) : nullptr;
  return font != nullptr ? *font : GetFont();
}

TOdc3DCaption* TOdcCustomControl::GetFaceFont3D() {
  return FFaceController != nullptr ? FFaceController->GetFont3D(this) : nullptr;
}

bool TOdcCustomControl::GetFaceTransparent() {
  return FFaceController != nullptr ? FFaceController->GetTransparent(this) : FTransparent;
}

TOdcFillObject* TOdcCustomControl::GetFaceFillObject() {
  return FFaceController != nullptr ? FFaceController->GetFillObject(this) : nullptr;
}

TOdcBitmapEffectObject& TOdcCustomControl::GetFaceBackFX() {
  TOdcBitmapEffectObject* effect = FFaceController != nullptr ? FFaceController->GetBackFX(this) : nullptr;
  return effect != nullptr ? *effect : FBackFX;
}

TOdcBevel* TOdcCustomControl::GetFaceBevel() {
  return FFaceController != nullptr ? FFaceController->GetBevel(this) : nullptr;
}

TColor TOdcCustomControl::GetBackColor() {
  return FFaceController != nullptr ? FFaceController->GetBackColor(this) : GetColor();
}

bool TOdcCustomControl::GetBackCtlXP() {
  return FFaceController != nullptr ? FFaceController->GetBackCtlXP(this) : FCtlXP;
}

bool TOdcCustomControl::GetBorderCtlXP() {
  return FFaceController != nullptr ? FFaceController->GetBorderCtlXP(this) : FCtlXP;
}

bool TOdcCustomControl::GetBorderCtl3D() {
  return FFaceController != nullptr ? FFaceController->GetBorderCtl3D(this) : GetCtl3D();
}

// --- Background ------------------------------------------------------------------------------------------------------

TBitmap* TOdcCustomControl::BackBitmap() {
  return BackBitmapCheck() ? OdcBackBitmap(*this) : nullptr;
}

bool TOdcCustomControl::BackBitmapCheck() {
  return OdcBackBitmapCheck(*this);
}

bool TOdcCustomControl::BackDrawArea(TCanvas& /*canvas*/, const TRect& /*dest*/, TPoint /*source*/, WORD /*flags*/) {
  return false;
}

HPALETTE TOdcCustomControl::BackBitmapPalette() {
  return OdcBackBitmapPalette(*this);
}

void TOdcCustomControl::BackUpdate() {
  if (IsLoading() || IsDestroying()) {
    return;
  }
  GetFaceBackFX().DestroyBuffer();
  Repaint();
  OdcBackUpdate(*this);
}

bool TOdcCustomControl::CheckOptimized() {
  return GetFaceTransparent() && BackBitmapCheck();
}

bool TOdcCustomControl::XPSupportsTransparency() {
  return GetFaceTransparent() && FCtlXP && OdcApplication().GetUseXPThemes() && !BackBitmapCheck();
}

bool TOdcCustomControl::ErasesWithParentBackground() {
  return XPSupportsTransparency() && IsXPPartiallyTransparent();
}

void TOdcCustomControl::WMEraseBkgnd(TMessage& message) {
  if (FTransparent && ErasesWithParentBackground()) {
    const HDC dc = message.WParamAs<HDC>();
    OdcDrawThemeParentBackground(GetWindowHandle(), dc);
    message.Result = 1;
  } else if (CheckOptimized()) {
    message.Result = 1;
  } else {
    inherited::Dispatch(message);
  }
}

void TOdcCustomControl::Paint() {
  if (IsLoading()) {
    return;
  }
  FillControl();
  if (!IsDesigning()) {
    RestoreBorderBack();
  } else if (GetEmpty()) {
    DrawDashedFrame();
  }
}

void TOdcCustomControl::FillControl() {
  if (ErasesWithParentBackground()) {
    return;
  }
  if (!CheckOptimized() || !BackDrawArea(GetCanvas(), GetClientRect(), {}, 0)) {
    OdcFillSolid(GetCanvas(), GetClientRect(), GetBackColor());
  }
}

void TOdcCustomControl::RepBack(const TRect& bounds) {
  if (!UseXP() && (!CheckOptimized() || !BackDrawArea(GetCanvas(), bounds, {}, 0))) {
    OdcFillSolid(GetCanvas(), bounds, GetColor());
  }
}

void TOdcCustomControl::DrawDashedFrame() {
  OdcDrawDashedFrame(GetCanvas(), {TPoint(), GetBoundsRect().Size()});
}

void TOdcCustomControl::InvalidateFrame() {
  if (GetParent() != nullptr && GetParent()->HandleAllocated()) {
    const TRect bounds = GetBoundsRect();
    ::InvalidateRect(GetParent()->GetWindowHandle(), &bounds, TRUE);
  }
}

// --- Border ----------------------------------------------------------------------------------------------------------

void TOdcCustomControl::RestoreBorderBack() {
  if (!HandleAllocated() || Focused() || !FFlat || FMouseAbove) {
    return;
  }
  if (UseXP()) {
    BevelXP(GetCanvas(), GetClientRect());
    return;
  }
  const TWindowDC dc = TWindowDC::Whole(GetWindowHandle());
  const TRect bounds(TPoint(), GetBoundsRect().Size());
  DrawSystemFrame(dc.get(), bounds, COLOR_BTNFACE);
  if (GetBorderCtl3D()) {
    DrawSystemFrame(dc.get(), bounds.Inflated(-1, -1), COLOR_BTNFACE);
  }
}

void TOdcCustomControl::RestoreBorderFront() {
  if (!HandleAllocated()) {
    return;
  }
  if (UseXP()) {
    BevelXP(GetCanvas(), GetClientRect());
    return;
  }
  const TWindowDC dc = TWindowDC::Whole(GetWindowHandle());
  TRect bounds(TPoint(), GetBoundsRect().Size());
  if (!GetCtl3D()) {
    DrawSystemFrame(dc.get(), bounds, COLOR_WINDOWFRAME);
    return;
  }
  // The edge is drawn over the outer halves of the two frames.
  DrawSystemFrame(dc.get(), {1, 1, bounds.right, bounds.bottom}, COLOR_WINDOWFRAME);
  DrawSystemFrame(dc.get(), {0, 0, bounds.right - 1, bounds.bottom - 1}, COLOR_BTNFACE);
  ::DrawEdge(dc.get(), &bounds, BDR_SUNKENOUTER, BF_RECT);
}

TOdcThemePart TOdcCustomControl::GetXPBevelParams() {
  TOdcThemePart part{kEditThemeClass, EP_EDITTEXT, ETS_NORMAL};
  if (!GetEnabled()) {
    part.State = ETS_DISABLED;
  } else if (GetReadOnly()) {
    part.State = ETS_READONLY;
  } else if (FMouseAbove) {
    part.State = ETS_HOT;
  } else if (Focused()) {
    part.State = ETS_FOCUSED;
  }
  return part;
}

void TOdcCustomControl::DrawThemePart(TCanvas& canvas, const TOdcThemePart& part, const TRect& bounds) {
  TOdcTheme(GetWindowHandle(), part.ClassName).DrawBackground(canvas.GetHandle(), part.Part, part.State, bounds);
}

// --- Focus and hover -------------------------------------------------------------------------------------------------

void TOdcCustomControl::SetEntered(bool value) {
  if (Store(FEntered, value) && !value && FFlat) {
    RestoreBorderBack();
  }
}

void TOdcCustomControl::DoEnter() {
  inherited::DoEnter();
  FEntered = true;
  if (FFlat || FFaceController != nullptr) {
    RestoreBorderFront();
  }
}

void TOdcCustomControl::DoExit() {
  FEntered = false;
  RestoreBorderBack();
  inherited::DoExit();
}

void TOdcCustomControl::FocusMoved(UINT afterMessage) {
  if (!HandleAllocated()) {
    return;
  }
  ::PostMessageW(GetWindowHandle(), afterMessage, 0, 0);
  if (FFaceController != nullptr) {
    GetChange(nullptr);
  }
}

// The hot look may have another border, which is part of the window's style.
void TOdcCustomControl::SetHot(bool value) {
  if (Store(FHot, value)) {
    RecreateWnd();
    Realign();
    GetChange(nullptr);
    BackUpdate();
  }
}

void TOdcCustomControl::MouseEnter() {
  OnMouseEnter(this);
  FMouseAbove = true;
  if (FFaceController != nullptr) {
    SetHot(true);
  }
}

void TOdcCustomControl::MouseExit() {
  FMouseAbove = false;
  if (!FEntered && FFlat && !FHot) {
    RestoreBorderBack();
  }
  if (FHot && !GetClientRect().Contains(ScreenToClient(TScreen::GetCursorPos()))) {
    SetHot(false);
  }
  OnMouseExit(this);
}

// --- Moving and sizing -----------------------------------------------------------------------------------------------

LRESULT TOdcCustomControl::SizingHitTest(TPoint point) {
  if (!FShowGrip) {
    return OdcControlSizingHitTest(point, GetClientRect(), kSizingBorder);
  }
  const TRect grip = GetSizeRect();
  return point.x >= grip.left && point.y >= grip.top ? HTBOTTOMRIGHT : HTNOWHERE;
}

void TOdcCustomControl::WMNCHitTest(TMessage& message) {
  if (FControlLocked || IsDesigning() || message.Result != HTCLIENT) {
    return;
  }
  const TPoint point = ScreenToClient(message.Point());
  LRESULT hit = FAllowSizing ? SizingHitTest(point) : HTNOWHERE;
  if (hit == HTNOWHERE && FAllowMoving && GetAlign() == alNone && GetMoveRect().Contains(point)) {
    FMoving = true;
    MouseMove({}, point.x, point.y);
    hit = HTCAPTION;
  }
  if (hit != HTNOWHERE) {
    ::SetWindowPos(GetWindowHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    message.Result = hit;
  }
}

void TOdcCustomControl::WMMove() {
  if (CheckOptimized()) {
    GetFaceBackFX().DestroyBuffer();
    Repaint();
  }
  if (std::exchange(FMoving, false)) {
    DoMove();
  }
}

void TOdcCustomControl::WMSize() {
  GetFaceBackFX().DestroyBuffer();
  if (CheckOptimized()) {
    BackUpdate();
  } else {
    Invalidate();
  }
}

void TOdcCustomControl::Dispatch(TMessage& message) {
  if (message.Msg == WM_ERASEBKGND) {
    WMEraseBkgnd(message);
    return;
  }
  inherited::Dispatch(message);
  switch (message.Msg) {
    case WM_NCHITTEST:
      WMNCHitTest(message);
      break;
    case WM_MOVE:
      WMMove();
      break;
    case WM_SIZE:
      WMSize();
      break;
    case WM_SETFOCUS:
      FocusMoved(CM_ODCAFTERENTER);
      break;
    case WM_KILLFOCUS:
      FocusMoved(CM_ODCAFTEREXIT);
      break;
    case CM_ODCAFTERENTER:
      OnAfterEnter(this);
      break;
    case CM_ODCAFTEREXIT:
      OnAfterExit(this);
      break;
    case CM_MOUSEENTER:
      MouseEnter();
      break;
    case CM_MOUSELEAVE:
      MouseExit();
      break;
    case WM_THEMECHANGED:
    case CM_ODCTHEMECHANGED:
      DoThemeChanged();
      break;
    case CM_SYSCOLORCHANGE:
      if (!FTransparent) {
        Invalidate();
      }
      break;
    case CM_ODCTRANSPARENCYCHANGED:
      if (GetVisible()) {
        RecreateWnd();
      }
      break;
    case CM_ODCSCROLLED:
      if (CheckOptimized()) {
        NotifyControls(CM_ODCBACKGROUNDCHANGED);
      }
      break;
    default:
      break;
  }
}

}  // namespace tamsenvue
