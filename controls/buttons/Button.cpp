#include "controls/buttons/Button.h"

#include "controls/base/Common.h"
#include "framework/core/Scope.h"
#include "framework/forms/Application.h"
#include "framework/streaming/Reader.h"
#include "support/core/OdcApplication.h"
#include "support/core/OdcTypes.h"
#include "support/drawing/ButtonFaces.h"

namespace tamsenvue {

TOdcCustomButton::TOdcCustomButton(TComponent* owner)
    : inherited(owner),
      TOdcImageClient(*static_cast<TComponent*>(this)),
      TOdcButtonContent(*this, *this, {this, &TOdcCustomButton::GetChange}),
      TOdcDropDownClient(*static_cast<TControl*>(this)) {
  SetControlStyle(GetControlStyle() + csReplicatable);
}

void TOdcCustomButton::Publish(TPropertyTable<TOdcCustomButton>& table) {
  using T = TOdcCustomButton;
  DeclareImageProperties(table);
  DeclareContentProperties(table);
  DeclareRepeatProperties(table);
  DeclareDropDownProperties(table);
  table.Add("About", &T::About).NotStored();
  table.Add("CtlXP", &T::GetCtlXP, &T::SetCtlXP).Default(true);
  table.Add("ButtonStyle", &T::GetExtStyle, &T::SetExtStyle).Default(ubsWin40);
  table.Add("HideHint", &T::GetHideHint, &T::SetHideHint).Default(true);
  table.Expose({"Color", "ParentColor", "ImageList", "ImageIndex", "ListIndex"});
  table.Expose({"ButtonLayout", "FontFX", "Glyph", "NumGlyphs", "MultiLine", "UseCaption"});
  table.Expose({"RepeatedClick", "RepeatingDelay", "RepeatingInterval", "UseGlobalTimer"});
  table.Add("OnMouseEnter", &T::OnMouseEnter);
  table.Add("OnMouseExit", &T::OnMouseExit);
}

void TOdcButton::Publish(TPropertyTable<TOdcButton>& table) {
  table.Expose({"DropDownMenu", "DropDownIndent", "DropDownRight", "OnDropDown"});
}

void TOdcCustomButton::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  DefineImageProperties(filer);
  filer.DefineProperty(
      "Style", [this](TReader& reader) { ReadStyle(reader); }, nullptr, false);
  filer.DefineProperty(
      "ExtStyle", [this](TReader& reader) { ReadExtStyle(reader); }, nullptr, false);
}

void TOdcCustomButton::ReadStyle(TReader& reader) {
  const auto style = reader.ReadEnum<TOdcNormalButtonStyle>();
  if (style == nbsAutoDetect) {
    SetExtStyle(ubsWin40);
  } else {
    SetStyle(style);
  }
}

void TOdcCustomButton::ReadExtStyle(TReader& reader) {
  TOdcUserButtonStyle style = FButtonStyle;
  bool themed = FCtlXP;
  OdcButtonReadExtStyle(reader, style, themed);
  SetCtlXP(themed);
  SetExtStyle(style);
}

void TOdcCustomButton::Loaded() {
  inherited::Loaded();
  ImagesLoaded();
}

void TOdcCustomButton::BeforeDestruction() {
  EndRepeatedClick();
  UnlinkImageList();
  inherited::BeforeDestruction();
}

void TOdcCustomButton::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove) {
    ForgetDropDownMenu(component);
    ForgetImageList(component);
  }
}

void TOdcCustomButton::ActionChange(TObject* sender, bool checkDefaults) {
  inherited::ActionChange(sender, checkDefaults);
  TakeActionGlyph(sender);
}

void TOdcCustomButton::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.Style |= BS_OWNERDRAW;
}

void TOdcCustomButton::SetBounds(int left, int top, int width, int height) {
  const TRect before = GetBoundsRect();
  inherited::SetBounds(left, top, width, height);
  const TOdcBoundsChangeStates state = OdcCompareBounds(before, GetBoundsRect());
  if (!state.IsEmpty() && !IsLoading()) {
    BoundsChange(state);
  }
}

