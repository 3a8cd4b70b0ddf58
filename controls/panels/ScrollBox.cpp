#include "controls/panels/ScrollBox.h"

#include "controls/base/Common.h"
#include "framework/controls/Edit.h"
#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"
#include "framework/system/FlatScrollBars.h"
#include "support/core/OdcApplication.h"
#include "support/core/OdcTypes.h"
#include "support/drawing/Frames.h"
#include "support/system/Themes.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{185, 41};

}  // namespace

TOdcScrollBoxBevel::TOdcScrollBoxBevel() {
  SetMode(bmWindows);
  SetWindowsBorderByOwner(true);
}

void TOdcScrollBoxBevel::Publish(TPropertyTable<TOdcScrollBoxBevel>& table) {
  table.Redeclare("Mode").Default(bmWindows);
}

TOdcCustomScrollBox::TOdcCustomScrollBox(TComponent* owner) : inherited(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csReplicatable});
  SetBorderStyle(bsNone);
  SetParentCtl3D(false);
  SetBoundsRect({TPoint(), kDefaultSize});
  FBevel.OnChange = {this, &TOdcCustomScrollBox::GetChange};
}

void TOdcCustomScrollBox::Publish(TPropertyTable<TOdcCustomScrollBox>& table) {
  using T = TOdcCustomScrollBox;
  table.Add("About", &T::About);
  table.Add("BorderStyle", &T::GetBorderStyle).NotStored();
  table.Redeclare("ParentCtl3D").Default(false);
  table.Add("FullRepaint", &T::GetFullRepaint, &T::SetFullRepaint).Default(false);
  table.Add("SaveResources", &T::GetSaveResources, &T::SetSaveResources).Default(false);
  table.Add("OnScroll", &T::OnScroll);
  table.Declare("Bevel", &T::GetBevel);
  table.Declare("CtlXP", &T::GetCtlXP, &T::SetCtlXP).Default(true);
  table.Declare("Transparent", &T::GetTransparent, &T::SetTransparent).Default(false);
}

void TOdcCustomScrollBox::Loaded() {
  inherited::Loaded();
  // A window that was made before the bevel was read may have the wrong border.
  RecreateWnd();
}

// --- Settings --------------------------------------------------------------------------------------------------------

void TOdcCustomScrollBox::SetTransparent(bool value) {
  if (Store(FTransparent, value)) {
    OdcSetOpaque(*this, !value);
    RecreateWnd();
    Perform(CM_ODCTRANSPARENCYCHANGED);
  }
}

void TOdcCustomScrollBox::SetCtlXP(bool value) {
  if (Store(FCtlXP, value)) {
    DoThemeChanged();
  }
}

void TOdcCustomScrollBox::SetDelta(std::uint8_t value) {
  if (value != 0 && Store(FDelta, value)) {
    FScrollCount = 0;
  }
}

void TOdcCustomScrollBox::SetSaveResources(bool value) {
  const bool wasSaving = std::exchange(FSaveResources, value);
  if (value || wasSaving) {
    DestroyHandleForInvisibleControls();
  }
}

bool TOdcCustomScrollBox::UseXP() const {
  return FBevel.GetMode() == bmWindows && ControlSupportsXP() && FCtlXP && OdcApplication().GetUseXPThemes();
}

bool TOdcCustomScrollBox::XPSupportsTransparency() const {
  return FTransparent && FCtlXP && OdcApplication().GetUseXPThemes();
}

bool TOdcCustomScrollBox::ScrollBarsVisible() {
  return HandleAllocated() && GetHorzScrollBar().GetVisible() && GetVertScrollBar().GetVisible();
}

void TOdcCustomScrollBox::GetChange(TObject* sender) {
  if (sender == &FBevel) {
    FBevel.SetWindowsBorderByOwner(true);
    Perform(CM_ODCBEVELCHANGED);
  } else {
    InvalidateBorder();
  }
}

void TOdcCustomScrollBox::DoThemeChanged() {
  RecreateWnd();
  NotifyControls(CM_ODCTHEMECHANGED);
}

// --- The window and its border ---------------------------------------------------------------------------------------

void TOdcCustomScrollBox::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.ClassStyle &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
  params.Style |= WS_CLIPCHILDREN;
  // The themed border is one pixel wide, as the plain one is.
  AddFieldBorder(params, FBevel.GetMode() == bmWindows ? bsSingle : bsNone, GetCtl3D() && !UseXP());
}

void TOdcCustomScrollBox::CreateWnd() {
  inherited::CreateWnd();
  MakeScrollBarsFlat(GetWindowHandle());
}

int TOdcCustomScrollBox::GetFrameWidth() const {
  const int system = FBevel.GetMode() == bmWindows ? OdcGetCtrlBorderWidth(GetCtl3D(), bsSingle, UseXP()) : 0;
  return system + (UseXP() ? 0 : FBevel.GetBevelExtend());
}

void TOdcCustomScrollBox::WMNCCalcSize(TMessage& message) {
  // Both forms of the message start with the rectangle.
  if (RECT* bounds = message.LParamAs<RECT>(); bounds != nullptr && !UseXP()) {
    *bounds = FBevel.ClientRect(*bounds);
  }
  inherited::Dispatch(message);
}

TOdcThemePart TOdcCustomScrollBox::GetXPBevelParams() {
  const int enabledState = Focused() ? ETS_FOCUSED : ETS_NORMAL;
  return {kEditThemeClass, EP_EDITTEXT, GetEnabled() ? enabledState : ETS_DISABLED};
}

