#include "framework/controls/WinControl.h"

#include "framework/controls/ControlLayout.h"
#include "framework/controls/ControlWindow.h"
#include "framework/controls/CustomControl.h"
#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/forms/Form.h"
#include "framework/graphics/Guards.h"

namespace tamsenvue {
namespace {

constexpr UINT kStayPut = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// Visits the children as they are now. A visit may remove or free any of them.
template <class Child, class Visit>
void ForEachChild(const TWinControl& parent, Visit visit) {
  const std::vector<TControl*> children(parent.GetControls().begin(), parent.GetControls().end());
  const std::vector<TLifeGuard> guards(children.begin(), children.end());
  for (TControl* control : children) {
    if (auto* child = dynamic_cast<Child*>(control); child != nullptr && child->GetParent() == &parent) {
      visit(*child);
    }
  }
}

}  // namespace

// --- Life ------------------------------------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
  FBrush.SetColor(GetColor());
}

// BeforeDestruction has done all this, unless it or a descendant's constructor failed.
TWinControl::~TWinControl() {
  for (TControl* control : FControls) {
    control->FParent = nullptr;
  }
  FControls.clear();
  FTabList.clear();
  if (GetParent() != nullptr) {
    std::erase(GetParent()->FTabList, this);
  }
  if (HWND window = FHandle) {
    TControlWindow::Abandon(*this);
    ::DestroyWindow(window);
  }
}

void TWinControl::Publish(TPropertyTable<TWinControl>& table) {
  using T = TWinControl;
  const auto bevel = [&table]<class Value>(std::string_view name, Value TBevelSettings::*field) {
    const auto set = [field](T& control, Value value) {
      TBevelSettings settings = control.FBevel;
      settings.*field = value;
      control.SetBevelSettings(settings);
    };
    return table
        .Declare(
            name, [field](T& control) { return control.FBevel.*field; }, set)
        .Default(TBevelSettings().*field);
  };
  bevel("BevelEdges", &TBevelSettings::Edges);
  bevel("BevelInner", &TBevelSettings::Inner);
  bevel("BevelKind", &TBevelSettings::Kind);
  bevel("BevelOuter", &TBevelSettings::Outer);
  bevel("BevelWidth", &TBevelSettings::Width).Range(1, UINT8_MAX);
  bevel("BorderWidth", &TBevelSettings::BorderWidth).Range(0, UINT8_MAX);
  table.Declare("Ctl3D", &T::GetCtl3D, &T::SetCtl3D).Stored([](const T& control) { return !control.FParentCtl3D; });
  table.Declare("ImeMode", &T::GetImeMode, &T::SetImeMode).Default(imDontCare);
  table.Declare("ImeName", &T::GetImeName, &T::SetImeName);
  table.Declare("ParentCtl3D", &T::GetParentCtl3D, &T::SetParentCtl3D).Default(true);
  table.Declare("TabOrder", &T::GetTabOrder, &T::SetTabOrder).Default(-1);
  table.Declare("TabStop", &T::GetTabStop, &T::SetTabStop).Default(false);
  table.Declare("OnEnter", &T::OnEnter);
  table.Declare("OnExit", &T::OnExit);
  table.Declare("OnKeyDown", &T::OnKeyDown);
  table.Declare("OnKeyPress", &T::OnKeyPress);
  table.Declare("OnKeyUp", &T::OnKeyUp);
}

void TWinControl::BeforeDestruction() {
  Destroying();
  DestroyHandle();
  while (!FControls.empty()) {
    TControl& child = *FControls.back();
    FreeWithSelf(child);
    // A child that is being freed further up the stack has not left yet.
    child.TControl::SetParent(nullptr);
  }
  inherited::BeforeDestruction();
}

void TWinControl::ReadState(TReader& reader) {
  const TScopedValue noAlignment(FAlignLevel, FAlignLevel + 1);
  inherited::ReadState(reader);
  std::ranges::stable_sort(FTabList, {},
                           [](const auto* control) { return static_cast<unsigned>(control->FLoadedTabOrder); });
}

void TWinControl::Loaded() {
  inherited::Loaded();
  Realign();
  UpdateShowing();
}

