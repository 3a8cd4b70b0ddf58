#include "app/FormMsg.h"

#include "controls/labels/SimpleLabel.h"

namespace tamsenvue {

void TfrmMsg::Publish(TPropertyTable<TfrmMsg>& table) {
  table.Field("lbMsg", &TfrmMsg::lbMsg);
  table.Method("lbMsgMouseDown", &TfrmMsg::lbMsgMouseDown);
}

void TfrmMsg::AfterConstruction() {
  inherited::AfterConstruction();
  SetupFrame(1);
}

void TfrmMsg::SetMessage(const WideString& text) {
  lbMsg->SetCaption(text);
}

void TfrmMsg::lbMsgMouseDown(TObject*, TMouseButton button, TShiftState, int, int) {
  DragWindow(button);
}

void ShowMsg(const WideString& text) {
  const auto frmMsg = MakeOwned<TfrmMsg>(nullptr);
  frmMsg->SetMessage(text);
  frmMsg->ShowModal();
}

}  // namespace tamsenvue
