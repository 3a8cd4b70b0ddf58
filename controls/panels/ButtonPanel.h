#pragma once

#include "controls/buttons/SpeedButton.h"
#include "controls/edit/SpecialButtons.h"
#include "controls/panels/PanelFill.h"

namespace tamsenvue {

using TOdcBtnClickEvent = TEvent<void(TObject* sender, TOdcSpeedButton* button, int index)>;

// A grid of equal speed buttons, one for each item of Buttons. Its width decides the number of columns; it then sizes
// itself to the grid.
class TOdcButtonPanel : public TOdcCustomPanelFill {
  DECLARE_CLASS(TOdcButtonPanel, TOdcCustomPanelFill);

 public:
  explicit TOdcButtonPanel(TComponent* owner);

  TOdcSpecialButtons& GetButtons() { return *FButtons; }
  void SetButtons(const TOdcSpecialButtons& value) { FButtons->Assign(&value); }
  // These answer the index of the new item.
  int AddButton() { return InsertButton(FButtons->GetCount()); }
  int InsertButton(int index);

  // A size below 1 is taken as 1.
  int GetButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(int value) { SetBtnSize(FButtonWidth, value); }
  int GetButtonHeight() const { return FButtonHeight; }
  void SetButtonHeight(int value) { SetBtnSize(FButtonHeight, value); }
  TOdcUserButtonStyle GetButtonStyle() const { return FButtonStyle; }
  void SetButtonStyle(TOdcUserButtonStyle value);
  // Whether the buttons follow the panel's CtlXP.
  bool GetButtonParentCtlXP() const { return FButtonParentCtlXP; }
  void SetButtonParentCtlXP(bool value);
  void SetCustomButtonsXPMode(bool value);

  // Lays the grid out.
  void SetBorders();
  void Dispatch(TMessage& message) override;

  // While it is assigned, it is fired in place of the items' OnClick.
  TOdcBtnClickEvent OnButtonClick;

 protected:
  static void Publish(TPropertyTable<TOdcButtonPanel>& table);

  void BeforeDestruction() override;
  void Loaded() override;
  void DoThemeChanged() override;
  void GetChange(TObject* sender) override;
  bool GetEmpty() override { return FButtons->GetCount() == 0; }

 private:
  static constexpr int kButtonSize = 20;

  std::vector<TOdcSpeedButton*> GetSpeedButtons() const;
  void SetBtnSize(int& size, int value);
  void InitBtnStyle();
  void FollowCtlXP();
  void GetBtnsChange(TObject* sender);
  void DoBtnClick(TObject* sender);

  TOwned<TOdcSpecialButtons> FButtons;
  int FButtonWidth = kButtonSize;
  int FButtonHeight = kButtonSize;
  TOdcUserButtonStyle FButtonStyle = ubsWin40;
  bool FButtonParentCtlXP = true;
  bool FLayingOut = false;
};

}  // namespace tamsenvue
