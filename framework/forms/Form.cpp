#include "framework/forms/Form.h"

#include "framework/core/Callback.h"
#include "framework/core/Scope.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "framework/streaming/FormText.h"
#include "framework/system/Resources.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize(320, 240);

// Disables the thread's visible windows, but one, until the end of the scope.
auto DisableOtherWindows(HWND spared) {
  std::vector<HWND> windows;
  const auto collect = [](HWND window, LPARAM list) CALLBACK -> BOOL {
    return GuardCallback(nullptr, [=] { reinterpret_cast<std::vector<HWND>*>(list)->push_back(window); }) ? TRUE
                                                                                                          : FALSE;
  };
  ::EnumThreadWindows(::GetCurrentThreadId(), collect, ToLParam(&windows));
  std::erase_if(windows, [spared](HWND window) {
    return window == spared || ::IsWindowVisible(window) == FALSE || ::IsWindowEnabled(window) == FALSE;
  });
  for (HWND window : windows) {
    ::EnableWindow(window, FALSE);
  }
  return TScopeExit([windows] {
    for (HWND window : windows) {
      ::EnableWindow(window, TRUE);
    }
  });
}

bool IsMDIStyle(TFormStyle style) {
  return style == fsMDIChild || style == fsMDIForm;
}

}  // namespace

std::string_view FindFormLayout(std::string_view className) {
  const auto bytes = FindResourceBytes(ModuleInstance(), FromUtf8(className).c_str(), L"FORM");
  return bytes ? std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()) : std::string_view();
}

// --- Life ------------------------------------------------------------------------------------------------------------

TCustomForm::TCustomForm(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
  SetVisible(false);
  SetColor(clBtnFace);
  SetParentFont(false);
  SetBoundsRect({TPoint(), kDefaultSize});
}

void TCustomForm::Publish(TPropertyTable<TCustomForm>& table) {
  using T = TCustomForm;
  table.Redeclare("Color").Default(clBtnFace);
  table.Redeclare("ParentFont").Default(false);
  table.Redeclare("Visible").Default(false);
  table.Declare("ActiveControl", &T::GetActiveControl, &T::SetActiveControl);
  table.Declare("AlphaBlend", &T::GetAlphaBlend, &T::SetAlphaBlend).Default(false);
  table.Declare("AlphaBlendValue", &T::GetAlphaBlendValue, &T::SetAlphaBlendValue).Default(UINT8_MAX);
  table.Declare("BorderIcons", &T::GetBorderIcons, &T::SetBorderIcons).Default(TBorderIcons::All());
  table.Declare("BorderStyle", &T::GetBorderStyle, &T::SetBorderStyle).Default(TFormBorderStyle::bsSizeable);
  table.Declare("FormStyle", &T::GetFormStyle, &T::SetFormStyle).Default(fsNormal);
  table.Declare("KeyPreview", &T::GetKeyPreview, &T::SetKeyPreview).Default(false);
  table.Declare("Position", &T::GetPosition, &T::SetPosition).Default(poDesigned);
  table.Declare("OnActivate", &T::OnActivate);
  table.Declare("OnCreate", &T::OnCreate);
  table.Declare("OnDeactivate", &T::OnDeactivate);
  table.Declare("OnDestroy", &T::OnDestroy);
  table.Declare("OnHide", &T::OnHide);
  table.Declare("OnPaint", &T::OnPaint);
  table.Declare("OnShow", &T::OnShow);
}

void TForm::Publish(TPropertyTable<TForm>& table) {
  ExposeWinControlProperties(table);
  table.Expose({"ActiveControl", "AlphaBlend",  "AlphaBlendValue", "BorderIcons", "BorderStyle",  "Caption",
                "ClientHeight",  "ClientWidth", "Color",           "Font",        "FormStyle",    "KeyPreview",
                "ParentFont",    "Position",    "OnActivate",      "OnCreate",    "OnDeactivate", "OnDestroy",
                "OnHide",        "OnPaint",     "OnShow"});
}

TFrame::TFrame(TComponent* owner) : TWinControl(owner) {
  SetControlStyle(GetControlStyle() + csAcceptsControls);
}

void TCustomForm::AfterConstruction() {
  inherited::AfterConstruction();
  Screen().AddForm(*this);
  ReadLayout();
  OnCreate(this);
  FCreated = true;
}

