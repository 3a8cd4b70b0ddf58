#include "framework/controls/ComboBox.h"

#include "framework/core/Scope.h"
#include "framework/forms/Application.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{140, 21};
constexpr int kSelectionField = -1;

constexpr TListItems::TMessages kComboBoxMessages{
    CB_ADDSTRING,    CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,  CB_GETLBTEXT,
    CB_GETLBTEXTLEN, CB_GETITEMDATA,  CB_SETITEMDATA,  CB_GETCURSEL,    CB_SETCURSEL,
};

// By TComboBoxStyle.
constexpr std::array<DWORD, kEnumCount<TComboBoxStyle>> kWindowStyles{
    CBS_DROPDOWN,
    CBS_SIMPLE | CBS_NOINTEGRALHEIGHT,
    CBS_DROPDOWNLIST,
    CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
    CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE,
};

}  // namespace

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner), FItems(*this, kComboBoxMessages) {
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetBoundsRect({TPoint(), kDefaultSize});
  SetTabStop(true);
  SetParentColor(false);
  FItems.OnVacate = {this, &TCustomComboBox::ItemsVacate};
}

void TCustomComboBox::Publish(TPropertyTable<TCustomComboBox>& table) {
  using T = TCustomComboBox;
  table.Declare("Style", &T::GetStyle, &T::SetStyle).Default(csDropDown);
  table.Declare("DropDownCount", &T::GetDropDownCount, &T::SetDropDownCount).Default(kDefaultDropDownCount);
  table.Declare("ItemHeight", &T::GetItemHeight, &T::SetItemHeight).Default(kDefaultItemHeight);
  table.Declare("MaxLength", &T::GetMaxLength, &T::SetMaxLength).Default(0);
  table.Declare("Sorted", &T::GetSorted, &T::SetSorted).Default(false);
  table.Declare("Items", [](T& box) -> TStrings& { return box.GetItems(); });
  table.Declare("ItemIndex", &T::GetItemIndex, &T::SetItemIndex).Default(-1);
  table.Declare("OnChange", &T::OnChange);
  table.Declare("OnDrawItem", &T::OnDrawItem);
  table.Declare("OnDropDown", &T::OnDropDown);
  table.Declare("OnMeasureItem", &T::OnMeasureItem);
  table.Declare("OnSelect", &T::OnSelect);
  table.Redeclare("ParentColor").Default(false);
  table.Redeclare("TabStop").Default(true);
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (Store(FStyle, value)) {
    RecreateWnd();
  }
}

void TCustomComboBox::SetItemIndex(int value) {
  FItems.SetCurrent(value);
  if (!HandleAllocated()) {
    inherited::SetTextValue(GetItemIndex() >= 0 ? FItems.Get(GetItemIndex()) : WideString());
  }
}

void TCustomComboBox::SetSorted(bool value) {
  if (value != GetSorted()) {
    FItems.SetSorted(value);
    RecreateWnd();
  }
}

TTextRange TCustomComboBox::GetSelection() const {
  if (!FEditHook) {
    return FSelection;
  }
  int start = 0;
  int end = 0;
  ::SendMessageW(FEditHook->GetHandle(), EM_GETSEL, ToWParam(&start), ToLParam(&end));
  return {start, end - start};
}

void TCustomComboBox::SetSelection(TTextRange value) {
  FSelection = value;
  if (FEditHook) {
    ::SendMessageW(FEditHook->GetHandle(), EM_SETSEL, value.Start, value.Start + value.Length);
  }
}

