#include "support/system/Session.h"

#include "framework/core/Handle.h"
#include "support/system/SystemCalls.h"
#include "support/system/SystemInfo.h"

namespace tamsenvue {
namespace {

bool EnableShutdownPrivilege() {
  HANDLE handle = nullptr;
  if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &handle) == FALSE) {
    return false;
  }
  const TKernelHandle token(handle);
  TOKEN_PRIVILEGES wanted{.PrivilegeCount = 1};
  wanted.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  return ::LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &wanted.Privileges[0].Luid) != FALSE &&
         ::AdjustTokenPrivileges(token.get(), FALSE, &wanted, 0, nullptr, nullptr) != FALSE;
}

}  // namespace

bool OdcEndSession(TOdcExitCode exitCode) {
  UINT flags = EWX_LOGOFF;
  if (exitCode != ecRestart) {
    if (OdcSIWindowsNT() && !EnableShutdownPrivilege()) {
      return false;
    }
    flags = EWX_FORCE | (exitCode == ecQuit ? EWX_SHUTDOWN : EWX_REBOOT);
  }
  return OdcSystemCalls().ExitSession(flags, 0) != FALSE;
}

}  // namespace tamsenvue
