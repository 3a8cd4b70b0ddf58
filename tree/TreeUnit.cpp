#include "tree/TreeUnit.h"

#include "framework/Framework.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "framework/system/Resources.h"
#include "tree/ColumnTypes.h"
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
    if (IsLibrary() && Application().GetShowHint()) {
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
    Screen().SetCursorHandle(crHeaderSplit, ::LoadCursorW(ModuleInstance(), L"TREE_HEADERSPLIT"));
  }
}

}  // namespace tamsenvue
