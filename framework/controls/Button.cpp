#include "framework/controls/Button.h"

#include "framework/core/Scope.h"
#include "framework/forms/Form.h"

namespace tamsenvue {
namespace {

constexpr TSize kDefaultSize{75, 25};

}  // namespace

TButton::TButton(TComponent* owner) : inherited(owner) {
  // The button window tracks the mouse itself, and reports the click.
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetBoundsRect({TPoint(), kDefaultSize});
  SetTabStop(true);
}

void TButton::Publish(TPropertyTable<TButton>& table) {
  ExposeWinControlProperties(table);
  table.Expose({"Action", "Caption", "Font", "ParentFont"});
  table.Expose("TabStop").Default(true);
  table.Add("Cancel", &TButton::GetCancel, &TButton::SetCancel).Default(false);
  table.Add("Default", &TButton::GetDefault, &TButton::SetDefault).Default(false);
  table.Add("ModalResult", &TButton::GetModalResult, &TButton::SetModalResult).Default(mrNone);
}

void TButton::SetDefault(bool value) {
  if (Store(FDefault, value)) {
    const TCustomForm* form = GetParentForm(*this);
    FocusChanged(form != nullptr ? form->GetActiveControl() : nullptr);
  }
}

void TButton::Click() {
  TCustomForm* form = GetParentForm(*this);
  if (form != nullptr && FModalResult != mrNone) {
    form->SetModalResult(FModalResult);
  }
  inherited::Click();
}

void TButton::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.SystemClass = WC_BUTTONW;
}

void TButton::CreateWnd() {
  inherited::CreateWnd();
  SetButtonStyle(FTakesEnter);
}

void TButton::SetButtonStyle(bool isDefault) {
  if (HandleAllocated()) {
    ::SendMessageW(GetWindowHandle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

void TButton::FocusChanged(const TWinControl* focused) {
  const bool onButton = dynamic_cast<const TButton*>(focused) != nullptr;
  if (Store(FTakesEnter, onButton ? focused == this : FDefault)) {
    SetButtonStyle(FTakesEnter);
  }
}

bool TButton::AnswersTo(const TMessage& dialogKey) const {
  if (!CanFocus()) {
    return false;
  }
  if (dialogKey.Msg == CM_DIALOGCHAR) {
    return IsAccel(static_cast<wchar_t>(dialogKey.WParam), GetCaption());
  }
  const bool ownKey = (dialogKey.WParam == VK_RETURN && FTakesEnter) || (dialogKey.WParam == VK_ESCAPE && FCancel);
  return ownKey && KeyDataToShiftState(dialogKey.LParam).IsEmpty();
}

void TButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      if (HIWORD(message.WParam) == BN_CLICKED) {
        Click();
      }
      return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
      if (AnswersTo(message)) {
        message.Result = 1;
        Click();
        return;
      }
      break;
    case CM_FOCUSCHANGED:
      FocusChanged(message.LParamAs<TWinControl>());
      break;
    default:
      break;
  }
  inherited::Dispatch(message);
}

}  // namespace tamsenvue
