#include "tree/TreeUnit.h"

#include "framework/Framework.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "tree/DrawTree.h"
#include "tree/StringTree.h"
#include "tree/exchange/Accessibility.h"
#include "tree/exchange/ClipboardFormats.h"
#include "tree/paint/SharedImages.h"
#include "tree/theme/ThemeSrv.h"

namespace tamsenvue {
namespace {

// Animations and auto-scrolling count in single milliseconds.
constexpr UINT kTimerResolution = 1;

bool Prepared = false;
bool OleStarted = false;

// The program or library that this code is linked into.
HMODULE OwnModule() {
  HMODULE module = nullptr;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&Prepared), &module);
  return module;
}

void Start() {
  FrameworkUnit.Enter();
  RegisterClasses<TStringTree, TDrawTree>();
}

void Stop() {
  GetAccessibilityFactory().Clear();
  ClipboardFormatList().Clear();
  if (std::exchange(OleStarted, false)) {
    ::OleUninitialize();
  }
  if (std::exchange(Prepared, false)) {
    ::timeEndPeriod(kTimerResolution);
    // The application's hint window may be a tree's, and must not outlive a library that holds its code.
    if (OwnModule() != ::GetModuleHandleW(nullptr) && Application().GetShowHint()) {
      Application().SetShowHint(false);
      Application().SetShowHint(true);
    }
  }
  FreeSharedImages();
  FreeThemeServices();
  FrameworkUnit.Leave();
}

}  // namespace

constinit TUnit TreeUnit(Start, Stop);

void PrepareForTrees() {
  if (!std::exchange(Prepared, true)) {
    ::timeBeginPeriod(kTimerResolution);
    OleStarted = SUCCEEDED(::OleInitialize(nullptr));
    RegisterBuiltInClipboardFormats();
    SharedImages();
    Screen().SetCursorHandle(crHeaderSplit, ::LoadCursorW(OwnModule(), L"TREE_HEADERSPLIT"));
  }
}

}  // namespace tamsenvue
