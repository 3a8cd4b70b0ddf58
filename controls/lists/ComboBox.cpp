#include "controls/lists/ComboBox.h"

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"
#include "support/core/OdcApplication.h"

namespace tamsenvue {
namespace {

// After a deletion the search waits this much longer, in milliseconds, before it puts text back.
constexpr int kDeletionDelay = 1000;
constexpr int kMaxDelay = 65500;
// The room that each row has for the separator, and the heights of the separator's lines above a row's bottom.
constexpr int kSeparatorRoom = 4;
constexpr int kSeparatorRises[] = {3, 1};

bool IsNavigationKey(WORD key) {
  return key >= VK_PRIOR && key <= VK_DOWN;
}

void DrawRing(HDC dc, const TRect& bounds, int inset, int systemColor) {
  const TRect ring = bounds.Inflated(-inset, -inset);
  ::FrameRect(dc, &ring, ::GetSysColorBrush(systemColor));
}

}  // namespace

TOdcCustomComboBox::TOdcCustomComboBox(TComponent* owner) : inherited(owner) {
  SetControlStyle(GetControlStyle() + csReplicatable);
}

void TOdcCustomComboBox::Publish(TPropertyTable<TOdcCustomComboBox>& table) {
  using T = TOdcCustomComboBox;
  table.Declare("About", &T::About);
  table.Declare("DropDownWidth", &T::GetDropDownWidth, &T::SetDropDownWidth).Default(0);
  table.Declare("Flat", &T::GetFlat, &T::SetFlat).Default(false);
  table.Declare("FocusControl", &T::GetFocusControl, &T::SetFocusControl);
  table.Declare("Interval", &T::GetInterval, &T::SetInterval).Default(kDefaultInterval);
  table.Declare("MRUList", &T::GetMRUList, &T::SetMRUList).Default(false);
  table.Declare("MRUMax", &T::GetMRUMax, &T::SetMRUMax).Default(kDefaultMRUMax);
  table.Declare("Search", &T::GetSearch, &T::SetSearch).Default(false);
  table.Declare("UseGlobalTimer", &T::GetUseGlobalTimer, &T::SetUseGlobalTimer).Default(false);
  table.Declare("OnEditClick", &T::OnEditClick);
}

void TOdcCustomComboBox::BeforeDestruction() {
  FSearchTimer.reset();
  inherited::BeforeDestruction();
}

void TOdcCustomComboBox::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FFocusControl) {
    FFocusControl = nullptr;
  }
}

void TOdcCustomComboBox::CreateWnd() {
  inherited::CreateWnd();
  Perform(CB_SETDROPPEDWIDTH, FDropDownWidth);
}

void TOdcCustomComboBox::SetDropDownWidth(int value) {
  if (Store(FDropDownWidth, std::max(value, 0)) && HandleAllocated()) {
    // The system takes 0 for a question, and any other small width for "as wide as the box".
    Perform(CB_SETDROPPEDWIDTH, std::max(FDropDownWidth, 1));
  }
}

// --- Recently used items ---------------------------------------------------------------------------------------------

void TOdcCustomComboBox::SetMRUList(bool value) {
  if (!Store(FMRUList, value)) {
    return;
  }
  TrimRecentItems(0);
  if (value && GetStyle() != csOwnerDrawFixed) {
    SetStyle(csOwnerDrawFixed);
  } else {
    RecreateWnd();
  }
}

void TOdcCustomComboBox::SetMRUMax(int value) {
  FMRUMax = value;
  TrimRecentItems(value);
}

void TOdcCustomComboBox::TrimRecentItems(int count) {
  const bool losesChoice = GetItemIndex() >= std::max(count, 0) && isMRUItem(GetItemIndex());
  const WideString choice = GetText();
  while (FMRUCount > std::max(count, 0)) {
    GetItems().Delete(FMRUCount - 1);
  }
  if (losesChoice) {
    SetItemIndex(GetItems().IndexOf(choice));
  }
}