// --- Look ------------------------------------------------------------------------------------------------------------

void TOdcCustomButton::SetExtStyle(TOdcUserButtonStyle value) {
  if (Store(FButtonStyle, value)) {
    SetUnColorMain(OdcHasGrayGlyph(value));
  }
}

void TOdcCustomButton::SetButtonStyle(bool isDefault) {
  if (Store(FDefaultLook, isDefault)) {
    Invalidate();
  }
}

void TOdcCustomButton::SetCtlXP(bool value) {
  if (Store(FCtlXP, value)) {
    DoThemeChanged();
  }
}

bool TOdcCustomButton::UseXP() const {
  return FCtlXP && ControlSupportsXP() && OdcApplication().GetUseXPThemes();
}

void TOdcCustomButton::GetChange(TObject* sender) {
  if (IsLoading()) {
    return;
  }
  if (sender == &GetFont() || sender == &GetFontFX()) {
    SetParentFont(false);
    OdcReconcileRotation(GetFont(), GetFontFX(), sender);
  }
  Invalidate();
}

TBitmap* TOdcCustomButton::BackBitmap() {
  return OdcBackBitmap(*this);
}

bool TOdcCustomButton::BackBitmapCheck() {
  return OdcBackBitmapCheck(*this);
}

TPoint TOdcCustomButton::BackMapPoint(TPoint point) {
  return BackBitmapCheck() ? OdcBackMapPoint(*this, point) : point;
}

HPALETTE TOdcCustomButton::BackBitmapPalette() {
  return OdcBackBitmapPalette(*this);
}

bool TOdcCustomButton::BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint source, WORD /*flags*/) {
  if (const TBitmap* background = BackBitmap()) {
    OdcCopyBackground(canvas, dest, *background, BackMapPoint(source));
  }
  return true;
}

void TOdcCustomButton::CNDrawItem(TMessage& message) {
  if (LacksDefaultGlyph()) {
    RequestDefaultGlyph();
  }
  DrawItem(*message.LParamAs<DRAWITEMSTRUCT>());
  message.Result = TRUE;
}

void TOdcCustomButton::PaintBackground(TCanvas& canvas) {
  if (!isTransparentSet()) {
    return;
  }
  if (BackBitmapCheck()) {
    BackDrawArea(canvas, GetClientRect(), {}, 0);
  } else {
    OdcFillSolid(canvas, GetClientRect(), GetColor());
  }
}

TOdcFaceFlags TOdcCustomButton::GetFaceFlags(bool focused) const {
  // The default button is the one that gets the focus rectangle, and the focused one the default button's frame.
  return kFaceCorners | (FDefaultLook ? kFaceFocused : 0) | (focused ? kFaceDefault : 0) | (FMouseOver ? kFaceHot : 0) |
         (UseXP() ? kFaceThemed : 0);
}

void TOdcCustomButton::DrawItem(const DRAWITEMSTRUCT& item) {
  if (!GetEnabled()) {
    FState = bsDisabledUp;
  } else if ((item.itemState & ODS_SELECTED) != 0) {
    FState = bsDown;
  } else {
    FState = FMouseOver ? bsMouseOver : bsUp;
  }

  TCanvas canvas(item.hDC);
  PaintBackground(canvas);
  TRect bounds = GetClientRect();
  const TOdcFaceFlags flags = GetFaceFlags((item.itemState & ODS_FOCUS) != 0);
  OdcDrawBtnFaceExt(this, canvas, FMouseOver, bounds, FButtonStyle, FState, flags, GetColor());
  if (FButtonStyle != ubsCombo) {
    canvas.GetFont().Assign(&GetFont());
    DrawCaptionAndGlyph(canvas, bounds, DrawTextBiDiModeFlagsReadingOnly());
  } else if (!UseXP()) {
    DrawComboArrow(canvas, bounds, FState == bsMouseOver ? clHighlight : clBlack);
  }
}

