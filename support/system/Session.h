// Ending the user's Windows session.
#pragma once

#include "framework/core/Enum.h"

namespace tamsenvue {

// Shut down, reboot, and log off. The first two force running programs to close.
DECLARE_ENUM(TOdcExitCode, ecQuit, ecReboot, ecRestart);

// False when the process cannot get the privilege or Windows refuses.
bool OdcEndSession(TOdcExitCode exitCode);

}  // namespace tamsenvue