void TWinControl::GetChildren(const std::function<void(TComponent&)>& visit, TComponent& root) {
  for (TControl* control : FControls) {
    // A root that takes no controls makes its nameless children by itself.
    const bool isPart = control->GetComponentStyle().Has(csSubComponent) ||
                        (&root == this && !GetControlStyle().Has(csAcceptsControls) && control->GetName().empty());
    if (control->GetOwner() == &root && !isPart) {
      visit(*control);
    }
  }
  inherited::GetChildren(visit, root);
}

// --- The window ------------------------------------------------------------------------------------------------------

HWND TWinControl::GetHandle() {
  if (FHandle == nullptr && !IsFreed()) {
    CreateHandle();
    if (!FShowing) {
      UpdateShowing();
    }
  }
  return FHandle;
}

void TWinControl::CreateHandle() {
  if (FHandle == nullptr && GetParent() != nullptr) {
    GetParent()->HandleNeeded();
  }
  if (FHandle != nullptr) {
    return;
  }
  CreateWnd();
  if (GetParent() != nullptr && FHandle != nullptr) {
    const auto& siblings = GetParent()->FControls;
    const auto inFront =
        std::find_if(std::ranges::find(siblings, this) + 1, siblings.end(), [](const TControl* sibling) {
          const auto* windowed = dynamic_cast<const TWinControl*>(sibling);
          return windowed != nullptr && windowed->HandleAllocated();
        });
    ::SetWindowPos(FHandle, inFront != siblings.end() ? static_cast<TWinControl*>(*inFront)->FHandle : HWND_TOP, 0, 0,
                   0, 0, kStayPut);
  }
  Realign();
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = GetTextValue();
  params.Style = WS_CHILD | WS_CLIPSIBLINGS | (GetControlStyle().Has(csAcceptsControls) ? WS_CLIPCHILDREN : 0) |
                 (GetEnabled() ? 0 : WS_DISABLED) | (FTabStop ? WS_TABSTOP : 0);
  params.ClassStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  params.Bounds = GetBoundsRect();
  params.WndParent = GetParent() != nullptr ? GetParent()->GetHandle() : nullptr;
  AddBiDiModeExStyle(params.ExStyle);
}

void TWinControl::AddBiDiModeExStyle(DWORD& exStyle) const {
  exStyle |= UseRightToLeftReading() ? WS_EX_RTLREADING : 0;
  exStyle |= UseRightToLeftScrollBar() ? WS_EX_LEFTSCROLLBAR : 0;
  exStyle |= UseRightToLeftAlignment() && GetControlsAlignment() == taLeftJustify ? WS_EX_RIGHT : 0;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & WS_CHILD) != 0 && params.WndParent == nullptr) {
    throw EInvalidOperation(Format(L"Control '%s' has no parent window", GetName().empty() ? ClassName() : GetName()));
  }
  TControlWindow::Make(*this, params);
  Perform(WM_SETFONT, ToWParam(GetFont().GetHandle()));
}

void TWinControl::DestroyHandle() {
  if (FHandle == nullptr || GetControlState().Has(csDestroyingHandle)) {
    return;
  }
  const TLifeGuard guard(this);
  FControlState.Include(csDestroyingHandle);
  const TScopeExit done([this] { FControlState.Exclude(csDestroyingHandle); });
  // Out of sight and off the focus first, so that the children do not vanish one by one.
  ::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0, kStayPut | SWP_NOZORDER | SWP_HIDEWINDOW);
  ForEachChild<TWinControl>(*this, [](TWinControl& child) { child.DestroyHandle(); });
  DestroyWnd();
}

void TWinControl::DestroyWnd() {
  TControl::SetTextValue(TWinControl::GetTextValue());
  if (FHandle != nullptr) {
    TControlCanvas::ReleaseBorrowed(FHandle);
    ::DestroyWindow(FHandle);
  }
}

void TWinControl::RecreateWnd() {
  if (FHandle != nullptr && !IsDestroying() && !GetControlState().HasAny({csRecreating, csDestroyingHandle})) {
    Perform(CM_RECREATEWND);
  }
}

