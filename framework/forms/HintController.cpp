#include "framework/forms/HintController.h"

#include "framework/forms/Screen.h"

namespace tamsenvue {
namespace {

constexpr int kPauseMs = 500;
// From one hint straight to the next.
constexpr int kShortPauseMs = 50;
constexpr int kShowMs = 5000;
// Below the arrow.
constexpr TPoint kCursorOffset(0, 20);

TRect ScreenBounds(const TControl& control) {
  TRect bounds = control.GetClientRect().Moved(control.GetClientOrigin());
  if (const auto* windowed = dynamic_cast<const TWinControl*>(&control);
      windowed != nullptr && windowed->HandleAllocated()) {
    ::GetWindowRect(windowed->GetWindowHandle(), &bounds);
  }
  return bounds;
}

WideString InheritedHint(const TControl* control) {
  while (control->GetHint().empty() && control->GetParent() != nullptr) {
    control = control->GetParent();
  }
  return GetShortHint(control->GetHint());
}

}  // namespace

THintController::THintController(TComponent* owner) : TComponent(owner), FTimer(MakeOwned<TTimer>(nullptr)) {}

bool THintController::IsShowing() const {
  return FWindow && ::IsWindowVisible(FWindow->GetWindowHandle()) != FALSE;
}

void THintController::StartTimer(int milliseconds, void (THintController::*action)()) {
  FTimer->SetInterval(std::max(milliseconds, 1));
  FTimer->SetOnTimer([this, action](TObject*) {
    FTimer->SetOnTimer(nullptr);
    (this->*action)();
  });
}

void THintController::MouseMoved(TControl* control) {
  while (control != nullptr && !control->GetShowHint()) {
    control = control->GetParent();
  }
  if (control == FControl && (control == nullptr || FCursorRect.Contains(TScreen::GetCursorPos()))) {
    return;
  }
  const bool wasShowing = IsShowing();
  Cancel();
  if (control != nullptr && !control->IsDestroying()) {
    FControl = control;
    FreeNotification(control);
    int pause = wasShowing ? kShortPauseMs : kPauseMs;
    control->Perform(CM_HINTSHOWPAUSE, wasShowing ? 1 : 0, ToLParam(&pause));
    StartTimer(pause, &THintController::Show);
  }
}

void THintController::Show() {
  const TPoint cursor = TScreen::GetCursorPos();
  TControl* control = FControl;
  if (control == nullptr || !ScreenBounds(*control).Contains(cursor)) {
    Cancel();
    return;
  }
  THintInfo info{control,
                 &THintWindow::Class(),
                 cursor + kCursorOffset,
                 TScreen::GetWidth(),
                 ScreenBounds(*control).Moved(-control->GetClientOrigin()),
                 control->ScreenToClient(cursor),
                 InheritedHint(control)};
  const bool refused = control->Perform(CM_HINTSHOW, 0, ToLParam(&info)) != 0;
  if (refused || info.HintStr.empty() || FControl != control) {
    return;
  }
  FCursorRect = info.CursorRect.Moved(control->GetClientOrigin());
  if (!FWindow || &FWindow->ClassType() != info.HintWindowClass) {
    FWindow.reset(info.HintWindowClass->CreateComponent<THintWindow>(nullptr));
  }
  // An animated hint handles messages while it appears.
  THintWindow* window = FWindow.get();
  const TLifeGuard guard(window);
  StartTimer(kShowMs, &THintController::Hide);
  window->ActivateHint(window->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData).Moved(info.HintPos),
                       info.HintStr);
}

void THintController::Filter(MSG& msg) {
  if (IsShowing() ? FWindow->IsHintMsg(msg) : msg.message == WM_LBUTTONDOWN || msg.message == WM_KEYDOWN) {
    Hide();
  }
}

void THintController::Hide() {
  FTimer->SetOnTimer(nullptr);
  if (FControl != nullptr && FCursorRect.IsEmpty()) {
    FCursorRect = ScreenBounds(*FControl);
  }
  if (IsShowing()) {
    ::ShowWindow(FWindow->GetWindowHandle(), SW_HIDE);
  }
}

void THintController::Cancel() {
  RemoveFreeNotification(std::exchange(FControl, nullptr));
  FCursorRect = {};
  Hide();
}

void THintController::FreeWindow() {
  Cancel();
  FWindow.reset();
}

void THintController::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FControl) {
    Cancel();
  }
}

}  // namespace tamsenvue
