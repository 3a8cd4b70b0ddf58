#pragma once

#include "framework/controls/Menus.h"

namespace tamsenvue {

class TControl;

// The part of a button that opens a menu below or beside it.
class TOdcDropDownClient {
 public:
  TOdcDropDownClient(const TOdcDropDownClient&) = delete;
  TOdcDropDownClient& operator=(const TOdcDropDownClient&) = delete;

  TPopupMenu* GetDropDownMenu() const { return FDropDownMenu; }
  void SetDropDownMenu(TPopupMenu* value);
  // Whether the menu opens at the right edge instead of the lower one, and how far along that edge.
  bool GetDropDownRight() const { return FDropDownRight; }
  void SetDropDownRight(bool value);
  int GetDropDownIndent() const { return FDropDownIndent; }
  void SetDropDownIndent(int value);

  // Fired before the menu opens.
  TNotifyEvent OnDropDown;

 protected:
  explicit TOdcDropDownClient(TControl& button) : FButton(button) {}
  ~TOdcDropDownClient() = default;

  template <class T>
  static void DeclareDropDownProperties(TPropertyTable<T>& table) {
    table.Declare("DropDownMenu", &T::GetDropDownMenu, &T::SetDropDownMenu);
    table.Declare("DropDownIndent", &T::GetDropDownIndent, &T::SetDropDownIndent).Default(0);
    table.Declare("DropDownRight", &T::GetDropDownRight, &T::SetDropDownRight).Default(false);
    table.Declare("OnDropDown", &T::OnDropDown);
  }

  // One of the three settings changed.
  virtual void DropDownChanged() {}
  void ForgetDropDownMenu(const TComponent* removed);
  // Returns when the menu is closed. The click that closed it does not reach `window`, or any window for null, where it
  // would open the menu again.
  void PopupDropDownMenu(HWND window);

 private:
  TControl& FButton;
  TPopupMenu* FDropDownMenu = nullptr;
  bool FDropDownRight = false;
  int FDropDownIndent = 0;
};

}  // namespace tamsenvue
