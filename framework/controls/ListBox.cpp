#include "framework/controls/ListBox.h"

#include "framework/controls/Edit.h"
#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{120, 100};
// After a longer pause, in milliseconds, a letter starts a new search.
constexpr DWORD kTypingPause = 1000;
constexpr int kAllRows = -1;

constexpr TListItems::TMessages kListBoxMessages{
    LB_ADDSTRING,  LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,  LB_GETTEXT,
    LB_GETTEXTLEN, LB_GETITEMDATA,  LB_SETITEMDATA,  LB_GETCURSEL,    LB_SETCURSEL,
};

// By TListBoxStyle.
constexpr std::array<DWORD, kEnumCount<TListBoxStyle>> kWindowStyles{
    LBS_HASSTRINGS,
    LBS_HASSTRINGS | LBS_OWNERDRAWFIXED,
    LBS_HASSTRINGS | LBS_OWNERDRAWVARIABLE,
    LBS_NODATA | LBS_OWNERDRAWFIXED,
    LBS_NODATA | LBS_OWNERDRAWFIXED,
};

}  // namespace

WideString TCustomListBox::TVirtualItems::Get(int index) const {
  CheckIndex(index, GetCount());
  WideString data;
  FList.OnData(&FList, index, data);
  return data;
}

TObject* TCustomListBox::TVirtualItems::GetObject(int index) const {
  CheckIndex(index, GetCount());
  TObject* object = nullptr;
  FList.OnDataObject(&FList, index, object);
  return object;
}

int TCustomListBox::TVirtualItems::IndexOf(const WideString& text) const {
  return FList.OnDataFind ? FList.OnDataFind(&FList, text) : -1;
}

void TCustomListBox::TVirtualItems::RefuseChange() {
  throw EListError(L"The items of a virtual list box cannot be changed");
}

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner), FItems(*this, kListBoxMessages) {
  SetControlStyle({csDoubleClicks, csOpaque});
  SetBoundsRect({TPoint(), kDefaultSize});
  SetTabStop(true);
  SetParentColor(false);
}

void TCustomListBox::Publish(TPropertyTable<TCustomListBox>& table) {
  using T = TCustomListBox;
  table.Declare("Style", &T::GetStyle, &T::SetStyle).Default(lbStandard);
  table.Declare("AutoComplete", &T::GetAutoComplete, &T::SetAutoComplete).Default(true);
  table.Declare("BorderStyle", &T::GetBorderStyle, &T::SetBorderStyle).Default(bsSingle);
  table.Declare("Columns", &T::GetColumns, &T::SetColumns).Default(0);
  table.Declare("ExtendedSelect", &T::GetExtendedSelect, &T::SetExtendedSelect).Default(true);
  table.Declare("IntegralHeight", &T::GetIntegralHeight, &T::SetIntegralHeight).Default(false);
  table.Declare("ItemHeight", &T::GetItemHeight, &T::SetItemHeight).Default(kDefaultItemHeight);
  table.Declare("MultiSelect", &T::GetMultiSelect, &T::SetMultiSelect).Default(false);
  table.Declare("Sorted", &T::GetSorted, &T::SetSorted).Default(false);
  table.Declare("Items", &T::FItems);
  table.Declare("OnData", &T::OnData);
  table.Declare("OnDataFind", &T::OnDataFind);
  table.Declare("OnDataObject", &T::OnDataObject);
  table.Declare("OnDrawItem", &T::OnDrawItem);
  table.Declare("OnMeasureItem", &T::OnMeasureItem);
  table.Redeclare("ParentColor").Default(false);
  table.Redeclare("TabStop").Default(true);
}

LRESULT TCustomListBox::Send(UINT msg, int index, LPARAM lParam) const {
  return ::SendMessageW(GetWindowHandle(), msg, static_cast<WPARAM>(index), lParam);
}

// The window of a list that is being made anew still has the old settings.
bool TCustomListBox::WindowHasStyle(LONG style) const {
  return HandleAllocated() && (::GetWindowLongW(GetWindowHandle(), GWL_STYLE) & style) != 0;
}

// --- Rows ------------------------------------------------------------------------------------------------------------

