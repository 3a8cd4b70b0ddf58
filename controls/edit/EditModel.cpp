#include "controls/edit/EditModel.h"

#include "framework/core/Text.h"

namespace tamsenvue {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr int kLineBreakLength = 2;

std::optional<TOdcUndoRecord> TakeLast(std::vector<TOdcUndoRecord>& steps) {
  if (steps.empty()) {
    return std::nullopt;
  }
  TOdcUndoRecord step = std::move(steps.back());
  steps.pop_back();
  return step;
}

}  // namespace

void TOdcEditModel::SetText(std::string_view value) {
  FText = Fitted(value);
  FCaret = 1;
  FSelection = {};
  ClearHistory();
  FCanUndo = false;
}

AnsiString TOdcEditModel::Fitted(std::string_view value) const {
  const bool tooLong = FMaxLength > 0 && CountOf(value) > FMaxLength;
  return AnsiString(tooLong ? value.substr(0, CharStart(value, FMaxLength)) : value);
}

AnsiString TOdcEditModel::Copy(TEditRange range) const {
  range = Adjusted(range);
  return FText.substr(range.Start - 1, range.Length);
}

int TOdcEditModel::Adjusted(int position) const {
  if (position > GetLength()) {
    return GetLength() + 1;
  }
  return static_cast<int>(CharStart(FText, std::max(position, 1) - 1)) + 1;
}

TEditRange TOdcEditModel::Adjusted(TEditRange range) const {
  const int first = std::clamp(range.Start, 1, GetLength() + 1);
  const int last = first + std::clamp(range.Length, 0, GetLength() + 1 - first);
  const int start = Adjusted(first);
  if (last == first) {
    return {start, 0};
  }
  // A range that reaches into a character takes all of it.
  const int end = Adjusted(last) == last ? last : last + 1;
  return {start, end - start};
}

bool TOdcEditModel::IsLineBreakAt(int position) const {
  return position >= 1 && std::string_view(FText).substr(position - 1).starts_with(kLineBreak);
}

int TOdcEditModel::NextPosition(int position) const {
  position = Adjusted(position);
  if (position > GetLength()) {
    return position;
  }
  return position + (IsLineBreakAt(position) ? kLineBreakLength : static_cast<int>(CharLength(FText, position - 1)));
}

int TOdcEditModel::PreviousPosition(int position) const {
  position = Adjusted(position);
  return IsLineBreakAt(position - kLineBreakLength) ? position - kLineBreakLength : Adjusted(position - 1);
}

void TOdcEditModel::MoveCaret(int position, TCaretMove move) {
  const int previous = std::exchange(FCaret, Adjusted(position));
  if (move == TCaretMove::Collapse) {
    FSelection = {FCaret, 0};
  } else if (move == TCaretMove::Extend) {
    ExtendSelection(previous);
  }
}

// The end of the selection that the caret did not come from stays where it is.
void TOdcEditModel::ExtendSelection(int previousCaret) {
  const int start = FSelection.Start;
  const int end = FSelection.End();
  int anchor = previousCaret;
  if (FSelection.Length > 0) {
    const bool isInside = start < FCaret && FCaret < end;
    const bool startFollows = isInside ? previousCaret < FCaret : previousCaret <= start;
    anchor = startFollows ? end : start;
  }
  FSelection = {std::min(anchor, FCaret), std::abs(anchor - FCaret)};
}

TEditRange TOdcEditModel::GetTarget(bool overwrite) const {
  const int start = FSelection.Start - (IsLineBreakAt(FSelection.Start - 1) ? 1 : 0);
  if (FSelection.Length == 0) {
    return {start, overwrite ? NextPosition(start) - start : 0};
  }
  const int end = FSelection.End() + (IsLineBreakAt(FSelection.End() - 1) ? 1 : 0);
  return {start, end - start};
}

bool TOdcEditModel::Replace(TEditRange range, std::string_view text, TEditOrigin origin) {
  range = Adjusted(range);
  if (FMaxLength > 0 && CountOf(text) > FMaxLength - (GetLength() - range.Length)) {
    text = {};
  }
  if (range.Length == 0 && text.empty()) {
    return false;
  }
  TOdcUndoRecord step{range.Start, AnsiString(text), Copy(range), FSelection, FCaret};
  FText.replace(range.Start - 1, range.Length, step.Text);
  MoveCaret(range.Start + CountOf(step.Text), TCaretMove::Collapse);

  if (origin == TEditOrigin::Undo) {
    FRedoSteps.push_back(std::move(step));
    return true;
  }
  FUndoSteps.push_back(std::move(step));
  FCanUndo = true;
  if (origin != TEditOrigin::Redo) {
    FRedoSteps.clear();
  }
  return true;
}

std::optional<TOdcUndoRecord> TOdcEditModel::TakeUndoStep() {
  std::optional<TOdcUndoRecord> step = TakeLast(FUndoSteps);
  if (step) {
    FCanUndo = !FUndoSteps.empty();
  }
  return step;
}

std::optional<TOdcUndoRecord> TOdcEditModel::TakeRedoStep() {
  return TakeLast(FRedoSteps);
}

void TOdcEditModel::JoinNewestStep(TEditOrigin origin) {
  std::vector<TOdcUndoRecord>& steps = origin == TEditOrigin::Undo ? FRedoSteps : FUndoSteps;
  if (steps.size() >= 2) {
    steps.back().WithNext = true;
  }
}

void TOdcEditModel::ClearUndoSteps() {
  FUndoSteps.clear();
  FCanUndo = false;
}

void TOdcEditModel::ClearHistory() {
  FUndoSteps.clear();
  FRedoSteps.clear();
}

}  // namespace tamsenvue
