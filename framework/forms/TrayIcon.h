#pragma once

#include "framework/controls/Menus.h"
#include "framework/graphics/ImageList.h"
#include "framework/system/WindowHook.h"

namespace tamsenvue {

// An icon in the notification area. It comes back by itself when the shell restarts.
class TTrayIcon : public TComponent {
  DECLARE_CLASS(TTrayIcon, TComponent);

 public:
  // What the shell sends to the icon's hidden window, of the class "TTrayIcon", with the mouse message in LParam.
  static constexpr UINT kCallbackMessage = WM_USER + 1;

  explicit TTrayIcon(TComponent* owner);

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
  // Shell_NotifyIconW.
  virtual bool NotifyShell(DWORD request, NOTIFYICONDATAW& data);

 private:
  void UpdateIcon();
  bool HandleMessage(TMessage& message);

  TPopupMenu* FPopupMenu = nullptr;
  TCustomImageList* FIcons = nullptr;
  int FIconIndex = 0;
  WideString FHint;
  bool FVisible = false;
  bool FAdded = false;
  UINT FShellStarted;
  TUtilityWindow FWindow;
};

}  // namespace tamsenvue