void TOdcCustomComboBox::ItemsVacate(int first, int count) {
  FMRUCount -= std::clamp(FMRUCount - first, 0, count);
}

void TOdcCustomComboBox::RememberChoice() {
  const int chosen = GetItemIndex();
  if (!FMRUList || FMRUMax <= 0 || chosen < 0) {
    return;
  }
  TStrings& items = GetItems();
  const WideString text = items.Get(chosen);
  for (int index = 0; index < FMRUCount; ++index) {
    if (items.Get(index) == text) {
      SetItemIndex(index);
      return;
    }
  }
  TObject* object = items.GetObject(chosen);
  TrimRecentItems(FMRUMax - 1);
  items.InsertObject(0, text, object);
  ++FMRUCount;
  SetItemIndex(0);
}

void TOdcCustomComboBox::MeasureItem(int index, int& height) {
  inherited::MeasureItem(index, height);
  height += FMRUList ? kSeparatorRoom : 0;
}

void TOdcCustomComboBox::DrawItem(int index, const TRect& bounds, TOwnerDrawState state) {
  inherited::DrawItem(index, bounds, state);
  const bool isInList = ::WindowFromDC(GetCanvas().GetHandle()) != GetWindowHandle();
  if (index == FMRUCount - 1 && GetDroppedDown() && isInList) {
    PaintSeparatorLine(bounds);
  }
}

void TOdcCustomComboBox::PaintSeparatorLine(const TRect& bounds) {
  TCanvas& canvas = GetCanvas();
  const TPenGuard pen(canvas);
  canvas.GetPen().SetColor(clBlack);
  canvas.GetPen().SetStyle(psSolid);
  for (const int rise : kSeparatorRises) {
    canvas.MoveTo(bounds.left, bounds.bottom - rise);
    canvas.LineTo(bounds.right, bounds.bottom - rise);
  }
}

// --- Search ----------------------------------------------------------------------------------------------------------

void TOdcCustomComboBox::SetSearch(bool value) {
  if (Store(FSearch, value) && value) {
    TrimRecentItems(GetSorted() ? FMRUCount : 0);
    SetSorted(true);
  }
}

void TOdcCustomComboBox::StartSearch(int delay) {
  const auto interval = static_cast<TOdcTimerInterval>(std::clamp<int>(delay, 1, kMaxDelay));
  FSearchTimer = MakeOwned<TOdcTimer>(
      interval, [this](TObject*) { CompleteText(); }, true, FUseGlobalTimer);
}

void TOdcCustomComboBox::CompleteText() {
  FSearchTimer.reset();
  const WideString typed = GetText();
  // An empty text starts every item, and could never stay empty.
  if (!GetSorted() || typed.empty()) {
    return;
  }
  for (int index = 0; index < GetItems().GetCount(); ++index) {
    if (const WideString item = GetItems().Get(index); item.starts_with(typed)) {
      const int start = GetSelection().Start;
      SetItemIndex(index);
      SetSelection({start, CountOf(item) - start});
      return;
    }
  }
}

void TOdcCustomComboBox::KeyDown(WORD& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  FSearchTimer.reset();
  FChoosingByKey = IsNavigationKey(key);
  if (IsFreed()) {
    return;
  }
  if (FSearch && (key == VK_BACK || key == VK_DELETE)) {
    StartSearch(FInterval + kDeletionDelay);
  } else if (FSearch && key >= VK_SPACE) {
    StartSearch(FInterval);
  } else if (key == VK_RETURN) {
    if (!FListOpen) {
      RememberChoice();
    }
    HandFocusOver();
  }
}

// --- Focus -----------------------------------------------------------------------------------------------------------

void TOdcCustomComboBox::SetFocusControl(TWinControl* value) {
  FFocusControl = value;
  if (value != nullptr) {
    value->FreeNotification(this);
  }
}

