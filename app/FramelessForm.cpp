#include "app/FramelessForm.h"

namespace tamsenvue {

void TFramelessForm::Publish(TPropertyTable<TFramelessForm>& table) {
  table.Field("pnlBtm", &TFramelessForm::pnlBtm);
}

void TFramelessForm::SetupFrame(int margin) {
  SetColor(clBlack);
  SetBorderStyle(TFormBorderStyle::bsNone);
  pnlBtm->SetAlign(alNone);
  pnlBtm->SetBorderWidth(1);
  pnlBtm->SetBounds(margin, margin, GetWidth() - 2 * margin, GetHeight() - 2 * margin);
  pnlBtm->SetAnchors(TAnchors::All());
}

void TFramelessForm::DragWindow(TMouseButton button) {
  // The system's move loop ends only with the left button.
  if (button == mbLeft) {
    ::ReleaseCapture();
    ::SendMessageW(GetHandle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
  }
}

}  // namespace tamsenvue
