#include "controls/edit/EditMouse.h"

#include "controls/edit/BaseEdit.h"
#include "framework/core/Scope.h"
#include "framework/forms/Screen.h"

namespace tamsenvue {
namespace {

constexpr int kFollowInterval = 200;

}  // namespace

void TEditMouse::Handle(const TMessage& message, const std::function<void()>& inherited) {
  // The base class gives up the capture before it reports a release, and that loss must not cancel the drop.
  const TScopedValue releasing(FReleasing, FReleasing || message.Msg == WM_LBUTTONUP);
  inherited();
  if (FEdit.IsDestroying()) {
    return;
  }
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      Press(message.Point());
      break;
    case WM_LBUTTONDBLCLK:
      if (FEdit.GetEnabled()) {
        FEdit.SelectCurrentWord();
      }
      break;
    case WM_MOUSEMOVE:
      FPoint = message.Point();
      if (FPressed && (message.WParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == MK_LBUTTON) {
        Follow();
      }
      break;
    case WM_LBUTTONUP:
      Release();
      break;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      if (!FReleasing && !FEdit.GetControlState().Has(csRecreating)) {
        Cancel();
      }
      break;
    default:
      break;
  }
}

void TEditMouse::Press(TPoint point) {
  if (!FEdit.GetEnabled()) {
    return;
  }
  FPoint = point;
  FPressed = true;
  if (!FEdit.Focused()) {
    FEdit.SetFocus();
  }
  const int position = FEdit.CalcMousePos(point);
  const TEditRange selection = FEdit.GetModel().GetSelection();
  // A handler of the press or of the focus change may have taken the mouse away.
  FPressed = FEdit.GetMouseCapture();
  if (FPressed && !IsDragging() && selection.Start < position && position < selection.End()) {
    FCursorBeforeDrag = Screen().GetCursor();
    Screen().SetCursor(crDrag);
  }
  if (FPressed) {
    FTimer = MakeOwned<TOdcTimer>(
        kFollowInterval, [this](TObject*) { Follow(); }, true, FEdit.GetUseGlobalTimer());
  }
  IsDragging() ? FEdit.MoveCaret(position, TCaretMove::KeepSelection) : FEdit.SetCaretPos(position);
}

void TEditMouse::Follow() {
  const int position = FEdit.CalcMousePos(FPoint);
  if (position != FEdit.GetCaretPos()) {
    FEdit.MoveCaret(position, IsDragging() ? TCaretMove::KeepSelection : TCaretMove::Extend);
  }
}

void TEditMouse::Release() {
  const bool wasDragging = IsDragging();
  Cancel();
  if (!wasDragging) {
    return;
  }
  const int caret = FEdit.GetCaretPos();
  const TEditRange selection = FEdit.GetModel().GetSelection();
  if (caret < selection.Start || caret > selection.End()) {
    FEdit.MoveSelection(caret);
  }
  FEdit.SetSelLength(0);
}

void TEditMouse::Cancel() {
  FPressed = false;
  FTimer.reset();
  if (const std::optional<TCursor> cursor = std::exchange(FCursorBeforeDrag, std::nullopt)) {
    Screen().SetCursor(*cursor);
  }
}

}  // namespace tamsenvue