TStrings& TCustomListBox::GetItems() {
  return IsVirtual() ? static_cast<TStrings&>(FVirtualItems) : FItems;
}

const TStrings& TCustomListBox::GetItems() const {
  return IsVirtual() ? static_cast<const TStrings&>(FVirtualItems) : FItems;
}

void TCustomListBox::SetCount(int value) {
  if (!IsVirtual()) {
    throw EListError(L"Only a virtual list box has a count of its own");
  }
  FVirtualCount = std::max(value, 0);
  FVirtualIndex = -1;
  if (HandleAllocated() && Send(LB_SETCOUNT, FVirtualCount) < 0) {
    FVirtualCount = static_cast<int>(Send(LB_GETCOUNT));
    throw EOutOfResources(L"Unable to add an item to the list");
  }
}

void TCustomListBox::Clear() {
  GetItems().Clear();
  FSelection.clear();
}

void TCustomListBox::SetSorted(bool value) {
  if (value != GetSorted()) {
    if (FMultiSelect) {
      ClearSelection();
    }
    FItems.SetSorted(value);
    RecreateWnd();
  }
}

TRect TCustomListBox::ItemRect(int index) {
  HandleNeeded();
  const int count = GetCount();
  TRect bounds;
  if (index >= 0 && index < count) {
    Send(LB_GETITEMRECT, index, ToLParam(&bounds));
  } else if (index == count) {
    const int top = count > 0 ? ItemRect(count - 1).bottom : 0;
    bounds = TRect::FromBounds(0, top, GetClientWidth(), FItemHeight);
  }
  return bounds;
}

int TCustomListBox::ItemAtPos(TPoint point, bool existing) {
  HandleNeeded();
  const TRect client = GetClientRect();
  const int count = GetCount();
  // LB_ITEMFROMPOINT answers in 16 bits, too few for a virtual list.
  for (int index = GetTopIndex(); client.Contains(point) && index < count; ++index) {
    const TRect row = ItemRect(index);
    if (row.Contains(point)) {
      return index;
    }
    if (!row.Intersects(client)) {
      break;
    }
  }
  return existing ? -1 : count;
}

int TCustomListBox::GetTopIndex() const {
  return HandleAllocated() ? static_cast<int>(Send(LB_GETTOPINDEX)) : FTopIndex;
}

void TCustomListBox::SetTopIndex(int value) {
  FTopIndex = value;
  if (HandleAllocated()) {
    Send(LB_SETTOPINDEX, value);
  }
}

// --- Selection -------------------------------------------------------------------------------------------------------

int TCustomListBox::GetItemIndex() const {
  if (!HandleAllocated()) {
    return IsVirtual() ? FVirtualIndex : FItems.GetCurrent();
  }
  return GetCount() > 0 ? static_cast<int>(Send(FMultiSelect ? LB_GETCARETINDEX : LB_GETCURSEL)) : -1;
}

void TCustomListBox::SetItemIndex(int value) {
  const int index = value >= 0 && value < GetCount() ? value : -1;
  if (HandleAllocated()) {
    Send(FMultiSelect ? LB_SETCARETINDEX : LB_SETCURSEL, index);
  } else if (IsVirtual()) {
    FVirtualIndex = index;
  } else {
    FItems.SetCurrent(index);
  }
}

bool TCustomListBox::GetSelected(int index) const {
  CheckIndex(index, GetCount());
  return HandleAllocated() ? Send(LB_GETSEL, index) > 0 : std::ranges::binary_search(GetSelection(), index);
}

void TCustomListBox::SetSelected(int index, bool value) {
  if (GetSelected(index) == value) {
    return;
  }
  if (!FMultiSelect) {
    SetItemIndex(value ? index : -1);
  } else if (HandleAllocated()) {
    Send(LB_SETSEL, value ? TRUE : FALSE, index);
  } else if (value) {
    FSelection.insert(std::ranges::lower_bound(FSelection, index), index);
  } else {
    std::erase(FSelection, index);
  }
}

