#pragma once

#include "framework/controls/ComboBox.h"
#include "support/core/OdcComponent.h"
#include "support/core/Timers.h"

namespace tamsenvue {

// A combo box that can have a flat border, complete what is typed, keep the recent choices at the top of its list, and
// pass the focus on after a choice.
class TOdcCustomComboBox : public TCustomComboBox {
  DECLARE_CLASS(TOdcCustomComboBox, TCustomComboBox);

 public:
  explicit TOdcCustomComboBox(TComponent* owner);

  bool GetFlat() const { return FFlat; }
  void SetFlat(bool value);
  // The list is never narrower than the box.
  int GetDropDownWidth() const { return FDropDownWidth; }
  void SetDropDownWidth(int value);
  // Takes the focus after Enter, and after a choice that was not made with a navigation key.
  TWinControl* GetFocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* value);

  // Whether the text is completed to an item after Interval milliseconds without a key. It sorts the list.
  bool GetSearch() const { return FSearch; }
  void SetSearch(bool value);
  int GetInterval() const { return FInterval; }
  void SetInterval(int value) { FInterval = value; }
  bool GetUseGlobalTimer() const { return FUseGlobalTimer; }
  void SetUseGlobalTimer(bool value) { FUseGlobalTimer = value; }

  // Whether copies of the last MRUMax choices lead the items: a click in the list, Enter, or closing the list on a new
  // item chooses. It makes the style csOwnerDrawFixed.
  bool GetMRUList() const { return FMRUList; }
  void SetMRUList(bool value);
  int GetMRUMax() const { return FMRUMax; }
  void SetMRUMax(int value);
  bool isMRUItem(int index) const { return index < FMRUCount; }

  // Whether the theme draws the border.
  bool UseXP() const;
  void Dispatch(TMessage& message) override;

  TOdcAboutVar About;
  TNotifyEvent OnEditClick;

 protected:
  static void Publish(TPropertyTable<TOdcCustomComboBox>& table);

  void BeforeDestruction() override;
  void Notification(TComponent* component, TOperation operation) override;
  void CreateWnd() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void DrawItem(int index, const TRect& bounds, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;
  void ItemsVacate(int first, int count) override;
  void EditWndProc(TMessage& message) override;

 private:
  static constexpr int kDefaultInterval = 1500;
  static constexpr int kDefaultMRUMax = 5;

  void ListNotified(WORD notification);
  void Chosen();
  void RememberChoice();
  void TrimRecentItems(int count);
  void PaintSeparatorLine(const TRect& bounds);
  void HandFocusOver();
  void Leave();
  void StartSearch(int delay);
  void CompleteText();
  void RepaintBorder(bool active);
  void RepaintBorder() { RepaintBorder(FMouseOver || Focused()); }

  bool FFlat = false;
  int FDropDownWidth = 0;
  TWinControl* FFocusControl = nullptr;
  bool FSearch = false;
  int FInterval = kDefaultInterval;
  bool FUseGlobalTimer = false;
  TOwned<TOdcTimer> FSearchTimer;
  bool FMRUList = false;
  int FMRUMax = kDefaultMRUMax;
  int FMRUCount = 0;
  bool FMouseOver = false;
  bool FChoosingByKey = false;
  bool FListOpen = false;
  bool FChoiceAccepted = false;
  int FIndexAtDropDown = -1;
};

// The combo box with its properties published, as a form names it.
class TOdcComboBox : public TOdcCustomComboBox {
  DECLARE_CLASS(TOdcComboBox, TOdcCustomComboBox);

 public:
  using TOdcCustomComboBox::TOdcCustomComboBox;

 protected:
  static void Publish(TPropertyTable<TOdcComboBox>& table);
};

}  // namespace tamsenvue
