#include "controls/lists/RowHint.h"

#include "controls/lists/ListBox.h"
#include "framework/forms/Application.h"
#include "support/drawing/Text3D.h"

namespace tamsenvue {

bool TRowHint::NeedsHint(int row) {
  return row >= 0 && row != FList.GetItemIndex() && !FList.GetSelected(row) &&
         OdcGet3DTextWidth(FList.GetStringValue(row), &FList.GetFont3D(), FList.GetFont()) >=
             FList.ItemRect(row).Width();
}

void TRowHint::Track(TPoint point) {
  const int row = FList.ItemAtPos(point, true);
  if (!NeedsHint(row)) {
    Cancel();
    return;
  }
  const WideString text = FList.GetStringValue(row);
  const TPoint origin = FList.ClientToScreen(FList.ItemRect(row).TopLeft());
  if (FWindow && origin == FOrigin && FWindow->GetCaption() == text) {
    return;
  }
  FOrigin = origin;
  FWindow = MakeOwned<THintWindow>(nullptr);
  FWindow->SetColor(TApplication::GetHintColor());
  FWindow->ActivateHint(FWindow->CalcHintRect(FList.GetParent()->GetWidth(), text, nullptr).Moved(origin), text);
}

}  // namespace tamsenvue