void TWinControl::CMRecreateWnd() {
  const auto inside = [this](HWND window) {
    TWinControl* control = FindControl(window);
    control = control != nullptr ? control : FindControl(::GetParent(window));
    return ContainsControl(control) ? control : nullptr;
  };
  TWinControl* focused = inside(::GetFocus());
  TWinControl* captor = inside(::GetCapture());
  const TLifeGuard focusedGuard(focused);
  const TLifeGuard captorGuard(captor);
  const TScopedValue keepFocus(FRecreatingAny, true);
  FControlState.Include(csRecreating);
  const TScopeExit done([this] { FControlState.Exclude(csRecreating); });
  DestroyHandle();
  HandleNeeded();
  if (focused != nullptr && focused->HandleAllocated()) {
    ::SetFocus(focused->FHandle);
  }
  if (captor != nullptr && captor->HandleAllocated()) {
    ::SetCapture(captor->FHandle);
  }
}

void TWinControl::UpdateShowing() {
  const TLifeGuard guard(this);
  const bool placed = IsTopLevel() || (GetParent() != nullptr && GetParent()->FShowing);
  const bool changed = Store(FShowing, placed && GetVisible() && !IsLoading() && !IsDestroying());
  if (FShowing) {
    TScopeExit undo([this] { FShowing = false; });
    HandleNeeded();
    undo.Dismiss();
  }
  ForEachChild<TWinControl>(*this, [](TWinControl& child) { child.UpdateShowing(); });
  // A control that is hidden inside a hidden parent must not come back with it.
  if (FHandle != nullptr && (changed || (!GetVisible() && GetParent() != nullptr && HasStyle(WS_VISIBLE)))) {
    Perform(CM_SHOWINGCHANGED);
  }
}

bool TWinControl::HasStyle(DWORD style) const {
  return (::GetWindowLongW(FHandle, GWL_STYLE) & style) != 0;
}

void TWinControl::MarkHidden() {
  FShowing = false;
  for (TWinControl* child : FTabList) {
    child->MarkHidden();
  }
}

void TWinControl::SetParent(TWinControl* value) {
  if (value == GetParent()) {
    return;
  }
  if (TCustomForm* form = GetParentForm(*this)) {
    form->DefocusControl(*this);
  }
  DestroyHandle();
  inherited::SetParent(value);
  UpdateShowing();
}

