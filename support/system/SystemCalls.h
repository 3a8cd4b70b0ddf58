// The calls into Windows that reach outside the program or depend on the machine. They start as the real functions;
// a test replaces one for its duration.
#pragma once

#include <functional>

#include "framework/core/Win32.h"

namespace tamsenvue {

struct TOdcSystemCalls {
  std::function<HINSTANCE(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, INT show)> Execute =
      ::ShellExecuteW;
  std::function<BOOL(LPCSTR sound, UINT flags)> PlaySound = ::sndPlaySoundA;
  std::function<UINT()> CountWaveDevices = ::waveOutGetNumDevs;
  std::function<BOOL(UINT flags, DWORD reason)> ExitSession = ::ExitWindowsEx;
  std::function<BOOL(LPOSVERSIONINFOW version)> QueryVersion = ::GetVersionExW;
  std::function<DWORD()> TickCount = ::GetTickCount;
};

TOdcSystemCalls& OdcSystemCalls();

}  // namespace tamsenvue
