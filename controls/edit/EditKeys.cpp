#include "controls/edit/EditKeys.h"

#include "controls/edit/BaseEdit.h"
#include "support/core/OdcApplication.h"

namespace tamsenvue {
namespace {

bool HasMode(TOdcEditMode mode) {
  return OdcApplication().GetEditMode().Has(mode);
}

}  // namespace

void TEditKeys::TrackModifiers(TShiftState shift) {
  TOdcEditModes modes = OdcApplication().GetEditMode();
  modes.Set(emShift, shift.Has(ssShift));
  modes.Set(emCtrl, shift.Has(ssCtrl));
  modes.Set(emAlt, shift.Has(ssAlt));
  if (modes != OdcApplication().GetEditMode()) {
    OdcApplication().SetEditMode(modes);
  }
}

void TEditKeys::Type(wchar_t character) {
  if (character < L' ') {
    return;
  }
  WideString text(1, character);
  if (FEdit.GetCharCase() != ecNormal) {
    text = FEdit.GetCharCase() == ecUpperCase ? UpperCase(text) : LowerCase(text);
  }
  FEdit.SetSelText(ToAnsi(text));
}

void TEditKeys::Execute(WORD& key) {
  const bool ctrl = HasMode(emCtrl);
  switch (key) {
    case VK_RIGHT:
      StepRight(ctrl);
      break;
    case VK_LEFT:
      StepLeft(ctrl);
      break;
    case VK_HOME:
      ctrl ? FEdit.SetCaretPos(1) : FEdit.GotoParaStart();
      break;
    case VK_END:
      FEdit.GotoParaEnd();
      break;
    case VK_BACK:
      DeleteBackward();
      break;
    case VK_DELETE:
      HasMode(emShift) ? FEdit.CutToClipboard() : DeleteForward();
      break;
    case VK_INSERT:
      InsertKey();
      break;
    case VK_RETURN:
      if (FEdit.GetTabOnEnter() && !ctrl) {
        FocusNextControl();
      }
      break;
    case VK_ESCAPE:
      FEdit.SetSelLength(0);
      break;
    default:
      // Ctrl with Alt is AltGr, which types characters.
      if (ctrl && !HasMode(emAlt) && ExecuteLetter(key)) {
        key = 0;
      }
  }
}

void TEditKeys::StepRight(bool byWord) {
  if (FEdit.GetCaretPos() <= FEdit.GetLength()) {
    const int next = FEdit.GetModel().NextPosition(FEdit.GetCaretPos());
    FEdit.SetCaretPos(byWord ? NextWordStop(FEdit.GetText(), next) : next);
  } else if (!HasMode(emShift)) {
    FEdit.SetSelLength(0);
  }
}

void TEditKeys::StepLeft(bool byWord) {
  if (FEdit.GetCaretPos() > 1) {
    const int previous = FEdit.GetModel().PreviousPosition(FEdit.GetCaretPos());
    FEdit.SetCaretPos(byWord ? PreviousWordStop(FEdit.GetText(), previous) : previous);
  } else if (!HasMode(emShift)) {
    FEdit.SetSelLength(0);
  }
}

void TEditKeys::DeleteBackward() {
  TOdcEditModel& model = FEdit.FModel;
  const int caret = model.GetCaret();
  const TEditRange selection = model.GetSelection();
  if (FEdit.GetReadOnly() || (selection.Length == 0 && caret == 1)) {
    return;
  }
  if (selection.Length == 0 || (FEdit.BackOneMore() && caret == selection.Start)) {
    const int start = model.PreviousPosition(caret);
    model.Select({start, caret - start + selection.Length});
  }
  FEdit.ClearSelection();
}

void TEditKeys::DeleteForward() {
  TOdcEditModel& model = FEdit.FModel;
  if (!FEdit.GetReadOnly() && model.GetLength() > 0) {
    model.Select(model.GetTarget(true));
    FEdit.ClearSelection();
  }
}

void TEditKeys::InsertKey() {
  if (HasMode(emShift)) {
    FEdit.PasteFromClipboard();
  } else if (HasMode(emCtrl)) {
    FEdit.CopyToClipboard();
  } else if (!HasMode(emAlt)) {
    OdcApplication().SetEditMode(OdcApplication().GetEditMode() ^ TOdcEditModes{emInsert});
  }
}

void TEditKeys::FocusNextControl() {
  ::SendMessageW(::GetAncestor(FEdit.GetHandle(), GA_ROOT), WM_NEXTDLGCTL, 0, 0);
}

bool TEditKeys::ExecuteLetter(WORD key) {
  switch (key) {
    case 'A':
      FEdit.SelectAll();
      return true;
    case 'C':
      FEdit.CopyToClipboard();
      return true;
    case 'V':
      FEdit.PasteFromClipboard();
      return true;
    case 'X':
      FEdit.CutToClipboard();
      return true;
    default:
      return false;
  }
}

}  // namespace tamsenvue
