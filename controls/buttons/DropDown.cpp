#include "controls/buttons/DropDown.h"

#include "framework/controls/Control.h"
#include "framework/core/Scope.h"

namespace tamsenvue {

void TOdcDropDownClient::SetDropDownMenu(TPopupMenu* value) {
  if (!Store(FDropDownMenu, value)) {
    return;
  }
  if (value != nullptr) {
    value->FreeNotification(&FButton);
  }
  DropDownChanged();
}

void TOdcDropDownClient::SetDropDownRight(bool value) {
  if (Store(FDropDownRight, value)) {
    DropDownChanged();
  }
}

void TOdcDropDownClient::SetDropDownIndent(int value) {
  if (Store(FDropDownIndent, value)) {
    DropDownChanged();
  }
}

void TOdcDropDownClient::ForgetDropDownMenu(const TComponent* removed) {
  if (removed == FDropDownMenu) {
    SetDropDownMenu(nullptr);
  }
}

void TOdcDropDownClient::PopupDropDownMenu(HWND window) {
  OnDropDown(&FButton);
  if (FDropDownMenu == nullptr || FButton.IsFreed()) {
    return;
  }
  const TPoint corner = FButton.ClientToScreen(FDropDownRight ? TPoint(FButton.GetWidth(), FDropDownIndent)
                                                              : TPoint(FDropDownIndent, FButton.GetHeight()));
  FDropDownMenu->Popup(corner.x, corner.y);

  MSG discarded;
  // WM_QUIT passes every filter, and is not ours to take.
  while (::PeekMessageW(&discarded, window, WM_MOUSEFIRST, WM_MOUSEWHEEL, PM_REMOVE) != FALSE) {
    if (discarded.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(discarded.wParam));
      break;
    }
  }
  if (const HWND capture = ::GetCapture()) {
    ::SendMessageW(capture, WM_CANCELMODE, 0, 0);
  }
}

}  // namespace tamsenvue
