// How any program hands the viewer a record: its bytes and a closing NUL, in one WM_COPYDATA.
#pragma once

#include <string>

#include "framework/core/Win32.h"

inline void SendRecord(HWND viewer, std::string record) {
  COPYDATASTRUCT block{0, static_cast<DWORD>(record.size() + 1), record.data()};
  ::SendMessageA(viewer, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&block));
}
