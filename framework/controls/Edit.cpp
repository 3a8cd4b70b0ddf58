#include "framework/controls/Edit.h"

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"

namespace tamsenvue {
namespace {

constexpr TSize kEditSize{120, 21};
constexpr TSize kMemoSize{180, 90};
// The frame and the space inside it, above and below the text together.
constexpr int kSunkenPadding = 8;
constexpr int kLinePadding = 6;

int LineHeight(const TFont& font) {
  const TWindowDC screen;
  const TSelectGuard selected(screen.get(), font.GetHandle());
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(screen.get(), &metrics);
  return metrics.tmHeight;
}

bool IsMultiLine(HWND edit) {
  return (::GetWindowLongW(edit, GWL_STYLE) & ES_MULTILINE) != 0;
}

}  // namespace

void AddFieldBorder(TCreateParams& params, TBorderStyle style, bool ctl3D) {
  if (style == bsNone) {
    return;
  }
  if (ctl3D) {
    params.ExStyle |= WS_EX_CLIENTEDGE;
  } else {
    params.Style |= WS_BORDER;
  }
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  SetControlStyle({csClickEvents, csSetCaption, csDoubleClicks});
  SetBoundsRect({TPoint(), kEditSize});
  SetTabStop(true);
  SetParentColor(false);
  SetAutoSize(true);
}

void TCustomEdit::Publish(TPropertyTable<TCustomEdit>& table) {
  table.Declare("BorderStyle", &TCustomEdit::GetBorderStyle, &TCustomEdit::SetBorderStyle).Default(bsSingle);
  table.Declare("OnChange", &TCustomEdit::OnChange);
  table.Redeclare("AutoSize").Default(true);
  table.Redeclare("ParentColor").Default(false);
  table.Redeclare("TabStop").Default(true);
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (Store(FBorderStyle, value)) {
    AdjustSize();
    RecreateWnd();
  }
}

bool TCustomEdit::GetModified() const {
  return HandleAllocated() ? ::SendMessageW(GetWindowHandle(), EM_GETMODIFY, 0, 0) != 0 : FModified;
}

void TCustomEdit::SetModified(bool value) {
  FModified = value;
  if (HandleAllocated()) {
    Perform(EM_SETMODIFY, value ? TRUE : FALSE);
  }
}

TTextRange TCustomEdit::GetSelection() const {
  if (!HandleAllocated()) {
    return FSelection;
  }
  int start = 0;
  int end = 0;
  ::SendMessageW(GetWindowHandle(), EM_GETSEL, ToWParam(&start), ToLParam(&end));
  return {start, end - start};
}

void TCustomEdit::SetSelection(TTextRange value) {
  FSelection = value;
  if (HandleAllocated()) {
    Perform(EM_SETSEL, value.Start, value.Start + value.Length);
  }
}

void TCustomEdit::SelectAll() {
  SetSelection({0, CountOf(GetText())});
}

void TCustomEdit::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.SystemClass = WC_EDITW;
  params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
  AddFieldBorder(params, FBorderStyle, GetCtl3D());
}

void TCustomEdit::CreateWnd() {
  const TScopedValue creating(FCreatingWindow, true);
  inherited::CreateWnd();
  SetSelection(FSelection);
  SetModified(FModified);
}

void TCustomEdit::DestroyWnd() {
  FSelection = GetSelection();
  FModified = GetModified();
  inherited::DestroyWnd();
}

void TCustomEdit::CanAutoSize(TSize& size) {
  const int padding = GetCtl3D() ? kSunkenPadding : kLinePadding;
  size.cy = LineHeight(GetFont()) + (FBorderStyle == bsSingle ? padding : 0);
}

void TCustomEdit::Change() {
  if (!FCreatingWindow && !IsLoading()) {
    Changed();
    OnChange(this);
  }
}

void TCustomEdit::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  switch (message.Msg) {
    case CN_COMMAND:
      if (HIWORD(message.WParam) == EN_CHANGE) {
        Change();
      }
      break;
    case CM_TEXTCHANGED:
      CMTextChanged();
      break;
    case CM_FONTCHANGED:
      AdjustSize();
      break;
    case CM_CTL3DCHANGED:
      if (FBorderStyle == bsSingle) {
        AdjustSize();
        RecreateWnd();
      }
      break;
    default:
      break;
  }
}

void TCustomEdit::CMTextChanged() {
  FModified = false;
  FSelection = {};
  // Only the window of a single line reports a text that the program has set.
  if (!HandleAllocated() || IsMultiLine(GetWindowHandle())) {
    Change();
  }
}

void TEdit::Publish(TPropertyTable<TEdit>& table) {
  ExposeWinControlProperties(table);
  table.Expose({"AutoSize", "BorderStyle", "Color", "Ctl3D", "Font", "ImeMode", "ImeName", "ParentColor", "ParentCtl3D",
                "ParentFont", "Text", "OnChange"});
}

TMemo::TMemo(TComponent* owner) : TEdit(owner) {
  SetAutoSize(false);
  SetBoundsRect({TPoint(), kMemoSize});
}

void TMemo::Publish(TPropertyTable<TMemo>& table) {
  table.Redeclare("AutoSize").Default(false);
  table.Add("WantTabs", &TMemo::GetWantTabs, &TMemo::SetWantTabs).Default(false);
}

void TMemo::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.Style = (params.Style & ~ES_AUTOHSCROLL) | ES_MULTILINE | ES_WANTRETURN;
}

void TMemo::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  if (message.Msg == WM_GETDLGCODE) {
    message.Result = FWantTabs ? message.Result | DLGC_WANTTAB : message.Result & ~DLGC_WANTTAB;
  }
}

void TMemo::KeyDown(WORD& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  // The system's control would answer it by closing the parent window.
  if (key == VK_ESCAPE) {
    key = 0;
  }
}

}  // namespace tamsenvue
