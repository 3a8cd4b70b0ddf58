// The context menu that an edit has when it is given none.
#pragma once

#include "framework/controls/Menus.h"

namespace tamsenvue {

class TOdcBaseEdit;

// Undo, the clipboard commands and "Select all", enabled as the edit's present state allows.
TOwned<TPopupMenu> CreateEditMenu(TOdcBaseEdit& edit);
// Returns when the menu is closed. A point outside the edit, as the keyboard gives, stands for the caret's.
void ShowEditMenu(TOdcBaseEdit& edit, TPoint clientPoint);

}  // namespace tamsenvue
