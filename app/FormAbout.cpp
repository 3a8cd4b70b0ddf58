#include "app/FormAbout.h"

namespace tamsenvue {

void TfrmAbout::Publish(TPropertyTable<TfrmAbout>& table) {
  table.Method("FormCreate", &TfrmAbout::FormCreate);
  table.Method("pnlBtmMouseDown", &TfrmAbout::pnlBtmMouseDown);
}

void TfrmAbout::FormCreate(TObject*) {
  SetupFrame(1);
}

void TfrmAbout::pnlBtmMouseDown(TObject*, TMouseButton button, TShiftState, int, int) {
  DragWindow(button);
}

}  // namespace tamsenvue