void TCustomForm::ReadLayout() {
  for (const TClass* type = &ClassType(); type != &Class(); type = type->GetParent()) {
    if (const std::string_view layout = FindFormLayout(type->GetName()); !layout.empty()) {
      ReadFormText(layout, *this);
      return;
    }
  }
}

void TCustomForm::BeforeDestruction() {
  if (FCreated) {
    GuardCallback(this, [this] { OnDestroy(this); });
  }
  FModalResult = mrCancel;
  FActiveControl = FEnteredControl = nullptr;
  Screen().RemoveForm(*this);
  inherited::BeforeDestruction();
}

// --- The window ------------------------------------------------------------------------------------------------------

void TCustomForm::FrameStyles(DWORD& style, DWORD& exStyle) const {
  using enum TFormBorderStyle;
  const bool isTool = FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin;
  style |= FBorderStyle != bsNone ? WS_CAPTION : 0;
  style |= FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin ? WS_THICKFRAME : 0;
  style |= FBorderIcons.Has(biSystemMenu) ? WS_SYSMENU : 0;
  if (GetParent() == nullptr && !isTool && FBorderStyle != bsDialog) {
    style |= FBorderIcons.Has(biMinimize) ? WS_MINIMIZEBOX : 0;
    style |= FBorderIcons.Has(biMaximize) && FBorderStyle != bsNone ? WS_MAXIMIZEBOX : 0;
  }
  exStyle |= isTool ? WS_EX_TOOLWINDOW : FBorderStyle == bsDialog ? WS_EX_DLGMODALFRAME : 0;
}

void TCustomForm::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  if (GetParent() == nullptr) {
    TCustomForm* main = Application().GetMainForm();
    HWND client = main != nullptr && FFormStyle == fsMDIChild ? main->GetClientHandle() : nullptr;
    HWND mainWindow = main != nullptr && main != this ? main->GetWindowHandle() : nullptr;
    params.Style = (params.Style & ~(WS_CHILD | WS_TABSTOP)) | (client != nullptr ? WS_CHILD : WS_POPUP);
    params.ExStyle |= (FFormStyle == fsStayOnTop ? WS_EX_TOPMOST : 0) | (FAlphaBlend ? WS_EX_LAYERED : 0);
    params.WndParent = client != nullptr ? client : FModalOwner != nullptr ? FModalOwner : mainWindow;
  }
  FrameStyles(params.Style, params.ExStyle);
}

void TCustomForm::CreateWnd() {
  inherited::CreateWnd();
  ApplyAlphaBlend();
  if (HICON icon = Application().GetIcon()) {
    Perform(WM_SETICON, ICON_BIG, ToLParam(icon));
  }
  FClientHandle = nullptr;
  if (FFormStyle == fsMDIForm) {
    CLIENTCREATESTRUCT client{};
    FClientHandle = Win32Check(
        ::CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                          GetClientWidth(), GetClientHeight(), GetHandle(), nullptr, ModuleInstance(), &client));
  }
}

HWND TCustomForm::GetClientHandle() {
  return FFormStyle == fsMDIForm && GetHandle() != nullptr ? FClientHandle : nullptr;
}

TRect TCustomForm::GetClientRect() const {
  if (HandleAllocated() && ::IsIconic(GetWindowHandle()) == FALSE) {
    return inherited::GetClientRect();
  }
  DWORD style = 0;
  DWORD exStyle = 0;
  FrameStyles(style, exStyle);
  TRect frame;
  ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  return {0, 0, std::max(GetWidth() - frame.Width(), 0), std::max(GetHeight() - frame.Height(), 0)};
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (Store(FBorderStyle, value)) {
    RecreateWnd();
    Realign();
  }
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (Store(FBorderIcons, value)) {
    RecreateWnd();
  }
}

void TCustomForm::SetFormStyle(TFormStyle value) {
  const TFormStyle old = FFormStyle;
  if (!Store(FFormStyle, value) || !HandleAllocated()) {
    return;
  }
  if (IsMDIStyle(old) || IsMDIStyle(value)) {
    RecreateWnd();
  } else {
    SetZOrder(value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST);
  }
}

void TCustomForm::SetAlphaBlend(bool value) {
  if (Store(FAlphaBlend, value)) {
    ApplyAlphaBlend();
  }
}

void TCustomForm::SetAlphaBlendValue(std::uint8_t value) {
  if (Store(FAlphaBlendValue, value)) {
    ApplyAlphaBlend();
  }
}

