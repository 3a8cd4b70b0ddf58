#include "support/core/OdcObject.h"

namespace tamsenvue {

void TOdcObject::EndUpdate(bool change) {
  FUpdating = false;
  if (change) {
    Change();
  }
}

void TOdcObject::Change() {
  if (!FUpdating) {
    OnChange(this);
  }
}

void TOdcObject::GetChange(TObject* /*sender*/) {
  Change();
}

}  // namespace tamsenvue
