#include "controls/edit/BaseEdit.h"

#include "controls/base/Common.h"
#include "controls/edit/EditKeys.h"
#include "controls/edit/EditMenu.h"
#include "controls/edit/EditMessages.h"
#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"
#include "support/drawing/Text3D.h"
#include "support/system/Themes.h"

namespace tamsenvue {
namespace {

constexpr int kDefaultHeight = 21;

}  // namespace

TOdcBaseEdit::TOdcBaseEdit(TComponent* owner) : inherited(owner) {
  SetControlStyle(GetControlStyle() - csAcceptsControls - csSetCaption);
  SetHeight(kDefaultHeight);
  SetCursor(crIBeam);
  SetColor(clWindow);
  SetTabStop(true);
  GetBevel().SetMode(bmWindows);
  FFont3D.OnChange = ChangeHandler();
  FCaret.SetCaretY(1);
}

void TOdcBaseEdit::Publish(TPropertyTable<TOdcBaseEdit>& table) {
  using T = TOdcBaseEdit;
  ExposeWinControlProperties(table);
  table.Expose({"About",          "BackFX",      "Bevel",        "Color",       "Ctl3D",      "CtlXP",
                "FaceController", "Flat",        "Font",         "ImageList",   "ImageIndex", "ImeMode",
                "ImeName",        "ListIndex",   "ParentColor",  "ParentCtl3D", "ParentFont", "Transparent",
                "OnAfterEnter",   "OnAfterExit", "OnMouseEnter", "OnMouseExit"});
  table.Redeclare("Color").Default(clWindow);
  table.Redeclare("Cursor").Default(crIBeam);
  table.Redeclare("TabStop").Default(true);
  table.Add("Caret", &T::GetCaret);
  table.Add("FocusOnMouseAbove", &T::GetFocusOnMouseAbove, &T::SetFocusOnMouseAbove).Default(false);
  table.Add("HighlightBack", &T::GetHighlightBack, &T::SetHighlightBack).Default(clHighlight);
  table.Add("HighlightText", &T::GetHighlightText, &T::SetHighlightText).Default(clHighlightText);
  table.Add("UseGlobalTimer", &T::GetUseGlobalTimer, &T::SetUseGlobalTimer).Default(false);
  table.Add("OnChange", &T::OnChange);
  table.Add("OnCursorPosChanged", &T::OnCursorPosChanged);
  table.Add("OnModified", &T::OnModified);
  table.Add("OnTextChangedAt", &T::OnTextChangedAt);

  table.Declare("Alignment", &T::GetAlignment, &T::SetAlignment).Default(taLeftJustify);
  table.Declare("AutoSelect", &T::GetAutoSelect, &T::SetAutoSelect).Default(false);
  table.Declare("CharCase", &T::GetCharCase, &T::SetCharCase).Default(ecNormal);
  table.Declare("Font3D", &T::GetFont3D);
  table.Declare("HideSelection", &T::GetHideSelection, &T::SetHideSelection).Default(true);
  table.Declare("MaxLength", &T::GetMaxLength, &T::SetMaxLength).Default(0);
  table.Declare("OEMConvert", &T::GetOEMConvert, &T::SetOEMConvert).Default(false);
  table.Declare("Options", &T::GetOptions, &T::SetOptions).Default(TOdcEditOptions());
  table.Declare("ReadOnly", &T::GetReadOnly, &T::SetReadOnly).Default(false);
  table.Declare("TabOnEnter", &T::GetTabOnEnter, &T::SetTabOnEnter).Default(false);
  table.Declare("Text", &T::GetText, &T::pSetText);
}

void TOdcBaseEdit::BeforeDestruction() {
  FMouse.Cancel();
  FCaret.DestroyCaret();
  inherited::BeforeDestruction();
}

void TOdcBaseEdit::Loaded() {
  inherited::Loaded();
  GetChange(nullptr);
}

void TOdcBaseEdit::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // Any program can read a window's own caption, and the text may be a password.
  params.Caption.clear();
}

void TOdcBaseEdit::CreateWnd() {
  RefusePostedEditRequests();
  inherited::CreateWnd();
  SetupRects();
}

// --- Settings --------------------------------------------------------------------------------------------------------

void TOdcBaseEdit::SetReadOnly(bool value) {
  if (Store(FReadOnly, value)) {
    Invalidate();
  }
}

void TOdcBaseEdit::SetAlignment(TAlignment value) {
  if (Store(FAlignment, value)) {
    FScrollOffset = 0;
    DoAlignmentChange();
    DrawText();
    SetCaret();
  }
}

