// The flat scroll bars of the common controls. They are bound at run time, because the 32-bit import library lacks
// them. A window that was not made flat keeps its standard bars, which the last two routines serve as well.
#pragma once

#include "framework/core/Win32.h"

namespace tamsenvue {

void MakeScrollBarsFlat(HWND window);
// `bar` is SB_HORZ or SB_VERT.
void SetFlatScrollInfo(HWND window, int bar, SCROLLINFO info);
void GetFlatScrollInfo(HWND window, int bar, SCROLLINFO& info);

}  // namespace tamsenvue
