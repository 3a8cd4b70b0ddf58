#pragma once

#include <memory>

#include "framework/controls/Menus.h"
#include "framework/graphics/ImageList.h"
#include "framework/system/WindowHook.h"

namespace tamsenvue {

// An icon in the notification area. It comes back by itself when the shell restarts.
//
// The shell is told of each change on a thread of the icon's own, and only of the newest when it is slow: the shell
// answers by message, and under Wine a GUI thread that waits for the answer is not given it while other programs keep
// sending it messages.
class TTrayIcon : public TComponent {
  DECLARE_CLASS(TTrayIcon, TComponent);

 public:
  // What the shell sends to the icon's hidden window, of the class "TTrayIcon", with the mouse message in LParam.
  static constexpr UINT kCallbackMessage = WM_USER + 1;

  explicit TTrayIcon(TComponent* owner);
  ~TTrayIcon() override;

  void SetPopupMenu(TPopupMenu* value);
  // The icon is an image of this list or, without one, the program's.
  void SetIcons(TCustomImageList* value);
  void SetIconIndex(int value);
  void SetHint(const WideString& value);
  void SetVisible(bool value);

  // Hide the main form, and bring it back.
  static void Minimize();
  static void Restore();
  // At the mouse.
  void ShowMenu();

  // In screen coordinates.
  TMouseEvent OnMouseUp;

 protected:
  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;
  // Shell_NotifyIconW. Called on the icon's thread, one call at a time.
  virtual bool NotifyShell(DWORD request, NOTIFYICONDATAW& data);

 private:
  struct TShellState;
  class TShellThread;

  void UpdateIcon(bool shellRestarted = false);
  bool HandleMessage(TMessage& message);

  TPopupMenu* FPopupMenu = nullptr;
  TCustomImageList* FIcons = nullptr;
  int FIconIndex = 0;
  WideString FHint;
  bool FVisible = false;
  UINT FShellStarted;
  TUtilityWindow FWindow;
  std::unique_ptr<TShellThread> FShell;
};

}  // namespace tamsenvue