void TOdcBaseEdit::SetHighlightBack(TColor value) {
  if (Store(FHighlightBack, value)) {
    Invalidate();
  }
}

void TOdcBaseEdit::SetHighlightText(TColor value) {
  if (Store(FHighlightText, value)) {
    Invalidate();
  }
}

void TOdcBaseEdit::SetHideSelection(bool value) {
  if (Store(FHideSelection, value)) {
    Invalidate();
  }
}

void TOdcBaseEdit::SetOptions(TOdcEditOptions value) {
  if (Store(FOptions, value)) {
    GetChange(nullptr);
  }
}

TOdc3DCaption* TOdcBaseEdit::GetFaceFont3D() {
  TOdc3DCaption* effects = inherited::GetFaceFont3D();
  return effects != nullptr ? effects : &FFont3D;
}

void TOdcBaseEdit::GetChange(TObject* sender) {
  inherited::GetChange(sender);
  SetupRects();
}

void TOdcBaseEdit::EndUpdate(bool repaint) {
  inherited::EndUpdate(repaint);
  SetupRects();
}

bool TOdcBaseEdit::IsLocked() const {
  return IsUpdating() || OdcIsInFlux(*this);
}

// --- Geometry --------------------------------------------------------------------------------------------------------

int TOdcBaseEdit::RowHeight() {
  using enum TOdcThreeDStyle;
  const TOdc3DCaption& effects = *GetFaceFont3D();
  const TOdcThreeDStyle style = effects.GetStyle();
  const bool hasShadow = style == tdSunkenShadow || style == tdRaisedShadow || style == tdShadow;
  return OdcGetFontHeight(GetFaceFont()) + (hasShadow ? effects.GetShadowDepth() : 0);
}

int TOdcBaseEdit::RowWidth(std::string_view text) {
  return OdcGet3DTextWidth(ToWide(text), GetFaceFont3D(), GetFaceFont());
}

void TOdcBaseEdit::SetupRects() {
  if (IsLocked()) {
    return;
  }
  FInnerRect = GetClientRect();
  ModifyInnerRect(FInnerRect);
  ModifyPaintRect(FInnerRect);
  FTextRect = FInnerRect.Inflated(-1, FOptions.Has(eoNarrowHeight) ? 0 : -1);
  ModifyTextRect(FTextRect);
}

void TOdcBaseEdit::ModifyInnerRect(TRect& bounds) {
  if (HasThemedBorder()) {
    const TOdcThemePart part = GetXPBevelParams();
    const TWindowDC screen;
    bounds = TOdcTheme(GetWindowHandle(), part.ClassName).GetContentRect(screen.get(), part.Part, part.State, bounds);
  } else {
    bounds.Inflate(-BevelExt());
  }
}

void TOdcBaseEdit::SetScrollOffset(int value) {
  if (Store(FScrollOffset, value)) {
    DrawText();
  }
}

// --- Drawing ---------------------------------------------------------------------------------------------------------

void TOdcBaseEdit::Paint() {
  if (IsLocked()) {
    return;
  }
  FillControl();
  if (HasThemedBorder()) {
    BevelXP(GetCanvas(), GetClientRect());
  } else if (GetFlat() && !Focused() && !GetMouseAbove() && !IsDesigning() && !UseXP()) {
    inherited::RestoreBorderBack();
  } else {
    GetFaceBevel()->PaintBevel(GetCanvas(), GetClientRect(), GetFaceTransparent());
  }
  SetCaret();
  DrawText();
}

void TOdcBaseEdit::DrawText() {
  if (IsLocked() || !HandleAllocated()) {
    return;
  }
  HWND window = GetWindowHandle();
  const bool hidCaret = FCaret.GetShown() && ::HideCaret(window) != FALSE;
  const TScopeExit showCaret([&] {
    if (hidCaret) {
      ::ShowCaret(window);
    }
  });
  TCanvas& canvas = FBackBuffer ? FBackBuffer->GetCanvas() : GetCanvas();
  RepaintBack(canvas, FInnerRect);
  PaintText(canvas);
  if (FBackBuffer) {
    GetCanvas().CopyRect(FInnerRect, canvas, FInnerRect);
  }
}

void TOdcBaseEdit::RepaintBack(TCanvas& canvas, const TRect& bounds) {
  if (CheckOptimized() && BackDrawArea(canvas, bounds, {}, 0)) {
    return;
  }
  OdcFillSolid(canvas, bounds, GetBackColor());
  if (UseXP()) {
    const TClipGuard clip(canvas.GetHandle(), bounds);
    BevelXP(canvas, GetClientRect());
  }
}

