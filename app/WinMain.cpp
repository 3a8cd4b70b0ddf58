#include "app/FormMain.h"
#include "app/TraceFile.h"
#include "controls/ControlsUnit.h"
#include "framework/Framework.h"
#include "framework/forms/Application.h"
#include "framework/system/Files.h"
#include "tree/TreeUnit.h"

namespace {

constexpr const char* kInstanceName = "Tamsenvue";
constexpr DWORD kInstanceMarkerSize = 1024;
constexpr int kAlreadyRunning = 1;

// The first instance keeps the marker until its process ends. One that cannot be made stops nobody.
bool IsSecondInstance() {
  HANDLE marker =
      ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kInstanceMarkerSize, kInstanceName);
  const bool existed = marker != nullptr && ::GetLastError() == ERROR_ALREADY_EXISTS;
  if (existed) {
    ::CloseHandle(marker);
  }
  return existed;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace tamsenvue;
  const TUnitScope framework(FrameworkUnit);
  const TUnitScope tree(TreeUnit);
  const TUnitScope controls(ControlsUnit);

  Application().Initialize();
  // Senders look for the main window by its caption, so the hidden one must not bear it, whatever the file is called.
  Application().SetTitle(L"Trace");
  if (IsSecondInstance()) {
    return kAlreadyRunning;
  }
  try {
    RemoveSaveLeftovers(ExtractFilePath(TApplication::GetExeName()));
    TFormTrace* FormTrace = nullptr;
    Application().CreateForm(FormTrace);
    Application().Run();
  } catch (...) {
    Application().HandleException(nullptr);
  }
  Application().DestroyComponents();
  return 0;
}
