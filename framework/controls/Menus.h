#pragma once

#include <vector>

#include "framework/controls/ControlTypes.h"
#include "framework/core/Component.h"
#include "framework/core/Handle.h"

namespace tamsenvue {

// A key with its shift state, which runs a menu item.
struct TShortCut {
  WORD Key = 0;
  TShiftState Shift;

  bool operator==(const TShortCut&) const = default;
};

// As "Ctrl+C" or "Del"; the empty text is no shortcut. Other texts raise EConvertError.
WideString ShortCutToText(TShortCut shortCut);
TShortCut TextToShortCut(std::wstring_view text);

// A command, a submenu or, with the caption "-", a separator. Freeing it frees its items.
class TMenuItem : public TComponent {
  DECLARE_CLASS(TMenuItem, TComponent);

 public:
  using TComponent::TComponent;

  const WideString& GetCaption() const { return FCaption; }
  void SetCaption(const WideString& value) { FCaption = value; }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }
  TShortCut GetShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut value) { FShortCut = value; }

  int GetCount() const { return static_cast<int>(FItems.size()); }
  TMenuItem* GetItem(int index) const;
  void Add(TMenuItem* item);
  // Fires OnClick when enabled.
  void Click();

  void GetChildren(const std::function<void(TComponent&)>& visit, TComponent& root) override;
  TComponent* GetParentComponent() const override { return FParent; }
  void SetParentComponent(TComponent* parent) override;

  TNotifyEvent OnClick;

 protected:
  static void Publish(TPropertyTable<TMenuItem>& table);
  void BeforeDestruction() override;

 private:
  void LeaveParent();

  WideString FCaption;
  bool FEnabled = true;
  TShortCut FShortCut;
  TMenuItem* FParent = nullptr;
  std::vector<TMenuItem*> FItems;
};

// Its shortcuts work while the focus is on, or inside, a control that has it as its PopupMenu.
class TPopupMenu : public TComponent {
  DECLARE_CLASS(TPopupMenu, TComponent);

 public:
  explicit TPopupMenu(TComponent* owner);

  TMenuItem& GetItems() const { return *FItems; }
  // The component that the menu was last opened for.
  TComponent* GetPopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* value);

  // Shows the menu at a screen point, and returns when it is closed and the chosen item's handler has run.
  virtual void Popup(int x, int y);
  // Clicks the enabled item that has the shortcut; false when there is none.
  bool DispatchShortCut(TShortCut shortCut);
  void GetChildren(const std::function<void(TComponent&)>& visit, TComponent& root) override;

  TNotifyEvent OnPopup;

 protected:
  static void Publish(TPropertyTable<TPopupMenu>& table);
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TOwned<TMenuItem> FItems;
  TComponent* FPopupComponent = nullptr;
};

}  // namespace tamsenvue
