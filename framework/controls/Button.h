#pragma once

#include "framework/controls/WinControl.h"

namespace tamsenvue {

// The system's push button.
class TButton : public TWinControl {
  DECLARE_CLASS(TButton, TWinControl);

 public:
  explicit TButton(TComponent* owner);

  // Enter clicks the default button, unless another button has the focus.
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool value);
  // Escape clicks the cancel button.
  bool GetCancel() const { return FCancel; }
  void SetCancel(bool value) { FCancel = value; }
  // Unless it is mrNone, a click gives it to the form.
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }

  void Click() override;
  bool UseRightToLeftAlignment() const override { return false; }
  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TButton>& table);

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  // Shows whether this is the button that Enter clicks.
  virtual void SetButtonStyle(bool isDefault);

 private:
  void FocusChanged(const TWinControl* focused);
  bool AnswersTo(const TMessage& dialogKey) const;

  bool FDefault = false;
  bool FCancel = false;
  bool FTakesEnter = false;
  TModalResult FModalResult = mrNone;
};

}  // namespace tamsenvue
