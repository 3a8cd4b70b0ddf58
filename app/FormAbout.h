#pragma once

#include "app/FramelessForm.h"

namespace tamsenvue {

// The about box.
class TfrmAbout : public TFramelessForm {
  DECLARE_CLASS(TfrmAbout, TFramelessForm);

 public:
  using TFramelessForm::TFramelessForm;

 protected:
  static void Publish(TPropertyTable<TfrmAbout>& table);

 private:
  void FormCreate(TObject* sender);
  void pnlBtmMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
};

}  // namespace tamsenvue
