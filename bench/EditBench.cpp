// Each figure is the cost in a large edit or list over the cost in one a tenth of its size: about 1 for work that does
// not depend on the size, and about 10 for linear work.
#include "bench/Bench.h"
#include "controls/ControlsUnit.h"
#include "controls/edit/Edit.h"
#include "controls/lists/ListBox.h"
#include "framework/core/Scope.h"
#include "framework/forms/Form.h"

namespace tamsenvue {
namespace {

constexpr int kRepeats = 50;

double PlaceCaretSeconds(TForm& form, int length) {
  const auto edit = MakeOwned<TOdcEdit>(nullptr);
  edit->SetParent(&form);
  edit->SetFocus();
  edit->pSetText(AnsiString(length, 'm'));
  return BestSeconds([&] {
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      edit->MoveCaret(length - repeat, TCaretMove::Extend);
      edit->CalcMousePos({1, 1});
    }
  });
}

double UndoRedoSeconds(int historyLength) {
  const auto edit = MakeOwned<TOdcEdit>(nullptr);
  for (int step = 0; step < historyLength; ++step) {
    edit->Replace(1, 1, step % 2 == 0 ? "a" : "b");
  }
  return BestSeconds([&] {
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      edit->Undo();
      edit->Redo();
    }
  });
}

double AddRowSeconds(TForm& form, int rows) {
  const auto list = MakeOwned<TOdcExtListBox>(nullptr);
  list->SetLargeTextOptions(lbltHorzScrollBar);
  list->SetParent(&form);
  const auto add = [&](int count) {
    const auto update = UpdateScope(list->GetItems());
    for (int row = 0; row < count; ++row) {
      list->GetItems().Add(L"One more row");
    }
  };
  add(rows);
  return BestSeconds([&] { add(kRepeats); });
}

}  // namespace

void BenchEdit() {
  const TUnitScope controls(ControlsUnit);
  const auto form = MakeOwned<TForm>(nullptr);
  form->Show();
  Report("edit_caret_10x_text", PlaceCaretSeconds(*form, 5'000) / PlaceCaretSeconds(*form, 500));
  Report("edit_undo_10x_history", UndoRedoSeconds(100'000) / UndoRedoSeconds(10'000));
  Report("list_add_10x_rows", AddRowSeconds(*form, 3'000) / AddRowSeconds(*form, 300));
}

}  // namespace tamsenvue
