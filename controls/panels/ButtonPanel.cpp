#include "controls/panels/ButtonPanel.h"

#include <algorithm>

#include "controls/base/Common.h"
#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"

namespace tamsenvue {

TOdcButtonPanel::TOdcButtonPanel(TComponent* owner)
    : inherited(owner), FButtons(MakeOwned<TOdcSpecialButtons>(this, false)) {
  SetControlStyle(GetControlStyle() - TControlStyle{csAcceptsControls, csSetCaption, csReplicatable});
  FButtons->OnChange = {this, &TOdcButtonPanel::GetBtnsChange};
}

void TOdcButtonPanel::Publish(TPropertyTable<TOdcButtonPanel>& table) {
  using T = TOdcButtonPanel;
  ExposeWinControlProperties(table);
  table.Expose({"About", "Bevel", "Color", "CtlXP", "FillObject", "Font", "ParentColor", "ParentFont", "Transparent"});
  table.Expose({"ImageList", "ImageIndex", "ListIndex", "OnMouseEnter", "OnMouseExit"});
  table.Add("Buttons", &T::GetButtons);
  table.Add("ButtonHeight", &T::GetButtonHeight, &T::SetButtonHeight).Default(kButtonSize);
  table.Add("ButtonWidth", &T::GetButtonWidth, &T::SetButtonWidth).Default(kButtonSize);
  table.Add("ButtonStyle", &T::GetButtonStyle, &T::SetButtonStyle).Default(ubsWin40);
  table.Add("ButtonParentCtlXP", &T::GetButtonParentCtlXP, &T::SetButtonParentCtlXP).Default(true);
  table.Add("OnButtonClick", &T::OnButtonClick);
}

void TOdcButtonPanel::BeforeDestruction() {
  FButtons->OnChange = nullptr;
  FButtons->Clear();
  inherited::BeforeDestruction();
}

void TOdcButtonPanel::Loaded() {
  inherited::Loaded();
  GetBtnsChange(nullptr);
}

int TOdcButtonPanel::InsertButton(int index) {
  const auto update = UpdateScope(*FButtons);
  return FButtons->Insert(index)->GetIndex();
}

std::vector<TOdcSpeedButton*> TOdcButtonPanel::GetSpeedButtons() const {
  std::vector<TOdcSpeedButton*> buttons;
  buttons.reserve(FButtons->GetCount());
  for (int index = 0; index < FButtons->GetCount(); ++index) {
    buttons.push_back(&FButtons->GetItem(index)->GetButton());
  }
  return buttons;
}

void TOdcButtonPanel::SetBtnSize(int& size, int value) {
  if (Store(size, std::max(value, 1))) {
    GetChange(nullptr);
  }
}

void TOdcButtonPanel::SetButtonStyle(TOdcUserButtonStyle value) {
  if (Store(FButtonStyle, value)) {
    InitBtnStyle();
  }
}

void TOdcButtonPanel::InitBtnStyle() {
  FollowCtlXP();
  for (TOdcSpeedButton* button : GetSpeedButtons()) {
    button->SetStyle(FButtonStyle);
    button->SetHideHint(false);
  }
}

void TOdcButtonPanel::SetButtonParentCtlXP(bool value) {
  if (Store(FButtonParentCtlXP, value)) {
    FollowCtlXP();
  }
}

void TOdcButtonPanel::FollowCtlXP() {
  if (FButtonParentCtlXP) {
    SetCustomButtonsXPMode(GetCtlXP());
  }
}

void TOdcButtonPanel::SetCustomButtonsXPMode(bool value) {
  for (TOdcSpeedButton* button : GetSpeedButtons()) {
    button->SetCtlXP(value);
  }
}

void TOdcButtonPanel::DoThemeChanged() {
  inherited::DoThemeChanged();
  FollowCtlXP();
}

void TOdcButtonPanel::GetBtnsChange(TObject* /*sender*/) {
  if (!OdcIsInFlux(*this)) {
    InitBtnStyle();
    SetBorders();
  }
}

void TOdcButtonPanel::GetChange(TObject* sender) {
  inherited::GetChange(sender);
  SetBorders();
}

void TOdcButtonPanel::SetBorders() {
  if (FLayingOut || OdcIsInFlux(*this)) {
    return;
  }
  const TScopedValue layingOut(FLayingOut, true);
  const std::vector<TOdcSpeedButton*> buttons = GetSpeedButtons();
  const int bevel = GetBevel().GetMode() == bmWindows ? 0 : GetBevel().GetBevelExtend();
  const TRect area = GetClientRect().Inflated(-bevel, -bevel);
  const int count = std::max(CountOf(buttons), 1);
  const int columns = std::clamp(area.Width() / FButtonWidth, 1, count);
  const int rows = (count + columns - 1) / columns;

  // The window's own border counts too, or each layout would lose a column to it.
  SetBounds(GetLeft(), GetTop(), GetWidth() - area.Width() + CheckedMul(FButtonWidth, columns),
            GetHeight() - area.Height() + CheckedMul(FButtonHeight, rows) + 1);
  for (int index = 0; TOdcSpeedButton * button : buttons) {
    button->SetBounds(area.left + index % columns * FButtonWidth, area.top + index / columns * FButtonHeight,
                      FButtonWidth, FButtonHeight);
    button->OnClick = {this, &TOdcButtonPanel::DoBtnClick};
    ++index;
  }
}

void TOdcButtonPanel::DoBtnClick(TObject* sender) {
  auto* button = static_cast<TOdcSpeedButton*>(sender);
  if (OnButtonClick) {
    OnButtonClick(this, button, button->GetTag());
  } else {
    FButtons->GetItem(button->GetTag())->DoClick();
  }
}

void TOdcButtonPanel::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  if (message.Msg == WM_SIZE) {
    SetBorders();
  }
}

}  // namespace tamsenvue