// A themed border is painted together with the background inside it, so it cannot be renewed alone.
void TOdcBaseEdit::RestoreBorderBack() {
  if (!UseXP()) {
    inherited::RestoreBorderBack();
  } else if (GetFlat() || GetTransparent()) {
    Invalidate();
  }
}

void TOdcBaseEdit::RestoreBorderFront() {
  if (!HasThemedBorder()) {
    inherited::RestoreBorderFront();
  } else if (GetFlat() || GetTransparent()) {
    Invalidate();
  }
}

void TOdcBaseEdit::CreateBack() {
  if (!FBackBuffer) {
    FBackBuffer = std::make_unique<TBitmap>();
  }
  FBackBuffer->SetSize(GetClientWidth(), GetClientHeight());
}

// --- Focus and input -------------------------------------------------------------------------------------------------

void TOdcBaseEdit::RenewCaret() {
  if (FCaret.GetShown()) {
    FCaret.Disable();
  }
  FCaret.SetLineHeight(RowHeight());
  FCaret.BuildCaret();
  FCaret.Enable();
  SetCaret();
}

void TOdcBaseEdit::FocusGained() {
  // A handler of OnEnter may have passed the focus on.
  if (!Focused()) {
    return;
  }
  CreateBack();
  SetupRects();
  RenewCaret();
  if (FAutoSelect && !FMouse.IsPressed() && !GetControlState().Has(csRecreating)) {
    SelectAll();
  }
  if (RedrawOnEnter() || BorderShowsFocus() || GetSelLength() > 0) {
    Invalidate();
  }
}

void TOdcBaseEdit::FocusLost() {
  // The release of a modifier key goes to whoever has the focus by then.
  TEditKeys::TrackModifiers({});
  FCaret.Disable();
  FCaret.DestroyCaret();
  FBackBuffer.reset();
  if (RedrawOnExit() || BorderShowsFocus() || (FHideSelection && GetSelLength() > 0)) {
    Invalidate();
  }
}

void TOdcBaseEdit::KeyDown(WORD& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  if (!IsFreed()) {
    TEditKeys::TrackModifiers(shift);
    GetCommandKey(key, shift);
  }
}

void TOdcBaseEdit::KeyUp(WORD& key, TShiftState shift) {
  inherited::KeyUp(key, shift);
  TEditKeys::TrackModifiers(shift);
}

void TOdcBaseEdit::KeyPress(wchar_t& key) {
  inherited::KeyPress(key);
  if (!IsFreed()) {
    TEditKeys(*this).Type(key);
  }
}

void TOdcBaseEdit::GetCommandKey(WORD& key, TShiftState /*shift*/) {
  if (GetEnabled()) {
    TEditKeys(*this).Execute(key);
  }
}

void TOdcBaseEdit::DoContextPopup(TPoint position, bool& handled) {
  inherited::DoContextPopup(position, handled);
  if (handled || GetPopupMenu() != nullptr) {
    return;
  }
  handled = true;
  if (GetEnabled() && !FOptions.Has(eoSuppressDefaultMenu) && !IsFreed()) {
    ShowEditMenu(*this, position);
  }
}

void TOdcBaseEdit::Dispatch(TMessage& message) {
  if (message.Msg == WM_ERASEBKGND) {
    message.Result = 1;
    return;
  }
  if (TEditMessages(*this).Answer(message)) {
    return;
  }
  FMouse.Handle(message, [&] { inherited::Dispatch(message); });
  if (IsDestroying()) {
    return;
  }
  switch (message.Msg) {
    case WM_GETDLGCODE:
      message.Result |= DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS;
      break;
    case WM_SETFOCUS:
      FocusGained();
      break;
    case WM_KILLFOCUS:
      FocusLost();
      break;
    case WM_SIZE:
      if (FBackBuffer) {
        CreateBack();
      }
      SetupRects();
      break;
    case CM_FONTCHANGED:
      if (Focused()) {
        RenewCaret();
      }
      break;
    case CM_MOUSEENTER:
      if (FFocusOnMouseAbove && GetEnabled() && !IsDesigning()) {
        SetFocus();
      }
      [[fallthrough]];
    case CM_MOUSELEAVE:
    case CM_ENABLEDCHANGED:
      Invalidate();
      break;
    default:
      break;
  }
}

}  // namespace tamsenvue
