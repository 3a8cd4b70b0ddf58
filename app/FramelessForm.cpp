#include "app/FramelessForm.h"

namespace tamsenvue {
namespace {

// Marks the release that ends a cancelled move loop. No button or key state that the system reports has this bit.
constexpr WPARAM kCancelledMove = 0x8000;

bool RunsMoveLoop(HWND window) {
  GUITHREADINFO state{sizeof state};
  return ::GetGUIThreadInfo(::GetCurrentThreadId(), &state) != FALSE && (state.flags & GUI_INMOVESIZE) != 0 &&
         state.hwndMoveSize == window;
}

}  // namespace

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

void TFramelessForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_CANCELMODE:
      WMCancelMode(message);
      break;
    case WM_LBUTTONUP:
      // A marked release that reaches the window comes after a loop that had ended by itself.
      if (message.WParam != kCancelledMove) {
        inherited::Dispatch(message);
      }
      break;
    default:
      inherited::Dispatch(message);
  }
}

// Where the system runs the move loop itself, a cancelled mode takes the loop's capture, but the loop goes on until it
// sees the left button released, and a release that the window no longer captures may never reach it.
void TFramelessForm::WMCancelMode(TMessage& message) {
  const bool moving = RunsMoveLoop(GetHandle());
  inherited::Dispatch(message);
  if (moving) {
    ::PostMessageW(GetHandle(), WM_LBUTTONUP, kCancelledMove, 0);
  }
}

void TFramelessForm::DragWindow(TMouseButton button) {
  // The system's move loop ends only with the left button.
  if (button == mbLeft) {
    ::ReleaseCapture();
    ::SendMessageW(GetHandle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
  }
}

}  // namespace tamsenvue
