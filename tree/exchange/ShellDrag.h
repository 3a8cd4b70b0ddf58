#pragma once

#include <functional>

#include "framework/core/Com.h"

// After the header that includes <windows.h>.
#include <shlobj.h>

namespace tamsenvue {

// A drop target's side of the shell's service that draws drag images. Its entries may be replaced.
struct TShellDrag {
  // Gives null where the system lacks the service.
  std::function<TComPtr<IDropTargetHelper>()> CreateTargetHelper;
  // Whether windows show their contents while they are dragged; otherwise the service is not used.
  std::function<bool()> FullDragging;
};

TShellDrag& ShellDrag();

}  // namespace tamsenvue