std::vector<int> TCustomListBox::GetSelection() const {
  std::vector<int> rows;
  if (WindowHasStyle(LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
    rows.resize(std::max<LRESULT>(Send(LB_GETSELCOUNT), 0));
    Send(LB_GETSELITEMS, CountOf(rows), ToLParam(rows.data()));
  } else if (FMultiSelect && !HandleAllocated()) {
    rows.assign(FSelection.begin(), std::ranges::lower_bound(FSelection, GetCount()));
  } else if (const int index = HandleAllocated() ? static_cast<int>(Send(LB_GETCURSEL)) : GetItemIndex(); index >= 0) {
    rows.push_back(index);
  }
  return rows;
}

void TCustomListBox::ClearSelection() {
  FSelection.clear();
  if (!FMultiSelect) {
    SetItemIndex(-1);
  } else if (HandleAllocated()) {
    Send(LB_SETSEL, FALSE, kAllRows);
  }
}

void TCustomListBox::DeleteSelected() {
  const std::vector<int> rows = GetSelection();
  const auto update = UpdateScope(GetItems());
  std::for_each(rows.rbegin(), rows.rend(), [this](int index) { GetItems().Delete(index); });
  FSelection.clear();
}

void TCustomListBox::SetMultiSelect(bool value) {
  if (Store(FMultiSelect, value)) {
    RecreateWnd();
  }
}

void TCustomListBox::SetExtendedSelect(bool value) {
  if (Store(FExtendedSelect, value)) {
    RecreateWnd();
  }
}

// Searches from `first` to the end and on from the top.
int TCustomListBox::FindPrefix(const WideString& prefix, int first) const {
  return IsVirtual() ? FVirtualItems.IndexOf(prefix)
                     : static_cast<int>(Send(LB_FINDSTRING, first - 1, ToLParam(prefix.c_str())));
}

void TCustomListBox::KeyPress(wchar_t& key) {
  inherited::KeyPress(key);
  const DWORD now = ::GetTickCount();
  if (now - std::exchange(FLastTypingTime, now) > kTypingPause) {
    FTypedPrefix.clear();
  }
  const bool isSelectionKey = key == L' ' && FTypedPrefix.empty();
  if (!FAutoComplete || !HandleAllocated() || key < L' ' || isSelectionKey) {
    return;
  }
  FTypedPrefix += std::exchange(key, 0);
  const int current = GetItemIndex();
  const int found = FindPrefix(FTypedPrefix, FTypedPrefix.size() == 1 ? current + 1 : std::max(current, 0));
  if (found >= 0 && found < GetCount() && !(found == current && GetSelected(found))) {
    ClearSelection();
    SetSelected(found, true);
    SetItemIndex(found);
    Perform(CN_COMMAND, MAKEWPARAM(0, LBN_SELCHANGE));
  }
}

// --- Look ------------------------------------------------------------------------------------------------------------

void TCustomListBox::SetStyle(TListBoxStyle value) {
  if (Store(FStyle, value)) {
    RecreateWnd();
  }
}

void TCustomListBox::SetBorderStyle(TBorderStyle value) {
  if (Store(FBorderStyle, value)) {
    RecreateWnd();
  }
}

void TCustomListBox::SetColumns(int value) {
  if (Store(FColumns, std::max(value, 0))) {
    RecreateWnd();
  }
}

void TCustomListBox::SetIntegralHeight(bool value) {
  if (Store(FIntegralHeight, value)) {
    RecreateWnd();
  }
}

void TCustomListBox::SetItemHeight(int value) {
  if (Store(FItemHeight, std::clamp(value, 1, kMaxItemHeight)) && FStyle != lbStandard) {
    RecreateWnd();
  }
}

void TCustomListBox::ApplyColumnWidth() {
  if (FColumns > 0 && HandleAllocated()) {
    Send(LB_SETCOLUMNWIDTH, std::max(GetClientWidth() / FColumns, 1));
  }
}

void TCustomListBox::DrawItem(int index, const TRect& bounds, TOwnerDrawState state) {
  if (OnDrawItem && FStyle != lbVirtual) {
    OnDrawItem(this, index, bounds, state);
  } else {
    DrawItemText(*this, FCanvas, bounds, GetItems().Get(index));
  }
}

void TCustomListBox::MeasureItem(int index, int& height) {
  OnMeasureItem(this, index, height);
}

int TCustomListBox::MeasuredHeight(int index) {
  int height = FItemHeight;
  if (FStyle == lbOwnerDrawVariable) {
    MeasureItem(index, height);
  }
  return std::clamp(height, 1, kMaxItemHeight);
}

// --- The window ------------------------------------------------------------------------------------------------------

void TCustomListBox::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.SystemClass = WC_LISTBOXW;
  params.Style |= WS_HSCROLL | WS_VSCROLL | LBS_NOTIFY | kWindowStyles[Ord(FStyle)];
  if (FMultiSelect) {
    params.Style |= FExtendedSelect ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
  }
  params.Style |= GetSorted() && !IsVirtual() ? LBS_SORT : 0;
  params.Style |= FIntegralHeight ? 0 : LBS_NOINTEGRALHEIGHT;
  params.Style |= FColumns > 0 ? LBS_MULTICOLUMN : 0;
  AddFieldBorder(params, FBorderStyle, GetCtl3D());
}