// The system's procedure is called directly: a descendant may give the text messages a meaning of its own.
WideString TWinControl::GetTextValue() const {
  if (FHandle == nullptr || FSystemProc == nullptr) {
    return inherited::GetTextValue();
  }
  WideString text(::CallWindowProcW(FSystemProc, FHandle, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
  text.resize(::CallWindowProcW(FSystemProc, FHandle, WM_GETTEXT, text.size(), ToLParam(text.data())));
  return text;
}

void TWinControl::SetTextValue(const WideString& value) {
  inherited::SetTextValue(value);
  TMessage message{WM_SETTEXT, 0, ToLParam(value.c_str())};
  TWinControl::DefaultHandler(message);
}

TWinControl* FindControl(HWND window) {
  return TControlWindow::Find(window);
}

TControl* FindControlAt(TPoint screenPoint, bool allowDisabled) {
  for (HWND window = ::WindowFromPoint(screenPoint); window != nullptr; window = ::GetParent(window)) {
    if (TWinControl* control = FindControl(window)) {
      TControl* child = control->ControlAtPos(control->ScreenToClient(screenPoint), allowDisabled, allowDisabled);
      return child != nullptr ? child : control;
    }
  }
  return nullptr;
}

// --- Place -----------------------------------------------------------------------------------------------------------

TRect TWinControl::GetClientRect() const {
  TRect client(TPoint(), TControlWindow::InsideBevel(inherited::GetClientRect(), FBevel).Size());
  if (FHandle != nullptr) {
    ::GetClientRect(FHandle, &client);
  }
  return client;
}

TPoint TWinControl::GetClientOrigin() const {
  TPoint origin;
  return FHandle != nullptr && ::ClientToScreen(FHandle, &origin) != FALSE ? origin : inherited::GetClientOrigin();
}

void TWinControl::ApplyBounds(const TRect& oldBounds) {
  const bool resized = GetBoundsRect().Size() != oldBounds.Size();
  if (FHandle != nullptr && ::IsIconic(FHandle) == FALSE) {
    ::SetWindowPos(FHandle, nullptr, GetLeft(), GetTop(), GetWidth(), GetHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (resized) {
    Realign();
  }
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
  const UINT flags = message.LParamAs<WINDOWPOS>()->flags;
  const TRect oldBounds = GetBoundsRect();
  if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE) && ::IsIconic(FHandle) == FALSE) {
    TRect bounds;
    ::GetWindowRect(FHandle, &bounds);
    TPoint origin = bounds.TopLeft();
    if (HasStyle(WS_CHILD)) {
      ::ScreenToClient(::GetParent(FHandle), &origin);
    }
    UpdateBoundsRect({origin, bounds.Size()});
  }
  if ((flags & SWP_NOSIZE) == 0 && (FClassStyle & (CS_HREDRAW | CS_VREDRAW)) != 0) {
    ::RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
  }
  const bool resizedFromOutside = GetBoundsRect().Size() != oldBounds.Size();
  DefaultHandler(message);
  if (resizedFromOutside && !IsLoading()) {
    TControl::RequestAlign();
    Resize();
  }
}

void TWinControl::BringToFront() {
  inherited::BringToFront();
  if (FHandle != nullptr) {
    SetZOrder(HWND_TOP);
  }
}

void TWinControl::SetZOrder(HWND after) {
  ::SetWindowPos(GetHandle(), after, 0, 0, 0, 0, kStayPut);
}

void TWinControl::ChangeScale(int multiplier, int divisor) {
  DisableAlign();
  const TScopeExit align([this] { EnableAlign(); });
  inherited::ChangeScale(multiplier, divisor);
  ForEachChild<TControl>(*this, [=](TControl& child) { child.ChangeScale(multiplier, divisor); });
}

void TWinControl::CanAutoSize(TSize& size) {
  TRect content;
  for (const TControl* control : FControls) {
    const TRect bounds = control->GetVisible() ? control->GetBoundsRect() : TRect();
    ::UnionRect(&content, &content, &bounds);
  }
  if (!content.IsEmpty()) {
    size = {content.right + GetWidth() - GetClientWidth(), content.bottom + GetHeight() - GetClientHeight()};
  }
}

// --- Children --------------------------------------------------------------------------------------------------------

TControl* TWinControl::GetControl(int index) const {
  CheckIndex(index, GetControlCount());
  return FControls[index];
}

void TWinControl::InsertControl(TControl& control) {
  control.FParent = this;
  FControls.push_back(&control);
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
    FTabList.push_back(windowed);
  }
}

void TWinControl::RemoveControl(TControl& control) {
  control.FParent = nullptr;
  std::erase(FControls, &control);
  std::erase(FTabList, &control);
  Realign();
}

bool TWinControl::ContainsControl(const TControl* control) const {
  return control != nullptr && (control == this || ContainsControl(control->GetParent()));
}

TControl* TWinControl::ControlAtPos(TPoint point, bool allowDisabled, bool allowWinControls) const {
  const auto found = std::find_if(FControls.rbegin(), FControls.rend(), [&](const TControl* control) {
    return control->GetVisible() && control->GetBoundsRect().Contains(point) &&
           (allowDisabled || control->GetEnabled()) &&
           (allowWinControls || dynamic_cast<const TWinControl*>(control) == nullptr);
  });
  return found != FControls.rend() ? *found : nullptr;
}

void TWinControl::Broadcast(TMessage& message) {
  ForEachChild<TControl>(*this, [&message](TControl& child) {
    if (message.Result == 0) {
      child.Perform(message);
    }
  });
}

void TWinControl::NotifyControls(UINT msg) {
  TMessage message{msg};
  Broadcast(message);
}

void TWinControl::EnableAlign() {
  if (--FAlignLevel == 0 && FAlignPending) {
    Realign();
  }
}

void TWinControl::AlignControl(TControl* control) {
  if (FAlignLevel > 0 || IsDestroying()) {
    FAlignPending = true;
    return;
  }
  const TLifeGuard guard(this);
  {
    const TScopedValue aligning(FAlignLevel, 1);
    TRect area = GetClientRect();
    AlignControls(control, area);
    FAlignPending = false;
  }
  if (GetAutoSize()) {
    AdjustSize();
  }
}

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  if (!FControls.empty() && (FHandle == nullptr || ::IsIconic(FHandle) == FALSE)) {
    AdjustClientRect(rect);
    TControlLayout::Arrange(FControls, control, rect, GetAnchorSize());
  }
}

