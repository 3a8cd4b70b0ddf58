// Editing the rows of a list box in place.
#pragma once

#include "framework/controls/Edit.h"

namespace tamsenvue {

class TOdcCustomListBox;

// The memo that edits a row of a list box in place.
class TOdcCustomListBoxEdit : public TMemo {
  DECLARE_CLASS(TOdcCustomListBoxEdit, TMemo);

 public:
  using TMemo::TMemo;
};

// Lays a memo over one row. Enter stores its text, and Escape or leaving it does not.
class TRowEditor {
 public:
  explicit TRowEditor(TOdcCustomListBox& list) : FList(list) {}

  // Null while no row is being edited.
  TOdcCustomListBoxEdit* GetMemo() const { return FMemo.get(); }
  // Edits the current row, or a new one at `index`, which is the end of the list when it does not exist.
  void Open(bool insert, int index);
  void Close();
  // Closes without events, and leaves the list as it is.
  void Discard();

 private:
  bool HasRow() const;
  void Show(TOwned<TOdcCustomListBoxEdit> memo);
  void KeyDown(TObject* sender, WORD& key, TShiftState shift);
  void StoreText();
  void Reveal();

  TOdcCustomListBox& FList;
  TOwned<TOdcCustomListBoxEdit> FMemo;
  // -1 when the text is to become a new row.
  int FRow = -1;
  bool FRowIsNew = false;
  bool FBusy = false;
};

}  // namespace tamsenvue