void TCustomListBox::CreateWnd() {
  const int current = GetItemIndex();
  inherited::CreateWnd();
  if (FStyle != lbStandard && FStyle != lbOwnerDrawVariable) {
    Send(LB_SETITEMHEIGHT, 0, FItemHeight);
  }
  ApplyColumnWidth();
  if (IsVirtual()) {
    SetCount(FVirtualCount);
  } else {
    FItems.MoveToWindow();
  }
  SetItemIndex(current);
  RestoreSelection();
  SetTopIndex(FTopIndex);
}

void TCustomListBox::RestoreSelection() {
  for (const int index : std::exchange(FSelection, {})) {
    if (FMultiSelect && index < GetCount()) {
      SetSelected(index, true);
    }
  }
}

void TCustomListBox::DestroyWnd() {
  FTopIndex = GetTopIndex();
  FSelection = GetSelection();
  if (WindowHasStyle(LBS_NODATA)) {
    FVirtualIndex = static_cast<int>(Send(LB_GETCURSEL));
  }
  FItems.MoveToMemory();
  inherited::DestroyWnd();
}

void TCustomListBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      CNCommand(message);
      break;
    case CN_DRAWITEM: {
      DRAWITEMSTRUCT item = *message.LParamAs<DRAWITEMSTRUCT>();
      item.itemID = GetCount() > 0 ? item.itemID : UINT_MAX;
      PaintOwnerDrawnItem(*this, FCanvas, item, std::bind_front(&TCustomListBox::DrawItem, this));
      break;
    }
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
      inherited::Dispatch(message);
      // WM_MEASUREITEM comes too early for this: the row's text cannot always be read by then.
      if (const int index = static_cast<int>(message.Result); index >= 0 && FStyle == lbOwnerDrawVariable) {
        Send(LB_SETITEMHEIGHT, index, MeasuredHeight(index));
      }
      break;
    case WM_SIZE:
      inherited::Dispatch(message);
      ApplyColumnWidth();
      break;
    case CM_CTL3DCHANGED:
      inherited::Dispatch(message);
      if (FBorderStyle == bsSingle) {
        RecreateWnd();
      }
      break;
    default:
      inherited::Dispatch(message);
  }
}

void TCustomListBox::CNCommand(TMessage& message) {
  if (HIWORD(message.WParam) == LBN_SELCHANGE) {
    Changed();
    Click();
  } else if (HIWORD(message.WParam) == LBN_DBLCLK) {
    DblClick();
  }
}

void TListBox::Publish(TPropertyTable<TListBox>& table) {
  table.Expose("Style");
  ExposeWinControlProperties(table);
  table.Expose({"AutoComplete", "BorderStyle",  "Color",      "Columns",        "Ctl3D",      "ExtendedSelect",
                "Font",         "ImeMode",      "ImeName",    "IntegralHeight", "ItemHeight", "MultiSelect",
                "ParentColor",  "ParentCtl3D",  "ParentFont", "Sorted",         "Items",      "OnData",
                "OnDataFind",   "OnDataObject", "OnDrawItem", "OnMeasureItem"});
}

}  // namespace tamsenvue
