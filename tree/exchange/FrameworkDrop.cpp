#include "tree/exchange/FrameworkDrop.h"

#include "tree/BaseTree.h"
#include "tree/exchange/DragSource.h"
#include "tree/exchange/DropTarget.h"
#include "tree/input/Editor.h"
#include "tree/model/NodeSelection.h"

namespace tamsenvue {
namespace {

DWORD CurrentKeyState() {
  return (::GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0) | (::GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0);
}

}  // namespace

bool TFrameworkDrop::HandleMessage(TMessage& message) {
  if (message.Msg != CM_DRAG) {
    return false;
  }
  const TDragRec& drag = *message.LParamAs<TDragRec>();
  if (dynamic_cast<TDragDockObject*>(drag.Source) != nullptr) {
    return false;
  }
  message.Result = CMDrag(static_cast<TDragMessage>(message.WParam), drag);
  return true;
}

void TFrameworkDrop::ForgetNode(const TTreeNode* node) noexcept {
  if (FNode == node) {
    FNode = nullptr;
  }
}

LRESULT TFrameworkDrop::CMDrag(TDragMessage kind, const TDragRec& drag) {
  switch (kind) {
    case dmDragEnter:
      EnterState(tsFrameworkDragging);
      return Over(drag, dsDragEnter);
    case dmDragMove: {
      const TPoint point = FTree.ScreenToClient(drag.ScreenPos);
      FInputHooks.DoAutoScroll(point.x, point.y);
      return Over(drag, dsDragMove);
    }
    case dmDragLeave: {
      LeaveState(tsFrameworkDragging);
      const TScopeExit clear([this] {
        FTree.StopAutoScroll();
        FDropTarget.SetNode(nullptr);
      });
      return Over(drag, dsDragLeave);
    }
    case dmDragDrop:
      Drop(drag);
      break;
    case dmFindTarget:
      return ToLParam(FindTarget(drag));
    case dmDragCancel:
      break;
  }
  return 0;
}

TObject* TFrameworkDrop::SourceOf(const TDragRec& drag) const {
  auto* standIn = dynamic_cast<TDragControlObject*>(drag.Source);
  if (standIn != nullptr && !FDragSource.HasUserDragObject()) {
    return standIn->GetControl();
  }
  return drag.Source;
}

DWORD TFrameworkDrop::Over(const TDragRec& drag, TDragState state) {
  DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  FTree.DragOver(SourceOf(drag), CurrentKeyState(), state, drag.ScreenPos, effect);
  FNode = FTree.GetDropTargetNode();
  // The framework takes any bit for an acceptance.
  FEffect = effect & ~DROPEFFECT_SCROLL;
  return FEffect;
}

void TFrameworkDrop::Drop(const TDragRec& drag) {
  TTreeDropTarget& target = FDropTarget;
  const TScopeExit clear([&] { target.SetNode(nullptr); });
  LeaveState(tsFrameworkDragging);
  target.SetNode(FNode);
  FExchangeHooks.DoDragDrop(SourceOf(drag), nullptr, {}, KeysToShiftState(CurrentKeyState()),
                            FTree.ScreenToClient(drag.ScreenPos), FEffect, target.GetLastDropMode());
}

TControl* TFrameworkDrop::FindTarget(const TDragRec& drag) {
  if (FDragSource.IsFrameworkDragPending()) {
    TTreeStateChange change{.Enter = Owned({tsFrameworkDragging})};
    FDragSource.TakeUpFrameworkDrag(change);
    FSelection.DropDeferredClear(change);
    FEditor.DropPending(change);
    ChangeStates(change);
  }
  TControl* child = FTree.ControlAtPos(FTree.ScreenToClient(drag.ScreenPos), false);
  return child != nullptr ? child : &FTree;
}

}  // namespace tamsenvue
