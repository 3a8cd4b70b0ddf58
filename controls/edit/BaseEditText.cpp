// The operations of TOdcBaseEdit on its text: the model does the work, and these add the events and the drawing.
#include "controls/edit/BaseEdit.h"
#include "controls/edit/EditStrings.h"
#include "framework/core/Scope.h"
#include "framework/forms/Application.h"
#include "framework/forms/Dialogs.h"
#include "framework/system/Clipboard.h"
#include "framework/system/Resources.h"
#include "support/core/OdcApplication.h"

namespace tamsenvue {
namespace {

AnsiString ThroughOemCodePage(std::string_view text) {
  return ToAnsi(ToWide(ToAnsi(ToWide(text), CP_OEMCP), CP_OEMCP));
}

}  // namespace

void TOdcBaseEdit::pSetText(const AnsiString& value) {
  if (value == GetText()) {
    return;
  }
  const TLifeGuard alive(this);
  FModel.SetText(value);
  FScrollOffset = 0;
  Invalidate();
  CursorPosChanged();
  SetNewText();
}

void TOdcBaseEdit::ShowCompletion(const AnsiString& value) {
  if (const AnsiString shown = FModel.Fitted(value); shown != GetText()) {
    ApplyChange(shown, false, TEditOrigin::Completion);
  }
}

void TOdcBaseEdit::SetModified(bool value) {
  if (!Store(FModified, value)) {
    return;
  }
  if (GetFaceController() != nullptr) {
    Invalidate();
  }
  OnModified(this);
}

void TOdcBaseEdit::ChangedText(int position) {
  if (!IsLocked()) {
    const TLifeGuard alive(this);
    OnTextChangedAt(this, position);
    Change();
  }
}

// --- Caret and selection ---------------------------------------------------------------------------------------------

void TOdcBaseEdit::SetCaretPos(int value) {
  MoveCaret(value, OdcApplication().GetEditMode().Has(emShift) ? TCaretMove::Extend : TCaretMove::Collapse);
}

void TOdcBaseEdit::MoveCaret(int position, TCaretMove move) {
  const TEditRange before = FModel.GetSelection();
  FModel.MoveCaret(position, move);
  if (FModel.GetSelection() != before && before.Length + GetSelLength() > 0) {
    DrawText();
  }
  SetCaret();
  CursorPosChanged();
}

void TOdcBaseEdit::SetSelLength(int value) {
  if (value != GetSelLength()) {
    Select({value > 0 ? GetSelStart() : GetCaretPos(), value});
  }
}

void TOdcBaseEdit::Select(TEditRange range) {
  FModel.Select(range);
  DrawText();
}

void TOdcBaseEdit::SelectAll() {
  const TLifeGuard alive(this);
  GotoParaEnd();
  Select({1, GetLength()});
}

int TOdcBaseEdit::GetSelTextBuf(char* buffer, int size) const {
  const AnsiString text = GetSelText();
  const std::size_t count = CountOf(text) <= size ? text.size() : CharStart(text, std::max(size, 0));
  return static_cast<int>(text.copy(buffer, count));
}

// --- Changes ---------------------------------------------------------------------------------------------------------

// Every change of the text but pSetText passes through here. A new edit takes the place of the selection's target, a
// completion of the whole text, and a step of the history of the selection that Reverse has made.
void TOdcBaseEdit::ApplyChange(AnsiString text, bool overwrite, TEditOrigin origin) {
  if (!AllowedOperation(text)) {
    return;
  }
  const TLifeGuard alive(this);
  BeforeChangeText();
  const bool isNew = origin == TEditOrigin::Edit;
  TEditRange target = isNew ? FModel.GetTarget(overwrite) : FModel.GetSelection();
  if (origin == TEditOrigin::Completion) {
    target = {1, GetLength()};
  }
  const int changedAt = origin == TEditOrigin::Completion ? target.Start : GetSelStart();
  if (isNew && FOEMConvert) {
    text = ThroughOemCodePage(text);
  }
  HandleReplaceText(target.Start, FModel.Copy(target));
  HandleInsertText(target.Start, text);
  // Deleting nothing, and inserting nothing or too much, changes nothing to report.
  if (!FModel.Replace(target, text, origin)) {
    return;
  }

  const int end = GetCaretPos();
  SetModified(true);
  ChangedText(changedAt);
  MoveCaret(end, TCaretMove::Collapse);
  DrawText();
  // What the history gives back, or a completion, is no new typing to complete.
  if (!IsFreed() && origin == TEditOrigin::Edit) {
    FinishedSetSelText();
  }
}

void TOdcBaseEdit::SetSelText(const AnsiString& text) {
  ApplyChange(text, !text.empty() && !OdcApplication().GetEditMode().Has(emInsert));
}

void TOdcBaseEdit::Clear() {
  const TLifeGuard alive(this);
  SelectAll();
  ClearSelection();
}

void TOdcBaseEdit::Insert(int position, const AnsiString& text) {
  if (AllowedOperation(text)) {
    FModel.Select({position, 0});
    ApplyChange(text, false);
  }
}

void TOdcBaseEdit::Replace(int start, int length, const AnsiString& text) {
  const TLifeGuard alive(this);
  const TEditRange selection = FModel.GetSelection();
  FModel.Select({start, length});
  ApplyChange(text, false);
  Select(selection);
}

AnsiString TOdcBaseEdit::Cut(int start, int length) {
  AnsiString text = Copy(start, length);
  Replace(start, length, {});
  return text;
}

void TOdcBaseEdit::MoveSelection(int position) {
  TEditRange source = FModel.GetTarget(false);
  // A text that is over the limit already would lose what is taken out of it.
  const bool fits = GetMaxLength() == 0 || GetLength() <= GetMaxLength();
  if (source.Length == 0 || !fits || !AllowedOperation(GetSelText())) {
    return;
  }
  // A line break that is selected only by its first half stays behind.
  if (source.End() > FModel.GetSelection().End()) {
    source.Length = FModel.PreviousPosition(source.End()) - source.Start;
  }
  const TLifeGuard alive(this);
  const AnsiString text = FModel.Copy(source);
  const int destination = position > source.Start ? position - source.Length : position;
  const int steps = FModel.GetUndoStepCount();
  FModel.Select(source);
  ClearSelection();
  Insert(destination, text);
  if (FModel.GetUndoStepCount() == steps + 2) {
    FModel.JoinNewestStep(TEditOrigin::Edit);
  }
  MoveCaret(destination, TCaretMove::Collapse);
}

// --- Clipboard and history -------------------------------------------------------------------------------------------

void TOdcBaseEdit::CopyToClipboard() {
  if (AllowCopyPaste()) {
    TClipboard::SetAsText(ToWide(GetSelText()));
  }
}

void TOdcBaseEdit::CutToClipboard() {
  if (AllowCopyPaste()) {
    CopyToClipboard();
    ClearSelection();
  }
}

void TOdcBaseEdit::PasteFromClipboard() {
  if (AllowCopyPaste()) {
    SetSelText(ToAnsi(TClipboard::GetAsText()));
  }
}

void TOdcBaseEdit::Reverse(const TOdcUndoRecord& step, TEditOrigin origin) {
  FModel.Select({step.Position, CountOf(step.Text)});
  ApplyChange(step.OldText, false, origin);
  MoveCaret(step.CaretPos, TCaretMove::Collapse);
}

void TOdcBaseEdit::Undo() {
  ReverseAction(TEditOrigin::Undo);
}

void TOdcBaseEdit::Redo() {
  ReverseAction(TEditOrigin::Redo);
}

// Takes back the newest step and those joined to it. What that records on the other side is joined in the same way.
void TOdcBaseEdit::ReverseAction(TEditOrigin origin) {
  const TLifeGuard alive(this);
  const auto take = [&] { return origin == TEditOrigin::Undo ? FModel.TakeUndoStep() : FModel.TakeRedoStep(); };
  std::optional<TOdcUndoRecord> step = AllowedOperation({}) ? take() : std::nullopt;
  for (bool first = true; step; first = false) {
    Reverse(*step, origin);
    if (IsFreed()) {
      return;
    }
    if (!first) {
      FModel.JoinNewestStep(origin);
    }
    if (origin == TEditOrigin::Undo) {
      Select(step->Selection);
    }
    step = step->WithNext ? take() : std::nullopt;
  }
}

// --- Search ----------------------------------------------------------------------------------------------------------

bool TOdcBaseEdit::Search(const AnsiString& wanted, const TOdcSearchOptions& options) {
  const TLifeGuard alive(this);
  const bool down = options.Direction == TOdcSearchDirection::sdDown;
  int from = GetCaretPos();
  if (options.Start != TOdcSearchStart::stCursor) {
    from = options.Start == TOdcSearchStart::stTop ? 1 : GetLength() + 1;
  }
  std::optional<TEditRange> match = FindMatch(GetText(), wanted, from, options);
  while (!match && ConfirmRestart(options.Direction)) {
    match = FindMatch(GetText(), wanted, down ? 1 : GetLength() + 1, options);
  }
  if (match) {
    MoveCaret(down ? match->End() : match->Start, TCaretMove::Collapse);
    Select(*match);
  }
  return match.has_value();
}

void TOdcBaseEdit::SearchAndReplace(const AnsiString& wanted, const AnsiString& replacement, TOdcSearchOptions options,
                                    bool replaceAll, bool prompt) {
  const TLifeGuard alive(this);
  while (Search(wanted, options)) {
    const int matchStart = GetSelStart();
    const TModalResult answer = prompt ? ConfirmReplace() : mrYes;
    if (answer == mrCancel) {
      return;
    }
    if (answer != mrNo) {
      SetSelText(replacement);
    }
    if (answer == mrAll) {
      replaceAll = true;
      prompt = false;
    }
    if (!replaceAll) {
      return;
    }
    // The search goes on beyond the replacement, which may itself hold the wanted text.
    MoveCaret(options.Direction == TOdcSearchDirection::sdDown ? GetCaretPos() : matchStart, TCaretMove::Collapse);
    options.Start = TOdcSearchStart::stCursor;
  }
}

bool TOdcBaseEdit::ConfirmRestart(TOdcSearchDirection direction) {
  const unsigned question = direction == TOdcSearchDirection::sdUp ? IDS_ODC_SEARCHATTOP : IDS_ODC_SEARCHATBOTTOM;
  return Application().MessageBox(LoadStr(question), LoadStr(IDS_ODC_SEARCH), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

TModalResult TOdcBaseEdit::ConfirmReplace() {
  return AskYesNoAllCancel(L"Replace?", LoadStr(IDS_ODC_SEARCH));
}

}  // namespace tamsenvue
