#include "framework/forms/TrayIcon.h"

#include <mutex>
#include <optional>

#include "framework/core/Scope.h"
#include "framework/core/Thread.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"

namespace tamsenvue {

// What the shell is to show.
struct TTrayIcon::TShellState {
  bool Visible = false;
  // The shell has started again, and may or may not have kept the icon.
  bool Restarted = false;
  NOTIFYICONDATAW Data{};
  // The image in Data, unless that is the program's icon.
  TIconHandle Image;
};

class TTrayIcon::TShellThread final : public TThread {
 public:
  explicit TShellThread(TTrayIcon& owner)
      : FOwner(owner), FWake(Win32Check(::CreateEventW(nullptr, FALSE, FALSE, nullptr))) {
    Start();
  }
  ~TShellThread() override { Stop(); }

  // Takes the place of a state that the thread has not yet taken.
  void Request(TShellState state) {
    {
      const std::scoped_lock lock(FLock);
      state.Restarted = state.Restarted || (FWanted && FWanted->Restarted);
      FWanted = std::move(state);
    }
    ::SetEvent(FWake.get());
  }

 protected:
  // A request that was made before the end is carried out, so that the icon leaves with the program.
  void Execute() override {
    for (;;) {
      if (std::optional<TShellState> state = Take()) {
        Apply(*state);
      } else if (GetTerminated()) {
        return;
      } else {
        ::WaitForSingleObject(FWake.get(), INFINITE);
      }
    }
  }
  void TerminatedSet() override { ::SetEvent(FWake.get()); }

 private:
  std::optional<TShellState> Take() {
    const std::scoped_lock lock(FLock);
    return std::exchange(FWanted, std::nullopt);
  }

  void Apply(TShellState& state) {
    NOTIFYICONDATAW& data = state.Data;
    if ((state.Restarted || !state.Visible) && std::exchange(FAdded, false)) {
      FOwner.NotifyShell(NIM_DELETE, data);
    }
    if (state.Visible) {
      FAdded = FOwner.NotifyShell(FAdded ? NIM_MODIFY : NIM_ADD, data) || FAdded;
    }
  }

  TTrayIcon& FOwner;
  TKernelHandle FWake;
  std::mutex FLock;
  std::optional<TShellState> FWanted;
  // Only the thread uses it.
  bool FAdded = false;
};

TTrayIcon::TTrayIcon(TComponent* owner)
    : TComponent(owner),
      FShellStarted(::RegisterWindowMessageW(L"TaskbarCreated")),
      FWindow({this, &TTrayIcon::HandleMessage}, L"TTrayIcon"),
      FShell(std::make_unique<TShellThread>(*this)) {}

TTrayIcon::~TTrayIcon() = default;

// NotifyShell may be overridden, so the thread ends while all of the object is there.
void TTrayIcon::BeforeDestruction() {
  SetVisible(false);
  FShell->Stop();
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

void TTrayIcon::UpdateIcon(bool shellRestarted) {
  TShellState state{FVisible, shellRestarted, {sizeof(NOTIFYICONDATAW), FWindow.GetHandle()}};
  if (FVisible) {
    NOTIFYICONDATAW& data = state.Data;
    if (FIcons != nullptr && FIconIndex >= 0 && FIconIndex < FIcons->GetCount()) {
      state.Image = FIcons->CreateIcon(FIconIndex);
    }
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = state.Image ? state.Image.get() : Application().GetIcon();
    FHint.copy(data.szTip, std::size(data.szTip) - 1);
  }
  FShell->Request(std::move(state));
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
    UpdateIcon(true);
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