void TOdcCustomScrollBox::PaintBevel() {
  const TWindowDC dc = TWindowDC::Whole(GetWindowHandle());
  TCanvas canvas(dc.get());
  TRect bounds(TPoint(), GetBoundsRect().Size());
  if (UseXP()) {
    const TClipGuard clip(dc.get());
    ::ExcludeClipRect(dc.get(), 1, 1, bounds.right - 1, bounds.bottom - 1);
    const TOdcThemePart part = GetXPBevelParams();
    TOdcTheme(GetWindowHandle(), part.ClassName).DrawBackground(dc.get(), part.Part, part.State, bounds);
    return;
  }
  bounds.Inflate(FBevel.GetBevelExtend() - GetFrameWidth());
  canvas.GetBrush().SetColor(GetColor());
  FBevel.PaintBevel(canvas, bounds, false);
}

void TOdcCustomScrollBox::InvalidateBorder() {
  if (HandleAllocated()) {
    ::RedrawWindow(GetWindowHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  }
}

// --- Background ------------------------------------------------------------------------------------------------------

TBitmap* TOdcCustomScrollBox::BackBitmap() {
  return BackBitmapCheck() ? OdcBackBitmap(*this) : nullptr;
}

bool TOdcCustomScrollBox::BackBitmapCheck() {
  return OdcBackBitmapCheck(*this);
}

HPALETTE TOdcCustomScrollBox::BackBitmapPalette() {
  return OdcBackBitmapPalette(*this);
}

TPoint TOdcCustomScrollBox::BackMapPoint(TPoint point) {
  return FTransparent ? OdcBackMapPoint(*this, point) + TPoint(GetFrameWidth(), GetFrameWidth()) : point;
}

bool TOdcCustomScrollBox::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD /*flags*/) {
  const TBitmap* background = OdcIsInFlux(*this) ? nullptr : BackBitmap();
  if (background != nullptr) {
    OdcCopyBackground(canvas, dest, *background, BackMapPoint(dest.TopLeft() + source));
  }
  return background != nullptr;
}

void TOdcCustomScrollBox::BackUpdate() {
  Invalidate();
  OdcBackUpdate(*this);
}

bool TOdcCustomScrollBox::DrawBackground(TCanvas& canvas) {
  return FTransparent && BackDrawArea(canvas, GetClientRect(), {}, 0);
}

void TOdcCustomScrollBox::WMEraseBkgnd(TMessage& message) {
  TCanvas canvas(message.WParamAs<HDC>());
  if (DrawBackground(canvas)) {
    message.Result = 1;
  } else {
    inherited::Dispatch(message);
  }
}

void TOdcCustomScrollBox::PaintWindow(HDC dc) {
  FCanvas.PaintOn(dc, [this] { Paint(); });
}

void TOdcCustomScrollBox::Paint() {
  DrawBackground(FCanvas);
  OnPaint(this);
}

// --- Scrolling -------------------------------------------------------------------------------------------------------

void TOdcCustomScrollBox::WMScroll(TMessage& message) {
  const TPoint before = GetScrollPosition();
  inherited::Dispatch(message);
  if (FTransparent && (LOWORD(message.WParam) == SB_ENDSCROLL || (FScrollRepaint && ++FScrollCount >= FDelta))) {
    FScrollCount = 0;
    Invalidate();
    NotifyControls(CM_ODCSCROLLED);
  }
  if (FSaveResources) {
    DestroyHandleForInvisibleControls();
  }
  if (GetScrollPosition() != before) {
    OnScroll(this);
  }
}

void TOdcCustomScrollBox::DestroyHandleForInvisibleControls() {
  // Making or freeing a child's window realigns the box, which must not move what is in view.
  const TPoint position = GetScrollPosition();
  for (int index = 0; GetShowing() && index < GetControlCount(); ++index) {
    auto* child = dynamic_cast<TWinControl*>(GetControl(index));
    if (child == nullptr || !child->GetVisible()) {
      continue;
    }
    if (FSaveResources && !child->Focused() && !child->GetBoundsRect().Intersects(GetClientRect())) {
      child->DestroyHandle();
    } else if (!child->GetShowing()) {
      child->Perform(CM_VISIBLECHANGED);
    }
  }
  GetHorzScrollBar().SetPosition(position.x);
  GetVertScrollBar().SetPosition(position.y);
}

void TOdcCustomScrollBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      WMNCCalcSize(message);
      break;
    case WM_ERASEBKGND:
      WMEraseBkgnd(message);
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      WMScroll(message);
      break;
    default:
      inherited::Dispatch(message);
      if (HandleAllocated() && !OdcIsInFlux(*this)) {
        AfterDispatch(message);
      }
  }
}

void TOdcCustomScrollBox::AfterDispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_NCPAINT:
      PaintBevel();
      break;
    case WM_PAINT:
      if (!std::exchange(FHasPainted, true) && FSaveResources) {
        DestroyHandleForInvisibleControls();
      }
      break;
    case WM_SIZE:
      FFullRepaint ? InvalidateBorder() : PaintBevel();
      if (FSaveResources) {
        DestroyHandleForInvisibleControls();
      }
      break;
    case WM_MOVE:
      if (FTransparent) {
        BackUpdate();
      }
      break;
    case CM_COLORCHANGED:
    case CM_PARENTCOLORCHANGED:
    case CM_ENABLEDCHANGED:
      InvalidateBorder();
      break;
    case CM_CTL3DCHANGED:
    case CM_ODCBEVELCHANGED:
      RecreateWnd();
      break;
    case WM_THEMECHANGED:
    case CM_ODCTHEMECHANGED:
      DoThemeChanged();
      break;
    case CM_DESIGNHITTEST: {
      const LRESULT hit = Perform(WM_NCHITTEST, 0, ClientToScreen(message.Point()).ToLParam());
      message.Result = hit == HTHSCROLL || hit == HTVSCROLL;
      break;
    }
    default:
      break;
  }
}

}  // namespace tamsenvue