void TOdcCustomButton::DrawCaptionAndGlyph(TCanvas& canvas, const TRect& bounds, UINT textFlags) {
  DrawContent(canvas, bounds, FState, textFlags);
}

// --- Clicks ----------------------------------------------------------------------------------------------------------

void TOdcCustomButton::Click() {
  if (GetDropDownMenu() == nullptr || FDropped) {
    inherited::Click();
    return;
  }
  const TLifeGuard keep(this);
  OnClick(this);
  DropDown();
}

void TOdcCustomButton::DropDown() {
  if (GetDropDownMenu() == nullptr || FDropped || IsFreed()) {
    return;
  }
  const TLifeGuard keep(this);
  if (!FDefaultLook) {
    SetFocus();
  }
  const TScopedValue dropped(FDropped, true);
  ::SendMessageW(GetHandle(), BM_SETSTATE, TRUE, 0);
  const TScopeExit closed([this] {
    FState = bsUp;
    ::SendMessageW(GetWindowHandle(), BM_SETSTATE, FALSE, 0);
  });
  PopupDropDownMenu(GetWindowHandle());
}

void TOdcCustomButton::ExecuteRepeatedClick(TObject* /*sender*/) {
  const TLifeGuard keep(this);
  if (FMouseOver) {
    DoRepeatedClick();
  }
}

void TOdcCustomButton::DoRepeatedClick() {
  EndRepeatingDelay();
  Click();
}

void TOdcCustomButton::CMMouseEnter() {
  if (FState == bsUp) {
    OnMouseEnter(this);
  }
  if (Store(FMouseOver, true)) {
    Invalidate();
  }
}

void TOdcCustomButton::CMMouseLeave() {
  OnMouseExit(this);
  if (Store(FMouseOver, false)) {
    FState = bsUp;
    Invalidate();
  }
  if (FHideHint) {
    Application().HideHint();
  }
}

// Takes the messages that the base class is not to see.
bool TOdcCustomButton::Intercept(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM:
      CNDrawItem(message);
      return true;
    case CN_MEASUREITEM:
      message.LParamAs<MEASUREITEMSTRUCT>()->itemWidth = GetWidth();
      message.LParamAs<MEASUREITEMSTRUCT>()->itemHeight = GetHeight();
      return true;
    case WM_LBUTTONDBLCLK:
      Perform(WM_LBUTTONDOWN, message.WParam, message.LParam);
      return true;
    case WM_ERASEBKGND:
      message.Result = 1;
      return isTransparentSet();
    default:
      return false;
  }
}

void TOdcCustomButton::Dispatch(TMessage& message) {
  if (Intercept(message)) {
    return;
  }
  // Before the button window reports the click, whose handler may run for long.
  if (message.Msg == WM_LBUTTONUP || message.Msg == WM_CAPTURECHANGED) {
    EndRepeatedClick();
  }
  inherited::Dispatch(message);
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      if (HandleAllocated() && ::GetCapture() == GetWindowHandle()) {
        BeginRepeatedClick({this, &TOdcCustomButton::ExecuteRepeatedClick});
      }
      break;
    case CM_MOUSEENTER:
      if (!IsDesigning()) {
        CMMouseEnter();
      }
      break;
    case CM_MOUSELEAVE:
      if (!IsDesigning()) {
        CMMouseLeave();
      }
      break;
    case CM_VISIBLECHANGED:
      if (!GetVisible()) {
        FMouseOver = false;
        EndRepeatedClick();
      }
      break;
    case CM_FONTCHANGED:
      GetChange(&GetFont());
      break;
    case CM_ENABLEDCHANGED:
      Invalidate();
      break;
    case CM_ODCTHEMECHANGED:
      DoThemeChanged();
      break;
    default:
      break;
  }
}

}  // namespace tamsenvue