// --- Look ------------------------------------------------------------------------------------------------------------

void TWinControl::SetCtl3D(bool value) {
  if (Store(FCtl3D, value)) {
    FParentCtl3D = false;
    Perform(CM_CTL3DCHANGED);
  }
}

void TWinControl::SetParentCtl3D(bool value) {
  if (Store(FParentCtl3D, value)) {
    Perform(CM_PARENTCTL3DCHANGED);
  }
}

void TWinControl::SetBevelSettings(const TBevelSettings& value) {
  if (Store(FBevel, value) && FHandle != nullptr) {
    ::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0, kStayPut | SWP_NOZORDER | SWP_FRAMECHANGED);
    Invalidate();
  }
}

void TWinControl::SetBorderWidth(int value) {
  TBevelSettings settings = FBevel;
  settings.BorderWidth = value;
  SetBevelSettings(settings);
}

void TWinControl::Invalidate() {
  if (FHandle != nullptr) {
    ::InvalidateRect(FHandle, nullptr, GetControlStyle().Has(csOpaque) ? FALSE : TRUE);
  }
}

void TWinControl::Update() {
  if (FHandle != nullptr) {
    ::UpdateWindow(FHandle);
  }
}

void TWinControl::WMPaint(TMessage& message) {
  const bool hasWindowless = FControls.size() > FTabList.size();
  if (FHandle == nullptr || (FSystemProc != nullptr && !hasWindowless && !GetControlState().Has(csCustomPaint))) {
    DefaultHandler(message);
  } else if (message.WParam != 0) {
    PaintAll(message.WParamAs<HDC>());
  } else {
    const TPaintDC paint(FHandle);
    PaintAll(paint.get());
  }
}

void TWinControl::PaintAll(HDC dc) {
  {
    const TDCStateGuard state(dc);
    PaintWindow(dc);
  }
  PaintControls(dc);
}

void TWinControl::PaintWindow(HDC dc) {
  if (FSystemProc != nullptr) {
    TMessage message{WM_PAINT, ToWParam(dc)};
    DefaultHandler(message);
  }
}

void TWinControl::PaintControls(HDC dc) {
  ForEachChild<TGraphicControl>(*this, [dc](TControl& child) {
    const TRect bounds = child.GetBoundsRect();
    if (child.GetVisible() && ::RectVisible(dc, &bounds) != FALSE) {
      const TDCStateGuard state(dc);
      ::OffsetWindowOrgEx(dc, -bounds.left, -bounds.top, nullptr);
      ::IntersectClipRect(dc, 0, 0, bounds.Width(), bounds.Height());
      child.Perform(WM_PAINT, ToWParam(dc));
    }
  });
}

// --- Messages --------------------------------------------------------------------------------------------------------

void TWinControl::Dispatch(TMessage& message) {
  if (!DispatchWindow(message) && !DispatchInput(message) && !DispatchAppearance(message) && !Reflect(message)) {
    inherited::Dispatch(message);
  }
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (FHandle != nullptr && (message.Msg < CM_BASE || message.Msg >= MAXINTATOM)) {
    message.Result = ::CallWindowProcW(FSystemProc != nullptr ? FSystemProc : ::DefWindowProcW, FHandle, message.Msg,
                                       message.WParam, message.LParam);
  }
}