void TOdcCustomComboBox::Chosen() {
  if (!GetDroppedDown() && !FChoosingByKey) {
    HandFocusOver();
  }
}

// The system reports every step of the arrow keys and of the open list's highlight as a choice accepted; only what
// the list ends on counts.
void TOdcCustomComboBox::ListNotified(WORD notification) {
  switch (notification) {
    case CBN_DROPDOWN:
      FListOpen = true;
      FChoiceAccepted = false;
      FIndexAtDropDown = GetItemIndex();
      break;
    case CBN_SELENDOK:
      FChoiceAccepted = FListOpen;
      break;
    case CBN_CLOSEUP:
      FListOpen = false;
      if (std::exchange(FChoiceAccepted, false) || GetItemIndex() != FIndexAtDropDown) {
        RememberChoice();
      }
      break;
    case CBN_SELCHANGE:
      Chosen();
      break;
    default:
      break;
  }
}

void TOdcCustomComboBox::HandFocusOver() {
  if (FFocusControl != nullptr) {
    FFocusControl->SetFocus();
    Leave();
  }
}

void TOdcCustomComboBox::Leave() {
  RepaintBorder(FMouseOver);
  FSearchTimer.reset();
}

void TOdcCustomComboBox::DoEnter() {
  inherited::DoEnter();
  RepaintBorder(true);
}

void TOdcCustomComboBox::DoExit() {
  inherited::DoExit();
  Leave();
}

void TOdcCustomComboBox::EditWndProc(TMessage& message) {
  inherited::EditWndProc(message);
  if (message.Msg == WM_LBUTTONDOWN) {
    FChoosingByKey = false;
    OnEditClick(this);
  }
}

// --- Border ----------------------------------------------------------------------------------------------------------

bool TOdcCustomComboBox::UseXP() const {
  return OdcApplication().GetXPComboBox() && OdcApplication().GetUseXPThemes();
}

void TOdcCustomComboBox::SetFlat(bool value) {
  if (Store(FFlat, value)) {
    Invalidate();
  }
}

void TOdcCustomComboBox::RepaintBorder(bool active) {
  if (!FFlat || !HandleAllocated() || UseXP()) {
    return;
  }
  const TWindowDC dc = TWindowDC::Whole(GetWindowHandle());
  TRect bounds(TPoint(), GetBoundsRect().Size());
  if (active) {
    DrawRing(dc.get(), bounds, 0, COLOR_WINDOWFRAME);
    DrawRing(dc.get(), bounds, 1, COLOR_BTNFACE);
    ::DrawEdge(dc.get(), &bounds, BDR_SUNKENOUTER, BF_RECT);
  } else {
    DrawRing(dc.get(), bounds, 0, COLOR_BTNFACE);
    DrawRing(dc.get(), bounds, 1, COLOR_BTNFACE);
    DrawRing(dc.get(), bounds, 2, COLOR_WINDOW);
  }
}

void TOdcCustomComboBox::Dispatch(TMessage& message) {
  if (message.Msg == WM_LBUTTONDOWN) {
    FChoosingByKey = false;
  }
  inherited::Dispatch(message);
  if (IsDestroying()) {
    return;
  }
  switch (message.Msg) {
    case CN_COMMAND:
      ListNotified(HIWORD(message.WParam));
      break;
    case WM_PAINT:
      RepaintBorder();
      break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      FMouseOver = message.Msg == CM_MOUSEENTER;
      RepaintBorder(FMouseOver || Focused() || GetDroppedDown());
      break;
    default:
      break;
  }
}

void TOdcComboBox::Publish(TPropertyTable<TOdcComboBox>& table) {
  table.Expose({"MRUList", "Search"});
  ExposeComboBoxProperties(table);
  table.Expose(
      {"About", "DropDownWidth", "Flat", "FocusControl", "Interval", "MRUMax", "UseGlobalTimer", "OnEditClick"});
}

}  // namespace tamsenvue
