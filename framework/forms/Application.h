#pragma once

#include <memory>
#include <vector>

#include "framework/forms/Form.h"
#include "framework/system/WindowHook.h"

namespace tamsenvue {

class THintController;

// The message loop, the main form, hints, and the place where unhandled exceptions end. It has a hidden window of the
// class "TApplication" that bears its title.
class TApplication : public TComponent {
  DECLARE_CLASS(TApplication, TComponent);

 public:
  // Returns true to swallow the message.
  using TWindowHookEvent = TEvent<bool(TMessage& message)>;

  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  // Loads the common controls and the program's icon.
  void Initialize();
  // Makes a form that the application owns. The first one becomes the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    reference = nullptr;
    reference = Create<Form>(this);
    FormCreated(*reference);
  }
  // Shows the main form and handles messages until Terminate.
  void Run();
  void Terminate();
  bool GetTerminated() const { return FTerminated; }
  // Handles what is queued.
  void ProcessMessages();
  // Handles one message, or waits for one.
  void HandleMessage();

  HWND GetHandle() const { return FWindow.GetHandle(); }
  HICON GetIcon() const { return FIcon; }
  // At first the program's file name without its extension.
  const WideString& GetTitle() const { return FTitle; }
  void SetTitle(const WideString& value);
  static WideString GetExeName();
  TCustomForm* GetMainForm() const { return FMainForm; }
  // Whether a window of this program is the active one.
  bool GetActive() const;
  void Minimize();
  void Restore();
  // Hooks see the messages of the hidden window first.
  void HookMainWindow(const TWindowHookEvent& hook);
  void UnhookMainWindow(const TWindowHookEvent& hook);

  // From a catch block: fires OnException or, without it, shows the exception.
  void HandleException(TObject* sender);
  void ShowException(const Exception& error);
  // MessageBoxW on top of the active window.
  int MessageBox(const WideString& text, const WideString& caption, UINT flags);
  // Fires OnHelp.
  void HelpContext(int context);

  bool GetShowHint() const { return FShowHint; }
  // Switching hints off also frees the hint window.
  void SetShowHint(bool value);
  static TColor GetHintColor() { return clInfoBk; }
  // Hides the hint and forgets the control that it was for; HideHint keeps it away until the mouse leaves that one.
  void CancelHint();
  void HideHint();
  // Tells of a mouse move over a control, with the point in its coordinates. Controls do so for their client area.
  void HintMouseMessage(TControl* control, const TMessage& message);

  TEvent<void(TObject* sender, const Exception& error)> OnException;
  TEvent<void(int context)> OnHelp;

 protected:
  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void FormCreated(TCustomForm& form);
  bool ProcessMessage();
  void Idle();
  bool WindowMessage(TMessage& message);

  WideString FTitle;
  HICON FIcon = nullptr;
  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  bool FShowHint = true;
  bool FShowingException = false;
  std::vector<TWindowHookEvent> FHooks;
  TOwned<THintController> FHints;
  TUtilityWindow FWindow;
};

// Exists while the framework's unit runs.
TApplication& Application();

}  // namespace tamsenvue
