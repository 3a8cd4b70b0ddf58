#pragma once

#include "app/FramelessForm.h"

namespace tamsenvue {

class TOdcSimpleLabel;

// The box that tells how saving went.
class TfrmMsg : public TFramelessForm {
  DECLARE_CLASS(TfrmMsg, TFramelessForm);

 public:
  using TFramelessForm::TFramelessForm;

  void SetMessage(const WideString& text);

 protected:
  static void Publish(TPropertyTable<TfrmMsg>& table);
  void AfterConstruction() override;

 private:
  void lbMsgMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

  TOdcSimpleLabel* lbMsg = nullptr;
};

// Returns when the user has closed the box.
void ShowMsg(const WideString& text);

}  // namespace tamsenvue