bool TCustomComboBox::GetDroppedDown() const {
  return HandleAllocated() && ::SendMessageW(GetWindowHandle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TCustomComboBox::SetDropDownCount(int value) {
  FDropDownCount = std::max(value, 1);
  if (HandleAllocated()) {
    Perform(CB_SETMINVISIBLE, FDropDownCount);
  }
}

void TCustomComboBox::SetMaxLength(int value) {
  FMaxLength = std::max(value, 0);
  if (HandleAllocated()) {
    Perform(CB_LIMITTEXT, FMaxLength);
  }
}

void TCustomComboBox::SetItemHeight(int value) {
  if (Store(FItemHeight, std::clamp(value, 1, kMaxItemHeight)) && IsOwnerDrawn()) {
    RecreateWnd();
  }
}

WideString TCustomComboBox::GetTextValue() const {
  if (HasEditPart()) {
    return inherited::GetTextValue();
  }
  return GetItemIndex() >= 0 ? FItems.Get(GetItemIndex()) : WideString();
}

void TCustomComboBox::SetTextValue(const WideString& value) {
  if (HasEditPart()) {
    inherited::SetTextValue(value);
  } else {
    SetItemIndex(FItems.IndexOf(value));
  }
}

bool TCustomComboBox::Focused() const {
  return HandleAllocated() && (inherited::Focused() || ::IsChild(GetWindowHandle(), ::GetFocus()) != FALSE);
}

void TCustomComboBox::SetBounds(int left, int top, int width, int height) {
  const bool heightIsFixed = HandleAllocated() && FStyle != csSimple;
  inherited::SetBounds(left, top, width, heightIsFixed ? GetHeight() : height);
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.SystemClass = WC_COMBOBOXW;
  params.Style |= WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL | kWindowStyles[Ord(FStyle)];
  if (GetSorted()) {
    params.Style |= CBS_SORT;
  }
}

void TCustomComboBox::CreateWnd() {
  const WideString text = GetText();
  inherited::CreateWnd();
  SetDropDownCount(FDropDownCount);
  SetMaxLength(FMaxLength);
  ApplyItemHeight();
  FItems.MoveToWindow();
  if (HasEditPart()) {
    HookEditPart();
    SetTextValue(text);
    SetSelection(FSelection);
  }
  AdoptWindowHeight();
}

void TCustomComboBox::DestroyWnd() {
  FSelection = GetSelection();
  FEditHook.reset();
  FItems.MoveToMemory();
  inherited::DestroyWnd();
}

void TCustomComboBox::HookEditPart() {
  COMBOBOXINFO parts{.cbSize = sizeof parts};
  Win32Check(::GetComboBoxInfo(GetWindowHandle(), &parts));
  FEditHook.emplace(parts.hwndItem, [this](TMessage& message) {
    const TLifeGuard alive(this);
    EditWndProc(message);
  });
}

int TCustomComboBox::MeasuredHeight(int index) {
  int height = FItemHeight;
  MeasureItem(index, height);
  return std::clamp(height, 1, kMaxItemHeight);
}

void TCustomComboBox::ApplyItemHeight() {
  if (IsOwnerDrawn()) {
    Perform(CB_SETITEMHEIGHT, static_cast<WPARAM>(kSelectionField), FItemHeight);
  }
  if (FStyle == csOwnerDrawFixed) {
    Perform(CB_SETITEMHEIGHT, 0, MeasuredHeight(-1));
  }
}

void TCustomComboBox::AdoptWindowHeight() {
  TRect window;
  if (::GetWindowRect(GetWindowHandle(), &window) != FALSE && window.Height() != GetHeight()) {
    inherited::SetBounds(GetLeft(), GetTop(), GetWidth(), window.Height());
  }
}

void TCustomComboBox::Change() {
  Changed();
  OnChange(this);
}

void TCustomComboBox::DoSelect() {
  OnSelect(this);
}

void TCustomComboBox::DrawItem(int index, const TRect& bounds, TOwnerDrawState state) {
  if (OnDrawItem) {
    OnDrawItem(this, index, bounds, state);
  } else {
    DrawItemText(*this, FCanvas, bounds, FItems.Get(index));
  }
}

void TCustomComboBox::MeasureItem(int index, int& height) {
  if (index >= 0) {
    OnMeasureItem(this, index, height);
  }
}

void TCustomComboBox::EditWndProc(TMessage& message) {
  HWND edit = FEditHook->GetHandle();
  switch (message.Msg) {
    case WM_SETFOCUS:
      if (TCustomForm* form = GetParentForm(*this)) {
        form->SetFocusedControl(*this);
      }
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
      if (DoKey(message)) {
        return;
      }
      break;
    case WM_MOUSEMOVE: {
      TPoint point = message.Point();
      ::MapWindowPoints(edit, GetWindowHandle(), &point, 1);
      Application().HintMouseMessage(this, {WM_MOUSEMOVE, message.WParam, point.ToLParam()});
      break;
    }
    default:
      break;
  }
  // A handler may have made the window anew.
  if (::IsWindow(edit) != FALSE) {
    TWindowHook::CallPrevious(edit, message);
  }
}

void TCustomComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      CNCommand(message);
      break;
    case CN_DRAWITEM:
      PaintOwnerDrawnItem(*this, FCanvas, *message.LParamAs<DRAWITEMSTRUCT>(),
                          std::bind_front(&TCustomComboBox::DrawItem, this));
      break;
    case CN_MEASUREITEM: {
      auto& item = *message.LParamAs<MEASUREITEMSTRUCT>();
      item.itemHeight = FStyle == csOwnerDrawVariable ? MeasuredHeight(static_cast<int>(item.itemID)) : FItemHeight;
      break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      WMCtlColor(message);
      break;
    case WM_GETDLGCODE:
      inherited::Dispatch(message);
      // Enter and Escape close an open list, not the form.
      message.Result |= GetDroppedDown() ? DLGC_WANTALLKEYS : 0;
      break;
    case CM_FONTCHANGED:
      inherited::Dispatch(message);
      if (HandleAllocated()) {
        ApplyItemHeight();
        AdoptWindowHeight();
      }
      break;
    default:
      inherited::Dispatch(message);
  }
}

void TCustomComboBox::CNCommand(TMessage& message) {
  switch (HIWORD(message.WParam)) {
    case CBN_SELCHANGE:
      // The system copies the choice into the edit part only after this notification.
      if (HasEditPart() && GetItemIndex() >= 0) {
        SetText(FItems.Get(GetItemIndex()));
      }
      Click();
      DoSelect();
      Change();
      break;
    case CBN_EDITCHANGE:
      Change();
      break;
    case CBN_DROPDOWN:
      OnDropDown(this);
      break;
    default:
      break;
  }
}

// The edit part and the list are no controls, so nobody else knows their colours.
void TCustomComboBox::WMCtlColor(TMessage& message) {
  HDC dc = message.WParamAs<HDC>();
  ::SetTextColor(dc, ColorToRGB(GetFont().GetColor()));
  ::SetBkColor(dc, ColorToRGB(GetColor()));
  message.Result = ToLParam(GetBrush().GetHandle());
}

void TComboBox::Publish(TPropertyTable<TComboBox>& table) {
  ExposeComboBoxProperties(table);
}

}  // namespace tamsenvue
