#pragma once

#include "framework/controls/ControlTypes.h"

namespace tamsenvue {

class TOdcBaseEdit;

// What the keys do in an edit. The modifiers and the overwrite mode are those of the application's edit mode, which all
// edits share.
class TEditKeys {
 public:
  explicit TEditKeys(TOdcBaseEdit& edit) : FEdit(edit) {}

  // Brings the application's edit mode in line with the modifier keys.
  static void TrackModifiers(TShiftState shift);

  // Sets the key to 0 when it is a letter with Ctrl that has a command.
  void Execute(WORD& key);
  // Inserts the character, unless it is a control character.
  void Type(wchar_t character);

 private:
  void StepRight(bool byWord);
  void StepLeft(bool byWord);
  void DeleteBackward();
  void DeleteForward();
  void InsertKey();
  void FocusNextControl();
  bool ExecuteLetter(WORD key);

  TOdcBaseEdit& FEdit;
};

}  // namespace tamsenvue
