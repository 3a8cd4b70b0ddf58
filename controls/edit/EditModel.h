// The text of an owner-drawn edit with its caret, selection and history. It needs no window.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/Numbers.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

// The bytes from the position Start up to, but without, End.
struct TEditRange {
  int Start = 1;
  int Length = 0;

  int End() const { return Start + Length; }
  bool operator==(const TEditRange&) const = default;
};

// One step of the history: what really happened at Position, and the caret and selection before it.
struct TOdcUndoRecord {
  int Position = 1;
  AnsiString Text;
  AnsiString OldText;
  TEditRange Selection;
  int CaretPos = 1;
  // Whether the step below it goes back with it: the steps of one action are undone and redone as one.
  bool WithNext = false;
};

// What a caret move does to the selection.
enum class TCaretMove { Collapse, Extend, KeepSelection };
// Where a change comes from, which decides the side of the history that it is recorded on. A completion is recorded
// as an edit is, but is not completed again.
enum class TEditOrigin { Edit, Completion, Undo, Redo };

// Positions count bytes from 1, and a position stands before its byte. Every position that the model keeps lies in
// 1..length + 1 and never inside a double-byte character; the ones that it is given are adjusted to that.
class TOdcEditModel {
 public:
  // --- Text ----------------------------------------------------------------------------------------------------------
  const AnsiString& GetText() const { return FText; }
  int GetLength() const { return CountOf(FText); }
  // Cuts the text to the greatest length and puts the caret at its start. The history, whose steps were taken on the
  // old text, is emptied, and CanUndo turns false.
  void SetText(std::string_view value);
  AnsiString Copy(TEditRange range) const;
  // The value without the characters beyond the greatest length.
  AnsiString Fitted(std::string_view value) const;
  // 0 is no limit. It applies to later changes only.
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int value) { FMaxLength = std::max(value, 0); }

  // --- Positions -----------------------------------------------------------------------------------------------------
  int Adjusted(int position) const;
  TEditRange Adjusted(TEditRange range) const;
  // One character on or back. CR LF counts as one.
  int NextPosition(int position) const;
  int PreviousPosition(int position) const;

  // --- Caret and selection -------------------------------------------------------------------------------------------
  int GetCaret() const { return FCaret; }
  void MoveCaret(int position, TCaretMove move);
  // An empty selection is where the next text goes. That is the caret, unless Select has said otherwise.
  TEditRange GetSelection() const { return FSelection; }
  void Select(TEditRange range) { FSelection = Adjusted(range); }

  // --- Changes -------------------------------------------------------------------------------------------------------
  // What a new text takes the place of: the selection with whole line breaks or, when that is empty and `overwrite`
  // holds, the next character.
  TEditRange GetTarget(bool overwrite) const;
  // Records the change and leaves the caret behind it. A text that would exceed the greatest length is dropped whole,
  // and the range is deleted all the same. False, with nothing recorded, when that leaves the text as it was.
  bool Replace(TEditRange range, std::string_view text, TEditOrigin origin = TEditOrigin::Edit);

  // True for a new model too; it only turns false when the last step is undone or thrown away.
  bool CanUndo() const { return FCanUndo; }
  bool CanRedo() const { return !FRedoSteps.empty(); }
  // These hand out the newest step. The caller reverses it with Replace and the matching origin.
  std::optional<TOdcUndoRecord> TakeUndoStep();
  std::optional<TOdcUndoRecord> TakeRedoStep();
  // Joins the newest step that a change of this origin recorded to the one below it.
  void JoinNewestStep(TEditOrigin origin);
  int GetUndoStepCount() const { return static_cast<int>(FUndoSteps.size()); }
  void ClearUndoSteps();
  void ClearHistory();

 private:
  bool IsLineBreakAt(int position) const;
  void ExtendSelection(int previousCaret);

  AnsiString FText;
  int FMaxLength = 0;
  int FCaret = 1;
  TEditRange FSelection;
  bool FCanUndo = true;
  std::vector<TOdcUndoRecord> FUndoSteps;
  std::vector<TOdcUndoRecord> FRedoSteps;
};

}  // namespace tamsenvue
