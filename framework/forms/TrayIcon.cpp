#include "framework/forms/TrayIcon.h"

#include "framework/core/Scope.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"

namespace tamsenvue {

TTrayIcon::TTrayIcon(TComponent* owner)
    : TComponent(owner),
      FShellStarted(::RegisterWindowMessageW(L"TaskbarCreated")),
      FWindow({this, &TTrayIcon::HandleMessage}, L"TTrayIcon") {}

void TTrayIcon::BeforeDestruction() {
  SetVisible(false);
  inherited::BeforeDestruction();
}

void TTrayIcon::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FPopupMenu) {
    FPopupMenu = nullptr;
  } else if (operation == opRemove && component == FIcons) {
    FIcons = nullptr;
  }
}

void TTrayIcon::SetPopupMenu(TPopupMenu* value) {
  FPopupMenu = value;
  FreeNotification(value);
}

void TTrayIcon::SetIcons(TCustomImageList* value) {
  FIcons = value;
  FreeNotification(value);
  UpdateIcon();
}

void TTrayIcon::SetIconIndex(int value) {
  if (Store(FIconIndex, value)) {
    UpdateIcon();
  }
}

void TTrayIcon::SetHint(const WideString& value) {
  if (Store(FHint, value)) {
    UpdateIcon();
  }
}

void TTrayIcon::SetVisible(bool value) {
  if (Store(FVisible, value)) {
    UpdateIcon();
  }
}

void TTrayIcon::UpdateIcon() {
  NOTIFYICONDATAW data{sizeof data, FWindow.GetHandle()};
  if (!FVisible) {
    if (std::exchange(FAdded, false)) {
      NotifyShell(NIM_DELETE, data);
    }
    return;
  }
  const bool hasImage = FIcons != nullptr && FIconIndex >= 0 && FIconIndex < FIcons->GetCount();
  const TIconHandle image = hasImage ? FIcons->CreateIcon(FIconIndex) : nullptr;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kCallbackMessage;
  data.hIcon = image ? image.get() : Application().GetIcon();
  FHint.copy(data.szTip, std::size(data.szTip) - 1);
  FAdded = NotifyShell(FAdded ? NIM_MODIFY : NIM_ADD, data) || FAdded;
}

bool TTrayIcon::NotifyShell(DWORD request, NOTIFYICONDATAW& data) {
  return ::Shell_NotifyIconW(request, &data) != FALSE;
}

void TTrayIcon::Minimize() {
  if (TCustomForm* form = Application().GetMainForm()) {
    form->Hide();
  }
}

void TTrayIcon::Restore() {
  if (TCustomForm* form = Application().GetMainForm()) {
    form->Show();
    Application().Restore();
    ::SetForegroundWindow(form->GetHandle());
  }
}

void TTrayIcon::ShowMenu() {
  if (FPopupMenu != nullptr) {
    // The menu of a program in the background would not close on a click elsewhere.
    ::SetForegroundWindow(FWindow.GetHandle());
    const TPoint cursor = TScreen::GetCursorPos();
    FPopupMenu->Popup(cursor.x, cursor.y);
  }
}

bool TTrayIcon::HandleMessage(TMessage& message) {
  const TLifeGuard guard(this);
  const LPARAM mouse = message.LParam;
  if (message.Msg == FShellStarted) {
    // It is also broadcast when the shell has kept its icons.
    const bool visible = FVisible;
    SetVisible(false);
    SetVisible(visible);
  } else if (message.Msg == kCallbackMessage &&
             (mouse == WM_LBUTTONUP || mouse == WM_RBUTTONUP || mouse == WM_MBUTTONUP)) {
    const TPoint cursor = TScreen::GetCursorPos();
    OnMouseUp(this,
              mouse == WM_LBUTTONUP   ? mbLeft
              : mouse == WM_RBUTTONUP ? mbRight
                                      : mbMiddle,
              KeyDataToShiftState(0), cursor.x, cursor.y);
  }
  return message.Msg == kCallbackMessage || message.Msg == WM_CLOSE;
}

}  // namespace tamsenvue
