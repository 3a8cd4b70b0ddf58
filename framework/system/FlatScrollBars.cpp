#include "framework/system/FlatScrollBars.h"

#include "framework/system/Resources.h"

namespace tamsenvue {
namespace {

template <class Function>
Function* FindCommonControl(const char* name) {
  return FindExport<Function*>(::GetModuleHandleW(L"comctl32.dll"), name);
}

}  // namespace

void MakeScrollBarsFlat(HWND window) {
  if (const auto initialize = FindCommonControl<decltype(::InitializeFlatSB)>("InitializeFlatSB")) {
    initialize(window);
  }
}

void SetFlatScrollInfo(HWND window, int bar, SCROLLINFO info) {
  if (const auto set = FindCommonControl<decltype(::FlatSB_SetScrollInfo)>("FlatSB_SetScrollInfo")) {
    set(window, bar, &info, TRUE);
  } else {
    ::SetScrollInfo(window, bar, &info, TRUE);
  }
}

void GetFlatScrollInfo(HWND window, int bar, SCROLLINFO& info) {
  const auto get = FindCommonControl<decltype(::FlatSB_GetScrollInfo)>("FlatSB_GetScrollInfo");
  (get != nullptr ? get : ::GetScrollInfo)(window, bar, &info);
}

}  // namespace tamsenvue