bool TWinControl::DispatchWindow(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      WMPaint(message);
      return true;
    case WM_ERASEBKGND: {
      const TRect client = GetClientRect();
      ::FillRect(message.WParamAs<HDC>(), &client, FBrush.GetHandle());
      message.Result = 1;
      return true;
    }
    case WM_NCCALCSIZE:
      DefaultHandler(message);
      *message.LParamAs<RECT>() = TControlWindow::InsideBevel(*message.LParamAs<RECT>(), FBevel);
      return true;
    case WM_NCPAINT:
      DefaultHandler(message);
      TControlWindow::PaintBevel(*this);
      return true;
    case WM_WINDOWPOSCHANGED:
      WMWindowPosChanged(message);
      return true;
    case WM_SIZE:
      DefaultHandler(message);
      Realign();
      return true;
    case CM_RECREATEWND:
      CMRecreateWnd();
      return true;
    case CM_SHOWINGCHANGED:
      if (FShowing || !GetVisible()) {
        ::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                       kStayPut | SWP_NOZORDER | (FShowing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
      }
      return true;
    default:
      return false;
  }
}

bool TWinControl::DispatchAppearance(TMessage& message) {
  UINT toChildren = 0;
  switch (message.Msg) {
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
      AvailabilityChanged();
      return message.Msg == CM_VISIBLECHANGED;
    case CM_COLORCHANGED:
      FBrush.SetColor(GetColor());
      toChildren = CM_PARENTCOLORCHANGED;
      break;
    case CM_FONTCHANGED:
      if (FHandle != nullptr) {
        Perform(WM_SETFONT, ToWParam(GetFont().GetHandle()));
      }
      toChildren = CM_PARENTFONTCHANGED;
      break;
    case CM_SHOWHINTCHANGED:
      toChildren = CM_PARENTSHOWHINTCHANGED;
      break;
    case CM_BIDIMODECHANGED:
      RecreateWnd();
      toChildren = CM_PARENTBIDIMODECHANGED;
      break;
    case CM_CTL3DCHANGED:
      toChildren = CM_PARENTCTL3DCHANGED;
      break;
    case CM_PARENTCTL3DCHANGED:
      if (FParentCtl3D && GetParent() != nullptr && !FReadingState) {
        SetCtl3D(GetParent()->FCtl3D);
        FParentCtl3D = true;
      }
      return true;
    case WM_SYSCOLORCHANGE:
      Perform(CM_SYSCOLORCHANGE);
      return false;
    case CM_SYSCOLORCHANGE:
      // Makes the brush anew.
      FBrush.SetStyle(bsClear);
      FBrush.SetColor(GetColor());
      toChildren = CM_SYSCOLORCHANGE;
      break;
    default:
      return false;
  }
  inherited::Dispatch(message);
  NotifyControls(toChildren);
  return true;
}

void TWinControl::AvailabilityChanged() {
  if (TCustomForm* form = GetParentForm(*this); form != nullptr && form != this && !(GetVisible() && GetEnabled())) {
    form->DefocusControl(*this);
  }
  if (FHandle != nullptr) {
    ::EnableWindow(FHandle, GetEnabled() ? TRUE : FALSE);
  }
  UpdateShowing();
}

// What a child window tells its parent is the child control's business.
bool TWinControl::Reflect(TMessage& message) {
  const bool asksColors = message.Msg >= WM_CTLCOLORMSGBOX && message.Msg <= WM_CTLCOLORSTATIC;
  HWND sender = nullptr;
  if (message.Msg == WM_COMMAND || asksColors) {
    sender = reinterpret_cast<HWND>(message.LParam);
  } else if (message.Msg == WM_NOTIFY && message.LParam != 0) {
    sender = message.LParamAs<NMHDR>()->hwndFrom;
  } else if (message.Msg == WM_DRAWITEM || message.Msg == WM_MEASUREITEM) {
    sender = ::GetDlgItem(FHandle, static_cast<int>(message.WParam));
  }
  TWinControl* child = sender != nullptr ? FindControl(sender) : nullptr;
  if (child == nullptr || child == this) {
    return false;
  }
  if (asksColors) {
    ::SetTextColor(message.WParamAs<HDC>(), ColorToRGB(child->GetFont().GetColor()));
    ::SetBkColor(message.WParamAs<HDC>(), ColorToRGB(child->FBrush.GetColor()));
    message.Result = ToLParam(child->FBrush.GetHandle());
  } else {
    message.Result = child->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
  }
  return true;
}

}  // namespace tamsenvue
