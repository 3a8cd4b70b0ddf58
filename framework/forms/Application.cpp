#include "framework/forms/Application.h"

#include "framework/core/Callback.h"
#include "framework/core/Scope.h"
#include "framework/core/Thread.h"
#include "framework/forms/HintController.h"
#include "framework/system/Files.h"
#include "framework/system/Resources.h"

namespace tamsenvue {
namespace {

// A system control may have the focus in an inner window of its own.
TWinControl* KeyTarget(HWND window) {
  TWinControl* control = FindControl(window);
  return control != nullptr || window == nullptr ? control : KeyTarget(::GetAncestor(window, GA_PARENT));
}

}  // namespace

TApplication::TApplication(TComponent* owner)
    : TComponent(owner),
      FHints(MakeOwned<THintController>(nullptr)),
      FWindow({this, &TApplication::WindowMessage}, L"TApplication") {
  SetTitle(ChangeFileExt(ExtractFileName(GetExeName()), L""));
  SetExceptionReporter({this, &TApplication::HandleException});
}

TApplication::~TApplication() {
  SetExceptionReporter(nullptr);
}

void TApplication::BeforeDestruction() {
  FHints->FreeWindow();
  DestroyComponents();
  inherited::BeforeDestruction();
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FMainForm) {
    FMainForm = nullptr;
  }
}

void TApplication::Initialize() {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  FIcon = ::LoadIconW(ModuleInstance(), L"MAINICON");
}

void TApplication::FormCreated(TCustomForm& form) {
  if (FMainForm == nullptr) {
    FMainForm = &form;
    form.HandleNeeded();
  }
}

// --- The message loop ------------------------------------------------------------------------------------------------

void TApplication::Run() {
  if (FMainForm == nullptr) {
    return;
  }
  FMainForm->Show();
  while (!FTerminated) {
    HandleMessage();
  }
}

// The flag, and not only the message: a flood of sent messages must not hold the end up.
void TApplication::Terminate() {
  FTerminated = true;
  ::PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

void TApplication::HandleMessage() {
  if (!ProcessMessage() && !FTerminated) {
    Idle();
  }
}

bool TApplication::ProcessMessage() {
  CheckSynchronize();
  MSG msg;
  if (const TSynchronizeScope fetching(true); ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) == FALSE) {
    return false;
  }
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  GuardCallback(this, [&] {
    FHints->Filter(msg);
    TWinControl* target = msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST ? KeyTarget(msg.hwnd) : nullptr;
    if (target == nullptr || !target->PreprocessKey(msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  });
  return true;
}

void TApplication::Idle() {
  TControlCanvas::ReleaseBorrowed(nullptr);
  ::MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

// --- Windows ---------------------------------------------------------------------------------------------------------

void TApplication::SetTitle(const WideString& value) {
  FTitle = value;
  ::SetWindowTextW(GetHandle(), value.c_str());
}

WideString TApplication::GetExeName() {
  return ProgramFileName();
}

bool TApplication::GetActive() const {
  return ::GetActiveWindow() != nullptr;
}

void TApplication::Minimize() {
  if (FMainForm != nullptr && FMainForm->GetShowing()) {
    ::ShowWindow(FMainForm->GetHandle(), SW_MINIMIZE);
  }
}

void TApplication::Restore() {
  if (FMainForm != nullptr && ::IsIconic(FMainForm->GetHandle()) != FALSE) {
    ::ShowWindow(FMainForm->GetHandle(), SW_RESTORE);
  }
}

void TApplication::HookMainWindow(const TWindowHookEvent& hook) {
  FHooks.push_back(hook);
}

void TApplication::UnhookMainWindow(const TWindowHookEvent& hook) {
  std::erase(FHooks, hook);
}

bool TApplication::WindowMessage(TMessage& message) {
  for (const TWindowHookEvent& hook : std::vector(FHooks)) {
    if (std::ranges::count(FHooks, hook) > 0 && hook(message)) {
      return true;
    }
  }
  if (message.Msg == WM_ACTIVATEAPP) {
    CancelHint();
  }
  if (message.Msg == WM_CLOSE && FMainForm != nullptr) {
    FMainForm->Close();
  }
  return message.Msg == WM_CLOSE;
}

// --- Errors, help and hints ------------------------------------------------------------------------------------------

void TApplication::HandleException(TObject* sender) {
  WithCurrentException([&](const Exception& error) {
    if (OnException) {
      OnException(sender, error);
    } else if (!FShowingException) {
      // The box runs a message loop, in which a timer or a repaint may fail in the same way again.
      const TScopedValue showing(FShowingException, true);
      ShowException(error);
    }
  });
}

void TApplication::ShowException(const Exception& error) {
  ::ReleaseCapture();
  MessageBox(error.GetMessage(), FTitle, MB_OK | MB_ICONERROR);
}

int TApplication::MessageBox(const WideString& text, const WideString& caption, UINT flags) {
  return ::MessageBoxW(::GetActiveWindow(), text.c_str(), caption.c_str(), flags | MB_TASKMODAL);
}

void TApplication::HelpContext(int context) {
  OnHelp(context);
}

void TApplication::SetShowHint(bool value) {
  if (Store(FShowHint, value) && !value) {
    FHints->FreeWindow();
  }
}

void TApplication::CancelHint() {
  FHints->Cancel();
}

void TApplication::HideHint() {
  FHints->Hide();
}

void TApplication::HintMouseMessage(TControl* control, const TMessage& /*message*/) {
  if (FShowHint) {
    FHints->MouseMoved(control);
  }
}

}  // namespace tamsenvue
