#include "framework/controls/DragManager.h"

#include "framework/controls/WinControl.h"
#include "framework/forms/Screen.h"

namespace tamsenvue {

TDragManager::TDragManager(TControl& source, TOwned<TDragObject> object, int threshold)
    : FSource(&source),
      FObject(std::move(object)),
      FStart(TScreen::GetCursorPos()),
      FPosition(FStart),
      FThreshold(threshold),
      FWindow({this, &TDragManager::HandleMessage}) {}

void TDragManager::Begin(TControl& source, bool immediate, int threshold) {
  if (FCurrent != nullptr) {
    return;
  }
  const TLifeGuard sourceGuard(&source);
  TDragObject* supplied = nullptr;
  source.DoStartDrag(supplied);
  TOwned<TDragObject> object(supplied);
  if (source.IsFreed()) {
    return;
  }
  if (!object) {
    object.reset(source.GetDragKind() == dkDock ? Create<TDragDockObject>(&source)
                                                : Create<TDragControlObject>(&source));
  }
  FCurrent = Create<TDragManager>(source, std::move(object),
                                  immediate       ? 0
                                  : threshold < 0 ? TScreen::GetDragThreshold()
                                                  : threshold);
  ::SetCapture(FCurrent->FWindow.GetHandle());
  if (FCurrent != nullptr) {
    FCurrent->MoveTo(FCurrent->FStart);
  }
}

void TDragManager::End(bool drop) {
  if (const TOwned<TDragManager> drag{std::exchange(FCurrent, nullptr)}) {
    drag->Finish(drop);
  }
}

void TDragManager::Forget(const TControl& control) {
  if (FCurrent != nullptr && FCurrent->FTarget == &control) {
    FCurrent->FTarget = nullptr;
  }
  if (GetSource() == &control) {
    End(false);
  }
}

bool TDragManager::HandleMessage(TMessage& message) {
  if (FCurrent != this) {
    return false;
  }
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      MoveTo(TScreen::GetCursorPos());
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_CAPTURECHANGED:
      End(message.Msg != WM_CAPTURECHANGED);
      return true;
    default:
      return false;
  }
}

LRESULT TDragManager::Send(TControl* control, TDragMessage kind) {
  TDragRec drag{FObject.get(), FPosition};
  return control != nullptr && !control->IsFreed() ? control->Perform(CM_DRAG, Ord(kind), ToLParam(&drag)) : 0;
}

void TDragManager::MoveTo(TPoint position) {
  FPosition = position;
  FMoving = FMoving || std::max(std::abs(position.x - FStart.x), std::abs(position.y - FStart.y)) >= FThreshold;
  if (!FMoving) {
    return;
  }
  const TLifeGuard guard(this);
  TControl* under = FindControlAt(position, false);
  under = under != nullptr && dynamic_cast<TWinControl*>(under) == nullptr ? under->GetParent() : under;
  auto* target = reinterpret_cast<TControl*>(Send(under, dmFindTarget));
  const TLifeGuard targetGuard(target);
  if (target != FTarget) {
    Send(std::exchange(FTarget, target), dmDragLeave);
    Send(FTarget, dmDragEnter);
  }
  const bool accepted = !IsFreed() && Send(FTarget, dmDragMove) != 0;
  if (!IsFreed()) {
    ::SetCursor(Screen().GetCursorHandle(accepted ? FSource->GetDragCursor() : crNoDrop));
  }
}

void TDragManager::Finish(bool drop) {
  const TLifeGuard sourceGuard(FSource);
  const TLifeGuard targetGuard(FTarget);
  if (::GetCapture() == FWindow.GetHandle()) {
    ::ReleaseCapture();
  }
  const bool accepted = Send(FTarget, dmDragLeave) != 0 && drop;
  const TPoint point = accepted ? FTarget->ScreenToClient(FPosition) : TPoint();
  Send(FTarget, accepted ? dmDragDrop : dmDragCancel);
  if (!accepted && !FSource->IsFreed()) {
    FSource->DragCanceled();
  }
  if (FMoving && !FSource->IsFreed()) {
    FSource->DoEndDrag(accepted && !FTarget->IsFreed() ? FTarget : nullptr, point.x, point.y);
  }
}

}  // namespace tamsenvue
