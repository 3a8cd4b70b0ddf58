// How any program hands the viewer a record: its bytes and a closing NUL, in one WM_COPYDATA.
#pragma once

#include <string>

#include "framework/core/Win32.h"

// How long a sender waits for the viewer to take a record. Under Wine a record of more than about 2 MB never arrives,
// at the viewer or at any other program, and SendMessage would wait for ever.
constexpr UINT kRecordPatienceMs = 10'000;

// False when the viewer has not taken the record within the patience.
inline bool SendRecord(HWND viewer, std::string record) {
  COPYDATASTRUCT block{0, static_cast<DWORD>(record.size() + 1), record.data()};
  DWORD_PTR result = 0;
  return ::SendMessageTimeoutA(viewer, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&block), SMTO_NORMAL, kRecordPatienceMs,
                               &result) != 0;
}
