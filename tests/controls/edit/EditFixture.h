#pragma once

#include <gtest/gtest.h>

#include "controls/edit/Edit.h"
#include "framework/system/Clipboard.h"
#include "support/core/OdcApplication.h"
#include "tests/common/Desktop.h"

namespace tamsenvue {

// A form with one focused edit.
class TEditFixture : public testing::Test {
 protected:
  TEditFixture() { FEdit->SetFocus(); }
  ~TEditFixture() override { OdcApplication().SetEditMode({emInsert}); }

  void Type(std::wstring_view text) {
    for (const wchar_t character : text) {
      FEdit->Perform(WM_CHAR, character);
    }
  }

  void Key(WORD key) { FEdit->Perform(WM_KEYDOWN, key); }

  // The text with "|" at the caret and brackets around the selection.
  std::string State() const {
    AnsiString state;
    for (int position = 1; position <= FEdit->GetLength() + 1; ++position) {
      const TEditRange selection = FEdit->GetModel().GetSelection();
      state += selection.Length > 0 && position == selection.End() ? "]" : "";
      state += position == FEdit->GetCaretPos() ? "|" : "";
      state += selection.Length > 0 && position == selection.Start ? "[" : "";
      state += FEdit->GetText().substr(position - 1, 1);
    }
    return ToUtf8(ToWide(state));
  }

  TPoint ScreenPointOf(int position) const {
    return FEdit->ClientToScreen({FEdit->CalcPositionX(position), FEdit->GetTextRect().Center().y});
  }

  TOwned<TForm> FForm = ShowTestForm();
  TOdcEdit* FEdit = AddControl<TOdcEdit>(*FForm, {20, 40, 220, 61});
};

}  // namespace tamsenvue