void TCustomForm::ApplyAlphaBlend() {
  if (HandleAllocated() && GetParent() == nullptr) {
    const LONG exStyle = ::GetWindowLongW(GetHandle(), GWL_EXSTYLE) & ~WS_EX_LAYERED;
    ::SetWindowLongW(GetHandle(), GWL_EXSTYLE, exStyle | (FAlphaBlend ? WS_EX_LAYERED : 0));
    if (FAlphaBlend) {
      ::SetLayeredWindowAttributes(GetHandle(), 0, FAlphaBlendValue, LWA_ALPHA);
    }
  }
}

void TCustomForm::ApplyPosition() {
  if (std::exchange(FPositioned, true) || FPosition == poDesigned || GetAlign() != alNone) {
    return;
  }
  // poDefault steps down from the corner with each form.
  const int step = ::GetSystemMetrics(SM_CYCAPTION) * static_cast<int>(Screen().GetForms().size());
  const TPoint centered((TScreen::GetWidth() - GetWidth()) / 2, (TScreen::GetHeight() - GetHeight()) / 2);
  SetBoundsRect({FPosition == poScreenCenter ? centered : TScreen::GetWorkArea().TopLeft() + TPoint(step, step),
                 GetBoundsRect().Size()});
}

void TCustomForm::RequestAlign() {
  if (GetParent() != nullptr || GetAlign() != alClient) {
    inherited::RequestAlign();
    return;
  }
  const TRect bounds = GetBoundsRect();
  MONITORINFO monitor{sizeof monitor};
  ::GetMonitorInfoW(::MonitorFromRect(&bounds, MONITOR_DEFAULTTONEAREST), &monitor);
  SetBoundsRect(monitor.rcWork);
}

void TCustomForm::Paint() {
  OnPaint(this);
}

// --- Focus -----------------------------------------------------------------------------------------------------------

void TCustomForm::SetActiveControl(TWinControl* value) {
  if (value != nullptr && (value == this || !ContainsControl(value))) {
    throw EInvalidOperation(L"The active control must be on the form");
  }
  if (Store(FActiveControl, value) && FActive) {
    ::SetFocus(value != nullptr ? value->GetHandle() : GetHandle());
  }
}

void TCustomForm::SetFocus() {
  if (GetParent() != nullptr) {
    TWinControl* first = FindNextControl(nullptr, true, true);
    first != nullptr ? first->SetFocus() : inherited::SetFocus();
  } else if (GetShowing()) {
    ::SetActiveWindow(GetHandle());
    RestoreFocus();
  }
}

void TCustomForm::RestoreFocus() {
  if (FActiveControl == nullptr || !FActiveControl->CanFocus()) {
    FActiveControl = FindNextControl(nullptr, true, true);
  }
  ::SetFocus(FActiveControl != nullptr ? FActiveControl->GetHandle() : GetHandle());
}

void TCustomForm::SelectNext(bool forward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(FActiveControl, forward, checkTabStop)) {
    next->SetFocus();
  }
}

// One step at a time, since any handler may move the focus again.
void TCustomForm::SetFocusedControl(TWinControl& control) {
  const TLifeGuard guard(&control);
  FActiveControl = &control;
  while (FActiveControl == &control && FEnteredControl != &control) {
    TWinControl* entered = FEnteredControl != nullptr ? FEnteredControl : this;
    if (entered->ContainsControl(&control)) {
      TWinControl* next = &control;
      while (next->GetParent() != entered) {
        next = next->GetParent();
      }
      FEnteredControl = next;
      next->Perform(CM_ENTER);
    } else {
      FEnteredControl = entered->GetParent() != this ? entered->GetParent() : nullptr;
      entered->Perform(CM_EXIT);
    }
  }
  if (FActiveControl == &control) {
    Perform(CM_FOCUSCHANGED, 0, ToLParam(&control));
  }
}

void TCustomForm::DefocusControl(TWinControl& control) {
  const TLifeGuard guard(&control);
  if (&control == this) {
    return;
  }
  if (control.ContainsControl(FActiveControl)) {
    SetActiveControl(nullptr);
  }
  while (control.ContainsControl(FEnteredControl)) {
    TWinControl* left = FEnteredControl;
    FEnteredControl = left->GetParent() != this ? left->GetParent() : nullptr;
    if (!left->IsDestroying()) {
      left->Perform(CM_EXIT);
    }
  }
}

// --- Showing and closing ---------------------------------------------------------------------------------------------

void TCustomForm::Close() {
  if (FModal) {
    FModalResult = mrCancel;
  } else if (Application().GetMainForm() == this) {
    Application().Terminate();
  } else {
    Hide();
  }
}

