#include "framework/controls/ListItems.h"

#include <numeric>

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"

namespace tamsenvue {
namespace {

constexpr int kTextIndent = 2;

bool SortsBefore(const WideString& a, const WideString& b) {
  return CompareText(a, b) < 0;
}

}  // namespace

void PaintOwnerDrawnItem(TWinControl& control, TControlCanvas& canvas, const DRAWITEMSTRUCT& item,
                         const std::function<void(int, const TRect&, TOwnerDrawState)>& draw) {
  const int index = static_cast<int>(item.itemID);
  const auto state = TOwnerDrawState::FromBits(item.itemState);
  canvas.PaintOn(item.hDC, [&] {
    canvas.GetFont().Assign(&control.GetFont());
    canvas.GetBrush().Assign(&control.GetBrush());
    if (index >= 0 && state.Has(odSelected)) {
      canvas.GetBrush().SetColor(clHighlight);
      canvas.GetFont().SetColor(clHighlightText);
    } else if (!control.GetEnabled()) {
      canvas.GetFont().SetColor(clGrayText);
    }
    if (index >= 0) {
      draw(index, item.rcItem, state);
    } else {
      canvas.FillRect(item.rcItem);
    }
    if (state.Has(odFocused)) {
      canvas.DrawFocusRect(item.rcItem);
    }
  });
}

void DrawItemText(const TControl& control, TCanvas& canvas, const TRect& bounds, std::wstring_view text) {
  canvas.FillRect(bounds);
  TRect textBounds = bounds.Inflated(-kTextIndent, 0);
  canvas.DrawText(text, textBounds, control.DrawTextBiDiModeFlags(DT_SINGLELINE | DT_NOPREFIX));
}

LRESULT TListItems::Send(UINT msg, int index, LPARAM lParam) const {
  return FControl.Perform(msg, static_cast<WPARAM>(index), lParam);
}

int TListItems::SendText(UINT msg, int index, const WideString& text) {
  const int result = static_cast<int>(Send(msg, index, ToLParam(text.c_str())));
  if (result < 0) {
    throw EOutOfResources(L"Unable to add an item to the list");
  }
  return result;
}

int TListItems::GetCount() const {
  return FInWindow ? static_cast<int>(Send(FMessages.GetCount)) : CountOf(FEntries);
}

WideString TListItems::Get(int index) const {
  CheckIndex(index, GetCount());
  if (!FInWindow) {
    return FEntries[index].Text;
  }
  WideString text(std::max<LRESULT>(Send(FMessages.GetTextLength, index), 0), L'\0');
  text.resize(std::max<LRESULT>(Send(FMessages.GetText, index, ToLParam(text.data())), 0));
  return text;
}

void TListItems::Put(int index, const WideString& text) {
  TObject* object = GetObject(index);
  const bool wasCurrent = GetCurrent() == index;
  Delete(index);
  InsertObject(index, text, object);
  if (wasCurrent) {
    SetCurrent(index);
  }
}

TObject* TListItems::GetObject(int index) const {
  CheckIndex(index, GetCount());
  return FInWindow ? reinterpret_cast<TObject*>(Send(FMessages.GetData, index)) : FEntries[index].Object;
}

void TListItems::PutObject(int index, TObject* object) {
  CheckIndex(index, GetCount());
  if (FInWindow) {
    Send(FMessages.SetData, index, ToLParam(object));
  } else {
    FEntries[index].Object = object;
  }
}

int TListItems::Add(const WideString& text) {
  if (FInWindow) {
    return SendText(FMessages.Add, 0, text);
  }
  const auto place = FSorted ? std::ranges::upper_bound(FEntries, text, SortsBefore, &TEntry::Text) : FEntries.end();
  const int index = static_cast<int>(place - FEntries.begin());
  Insert(index, text);
  return index;
}

void TListItems::Insert(int index, const WideString& text) {
  CheckIndex(index, GetCount() + 1);
  if (FInWindow) {
    SendText(FMessages.Insert, index, text);
    return;
  }
  FEntries.insert(FEntries.begin() + index, {text});
  if (FCurrent >= index) {
    ++FCurrent;
  }
}

void TListItems::Delete(int index) {
  CheckIndex(index, GetCount());
  OnVacate(index, 1);
  if (FInWindow) {
    Send(FMessages.Delete, index);
    return;
  }
  FEntries.erase(FEntries.begin() + index);
  if (FCurrent >= index) {
    FCurrent = FCurrent == index ? -1 : FCurrent - 1;
  }
}

void TListItems::Clear() {
  OnVacate(0, GetCount());
  if (FInWindow) {
    Send(FMessages.Clear);
  }
  FEntries.clear();
  FCurrent = -1;
}

int TListItems::GetCurrent() const {
  return FInWindow ? static_cast<int>(Send(FMessages.GetCurrent)) : FCurrent;
}

void TListItems::SetCurrent(int index) {
  FCurrent = index >= 0 && index < GetCount() ? index : -1;
  if (FInWindow) {
    Send(FMessages.SetCurrent, FCurrent);
  }
}

void TListItems::SetSorted(bool value) {
  FSorted = value;
  FSortPending = value;
  if (!FInWindow) {
    SortEntries();
  }
}

void TListItems::SortEntries() {
  if (!std::exchange(FSortPending, false)) {
    return;
  }
  OnVacate(0, GetCount());
  std::vector<int> order(FEntries.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [this](int a, int b) { return SortsBefore(FEntries[a].Text, FEntries[b].Text); });
  if (FCurrent >= 0) {
    FCurrent = static_cast<int>(std::ranges::find(order, FCurrent) - order.begin());
  }
  std::vector<TEntry> sorted;
  sorted.reserve(order.size());
  for (const int index : order) {
    sorted.push_back(std::move(FEntries[index]));
  }
  FEntries = std::move(sorted);
}

void TListItems::MoveToWindow() {
  const std::vector<TEntry> entries = std::exchange(FEntries, {});
  FInWindow = true;
  for (int index = 0; index < CountOf(entries); ++index) {
    InsertObject(index, entries[index].Text, entries[index].Object);
  }
  if (FCurrent >= 0) {
    SetCurrent(FCurrent);
  }
}

void TListItems::MoveToMemory() {
  if (!FInWindow) {
    return;
  }
  FCurrent = GetCurrent();
  for (int index = 0, count = GetCount(); index < count; ++index) {
    FEntries.push_back({Get(index), GetObject(index)});
  }
  FInWindow = false;
  FRedrawHeld = false;
  SortEntries();
}

void TListItems::SetUpdateState(bool updating) {
  // Switching the redrawing back on also shows a window, so a hidden one is left alone.
  const bool hold = updating && FInWindow && FControl.GetShowing();
  if (!Store(FRedrawHeld, hold)) {
    return;
  }
  Send(WM_SETREDRAW, hold ? FALSE : TRUE);
  if (!hold) {
    ::RedrawWindow(FControl.GetWindowHandle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

}  // namespace tamsenvue
