#pragma once

#include "framework/controls/StaticControls.h"
#include "framework/forms/Form.h"

namespace tamsenvue {

// The look that all the viewer's windows share: no system frame, but a black margin around one panel.
class TFramelessForm : public TForm {
  DECLARE_CLASS(TFramelessForm, TForm);

 public:
  using TForm::TForm;

  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TFramelessForm>& table);

  void SetupFrame(int margin);
  // Lets the system move the window with the mouse, until the button is released.
  void DragWindow(TMouseButton button);

 private:
  void WMCancelMode(TMessage& message);

  TPanel* pnlBtm = nullptr;
};

}  // namespace tamsenvue
