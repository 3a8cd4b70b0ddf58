#pragma once

#include "framework/forms/HintWindow.h"
#include "framework/system/Timer.h"

namespace tamsenvue {

// Decides, for the application object, when a hint comes and goes.
class THintController : public TComponent {
  DECLARE_CLASS(THintController, TComponent);

 public:
  explicit THintController(TComponent* owner);

  void MouseMoved(TControl* control);
  // Sees every queued message before it is dispatched.
  void Filter(MSG& msg);
  void Hide();
  void Cancel();
  void FreeWindow();

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool IsShowing() const;
  void StartTimer(int milliseconds, void (THintController::*action)());
  void Show();

  TControl* FControl = nullptr;
  // In screen coordinates: while the mouse stays inside, the hint is not asked for again.
  TRect FCursorRect;
  TOwned<TTimer> FTimer;
  TOwned<THintWindow> FWindow;
};

}  // namespace tamsenvue