TModalResult TCustomForm::ShowModal() {
  if (GetVisible() || !GetEnabled() || FModal || GetParent() != nullptr) {
    throw EInvalidOperation(L"Cannot make a visible window modal");
  }
  const TLifeGuard guard(this);
  if (HWND captor = ::GetCapture()) {
    ::SendMessageW(captor, WM_CANCELMODE, 0, 0);
  }
  HWND active = ::GetActiveWindow();
  const TScopedValue modal(FModal, true);
  const TScopedValue owner(FModalOwner, ::IsWindowVisible(active) != FALSE ? active : nullptr);
  FModalResult = mrNone;
  RecreateWnd();
  // Runs after the others are enabled again; otherwise Windows would activate another program.
  const TScopeExit hide([&] {
    if (FModalOwner != nullptr) {
      ::SetActiveWindow(FModalOwner);
    }
    Hide();
  });
  const auto disabled = DisableOtherWindows(GetHandle());
  Show();
  while (FModalResult == mrNone && !Application().GetTerminated()) {
    Application().HandleMessage();
  }
  return FModalResult != mrNone ? FModalResult : mrCancel;
}

void TCustomForm::CMShowingChanged(TMessage& message) {
  if (!GetControlState().Has(csRecreating)) {
    (GetShowing() ? OnShow : OnHide)(this);
  }
  if (GetParent() != nullptr) {
    inherited::Dispatch(message);
  } else if (GetShowing()) {
    ApplyPosition();
    ::ShowWindow(GetHandle(), SW_SHOW);
  } else {
    ::ShowWindow(GetWindowHandle(), SW_HIDE);
  }
}

// --- Messages --------------------------------------------------------------------------------------------------------

void TCustomForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_SHOWINGCHANGED:
      CMShowingChanged(message);
      break;
    case CM_DIALOGKEY:
      CMDialogKey(message);
      break;
    case WM_ACTIVATE:
      WMActivate(message);
      break;
    case WM_GETMINMAXINFO:
      WMGetMinMaxInfo(message);
      break;
    case WM_NEXTDLGCTL:
      if (message.LParam == 0) {
        SelectNext(message.WParam == 0, true);
      } else if (TWinControl* control = FindControl(message.WParamAs<HWND>())) {
        control->SetFocus();
      }
      break;
    case WM_CLOSE:
      Close();
      break;
    default:
      inherited::Dispatch(message);
  }
}

void TCustomForm::DefaultHandler(TMessage& message) {
  if (FFormStyle == fsMDIForm && HandleAllocated() && FClientHandle != nullptr && message.Msg < CM_BASE) {
    message.Result = ::DefFrameProcW(GetHandle(), FClientHandle, message.Msg, message.WParam, message.LParam);
  } else {
    inherited::DefaultHandler(message);
  }
}

void TCustomForm::CMDialogKey(TMessage& message) {
  const TShiftState shift = KeyDataToShiftState(message.LParam);
  const WPARAM key = message.WParam;
  if (key == VK_TAB && !shift.HasAny({ssCtrl, ssAlt})) {
    SelectNext(!shift.Has(ssShift), true);
    message.Result = 1;
  } else if (key >= VK_LEFT && key <= VK_DOWN && FActiveControl != nullptr) {
    if (TWinControl* next = FActiveControl->GetParent()->FindNextControl(FActiveControl, key >= VK_RIGHT, true)) {
      next->SetFocus();
    }
    message.Result = 1;
  } else {
    inherited::Dispatch(message);
  }
}

void TCustomForm::WMActivate(TMessage& message) {
  const bool changed = Store(FActive, LOWORD(message.WParam) != WA_INACTIVE);
  if (IsDestroying() || GetControlState().Has(csDestroyingHandle)) {
    return;
  }
  if (FActive) {
    Screen().FormActivated(*this);
    if (HIWORD(message.WParam) == 0) {
      RestoreFocus();
    }
  }
  if (changed) {
    (FActive ? OnActivate : OnDeactivate)(this);
  }
}

void TCustomForm::WMGetMinMaxInfo(TMessage& message) {
  MINMAXINFO& limits = *message.LParamAs<MINMAXINFO>();
  for (POINT* track : {&limits.ptMinTrackSize, &limits.ptMaxTrackSize}) {
    const TSize size = GetConstraints().Apply({track->x, track->y});
    *track = {size.cx, size.cy};
  }
}

}  // namespace tamsenvue
