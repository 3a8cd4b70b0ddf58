#include "tree/input/InputFocus.h"

#include "framework/forms/Form.h"
#include "tree/BaseTree.h"
#include "tree/exchange/DragSource.h"
#include "tree/input/CheckPress.h"
#include "tree/input/Mouse.h"
#include "tree/input/RubberBand.h"
#include "tree/model/NodeSelection.h"

namespace tamsenvue {

bool TInputFocus::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_SETFOCUS:
      FTree.DispatchInherited(message);
      if (LookFollowsFocus()) {
        FTree.Invalidate();
      }
      return true;
    case WM_KILLFOCUS:
      WMKillFocus(message);
      return true;
    case WM_CANCELMODE:
      WMCancelMode();
      return false;
    default:
      return false;
  }
}

bool TInputFocus::LookFollowsFocus() const {
  return FTree.GetSelectedCount() > 0 || !FTree.HasOption(toGhostedIfUnfocused);
}

void TInputFocus::CancelPendingInput() {
  FInputHooks.StopWheelPanning();
  FTree.CancelTimedInput();
  FCheckPress.Cancel();
  FDragSource.CancelPending();
}

void TInputFocus::WMCancelMode() {
  CancelPendingInput();
  FRubberBand.Stop();
  FSelection.DropDeferredClear();
}

void TInputFocus::WMKillFocus(TMessage& message) {
  FTree.DispatchInherited(message);
  CancelPendingInput();
  FMouse.ForgetButtons();
  if (LookFollowsFocus()) {
    FTree.Invalidate();
  } else if (TTreeNode* focused = FTree.GetFocusedNode()) {
    FTree.InvalidateNode(focused);
  }
  YieldToEmbeddedObject();
}

// A control that hosts an OLE object takes the focus without telling the form, which would hand it back to the tree.
void TInputFocus::YieldToEmbeddedObject() {
  TCustomForm* form = GetParentForm(FTree);
  if (form == nullptr || form->GetActiveControl() != &FTree) {
    return;
  }
  TControl* control = FindControlAt(TPoint::FromLParam(static_cast<LPARAM>(::GetMessagePos())), false);
  if (TComPtr<IUnknown>(dynamic_cast<IUnknown*>(control)).As<IOleClientSite>()) {
    form->SetActiveControl(nullptr);
  }
}

}  // namespace tamsenvue
