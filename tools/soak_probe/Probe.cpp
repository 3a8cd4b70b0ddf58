// Counts, from inside the viewer's process, what scripts/soak watches: GDI objects, kernel handles and memory. Under
// Wine no other process can see a process's GDI objects, and GetGuiResources answers 0.
//
//   rundll32 soak_probe.dll,Watch
//
// hooks the viewer's GUI thread and waits until the viewer ends. Each "SoakProbeSample" message posted to the viewer's
// window then appends a line to soak_probe.log beside the DLL:
//   <GDI objects> <kernel handles> <working set bytes> <private bytes> <milliseconds that the count took>
#include "framework/core/Win32.h"

#include <psapi.h>

#include <cstdint>
#include <cstdio>

namespace {

HINSTANCE Module = nullptr;

// GDI handles are indexes below 0x10000 with a serial number above; Wine also accepts an index alone.
unsigned CountGdiObjects() {
  unsigned count = 0;
  for (std::uintptr_t index = 1; index <= 0xFFFF; ++index) {
    count += ::GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0 ? 1 : 0;
  }
  return count;
}

// Wine answers 0 to GetProcessHandleCount. Its handles are multiples of 4, given out lowest first.
unsigned CountKernelHandles() {
  constexpr std::uintptr_t kLimit = 0x8000;
  unsigned count = 0;
  for (std::uintptr_t value = 4; value < kLimit; value += 4) {
    DWORD flags = 0;
    count += ::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE ? 1 : 0;
  }
  return count;
}

void WriteSample() {
  const DWORD began = ::GetTickCount();
  PROCESS_MEMORY_COUNTERS memory{sizeof memory};
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &memory, sizeof memory);
  DWORD handles = 0;
  if (::GetProcessHandleCount(::GetCurrentProcess(), &handles) == FALSE || handles == 0) {
    handles = CountKernelHandles();
  }
  const unsigned gdiObjects = CountGdiObjects();
  char line[128];
  const int length = std::snprintf(line, sizeof line, "%u %lu %llu %llu %lu\n", gdiObjects, handles,
                                   static_cast<unsigned long long>(memory.WorkingSetSize),
                                   static_cast<unsigned long long>(memory.PagefileUsage), ::GetTickCount() - began);
  wchar_t path[MAX_PATH];
  const DWORD size = ::GetModuleFileNameW(Module, path, MAX_PATH);
  ::lstrcpyW(path + size - 3, L"log");
  HANDLE file = ::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
  ::CloseHandle(file);
}

LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  static const UINT sample = ::RegisterWindowMessageW(L"SoakProbeSample");
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && message->message == sample) {
    WriteSample();
    message->message = WM_NULL;
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    Module = instance;
  }
  return TRUE;
}

extern "C" __declspec(dllexport) void CALLBACK Watch(HWND, HINSTANCE, char*, int) {
  HWND viewer = ::FindWindowW(L"TFormTrace", nullptr);
  const DWORD thread = ::GetWindowThreadProcessId(viewer, nullptr);
  HHOOK hook = thread != 0 ? ::SetWindowsHookExW(WH_GETMESSAGE, GetMessageHook, Module, thread) : nullptr;
  while (hook != nullptr && ::IsWindow(viewer) != FALSE) {
    ::Sleep(500);
  }
  if (hook != nullptr) {
    ::UnhookWindowsHookEx(hook);
  }
}
