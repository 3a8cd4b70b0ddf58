#include "controls/lists/RowEditor.h"

#include "controls/lists/ListBox.h"
#include "framework/core/Scope.h"

namespace tamsenvue {
namespace {

// The Tag of the memo for an inserted row is the row's index plus this.
constexpr int kInsertedTagBase = 255;

}  // namespace

bool TRowEditor::HasRow() const {
  return FRow >= 0 && FRow < FList.GetCount();
}

void TRowEditor::Open(bool insert, int index) {
  const TLifeGuard alive(&FList);
  bool cancel = false;
  FList.OnEditShow(&FList, FList.GetItemIndex(), cancel);
  if (cancel || FList.IsFreed()) {
    return;
  }
  FRow = FList.GetItemIndex();
  FRowIsNew = insert;
  if (insert) {
    FRow = index >= 0 && index < FList.GetCount() && !FList.GetSorted() ? index : FList.GetCount();
    FList.GetItems().Insert(FRow, {});
  }
  FList.ClearSelection();

  auto memo = MakeOwned<TOdcCustomListBoxEdit>(nullptr);
  memo->SetWantTabs(true);
  memo->SetTag(insert ? FRow + kInsertedTagBase : 0);
  if (FList.GetEditOptions().Has(lboNo3DFrame)) {
    memo->SetCtl3D(false);
  }
  if (HasRow()) {
    memo->SetText(FList.GetStringValue(FRow));
    Reveal();
  }
  if (FList.GetEditOptions().Has(lboSelectText)) {
    memo->SelectAll();
  }
  Show(std::move(memo));
}

void TRowEditor::Show(TOwned<TOdcCustomListBoxEdit> memo) {
  const TRect row = FList.GetEditRect(HasRow() ? FRow : FList.GetCount());
  int height = row.Height() + 1;
  FList.OnEditMeasure(&FList, FRow, height);
  if (FList.IsFreed()) {
    return;
  }
  memo->SetBounds(row.left, row.top - 1, row.right, height);
  memo->OnExit = [this](TObject*) { FList.CancelEditMode(); };
  memo->OnKeyDown = {this, &TRowEditor::KeyDown};
  memo->OnKeyPress = [](TObject*, wchar_t& key) { key = key == L'\t' ? 0 : key; };
  memo->SetParent(&FList);
  FMemo = std::move(memo);
  FMemo->SetFocus();
}

void TRowEditor::Reveal() {
  if (!FList.ItemVisible(FRow)) {
    FList.SetTopIndex(FRow);
  }
}

void TRowEditor::KeyDown(TObject* /*sender*/, WORD& key, TShiftState /*shift*/) {
  if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) {
    return;
  }
  const WORD command = std::exchange(key, 0);
  if (command == VK_TAB) {
    return;
  }
  const TLifeGuard alive(&FList);
  {
    // Changing the rows can resize the list, which would close the editor in the middle of this.
    const TScopedValue busy(FBusy, true);
    if (command == VK_RETURN) {
      StoreText();
    } else if (FRowIsNew && HasRow()) {
      FList.GetItems().Delete(FRow);
    }
  }
  if (command == VK_RETURN) {
    FList.OnEditChange(&FList, FRow);
  }
  FList.CancelEditMode();
}

void TRowEditor::StoreText() {
  TStrings& items = FList.GetItems();
  const WideString text = FMemo->GetText();
  if (HasRow() && !FList.GetSorted()) {
    items.Put(FRow, text);
    return;
  }
  TObject* object = nullptr;
  if (HasRow()) {
    object = items.GetObject(FRow);
    items.Delete(FRow);
  }
  FRow = items.AddObject(text, object);
  Reveal();
}

void TRowEditor::Discard() {
  if (const auto memo = std::move(FMemo)) {
    memo->OnExit = nullptr;
    memo->OnKeyDown = nullptr;
  }
}

void TRowEditor::Close() {
  if (!FMemo || FBusy) {
    return;
  }
  const TLifeGuard alive(&FList);
  Discard();
  FList.OnEditEnd(&FList);
  if (FList.IsFreed()) {
    return;
  }
  if (HasRow()) {
    FList.SetSelected(FRow, true);
  }
  FRow = -1;
  FList.SetFocus();
}

}  // namespace tamsenvue
