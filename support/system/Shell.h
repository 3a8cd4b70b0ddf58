// Opening addresses with the user's programs, trimming a system menu, and a busy wait.
#pragma once

#include <string_view>

#include "framework/core/Set.h"
#include "framework/core/Win32.h"

namespace tamsenvue {

// Opens a new mail message. The subject may hold any text. These two return whether a program was started.
bool OdcMailTo(std::wstring_view address, std::wstring_view subject);
// Opens a web address; "http://" is added when it starts with no web scheme. A `plain` one goes to the shell as it is,
// so it may also name a document or a program.
bool OdcJumpTo(std::wstring_view address, bool plain);

DECLARE_ENUM(TOdcSysMenuEntry, smRestore, smMove, smSize, smMinimize, smMaximize, smClose, smSwitch);
using TOdcSysMenuEntries = TSet<TOdcSysMenuEntry>;

// Deletes the items that are not among the entries from a system menu that is still complete, or from the short one
// of the application's window. A null menu is ignored.
void OdcCheckSystemMenu(TOdcSysMenuEntries entries, HMENU menu, bool shortMenu);

// Handles no messages meanwhile.
void OdcDelay(unsigned milliseconds);

}  // namespace tamsenvue
