#include "framework/controls/MouseState.h"

#include "framework/forms/Application.h"

namespace tamsenvue {

void TMouseState::SetHovered(TControl* control) {
  TControl* left = std::exchange(FHovered, control);
  if (left == control) {
    return;
  }
  if (control == nullptr) {
    Application().CancelHint();
  }
  if (left != nullptr) {
    left->Perform(CM_MOUSELEAVE);
  }
  if (control != nullptr && control == FHovered) {
    control->Perform(CM_MOUSEENTER);
  }
}

void TMouseState::TrackLeave(HWND window, bool frame) {
  TRACKMOUSEEVENT request{sizeof request, DWORD{TME_LEAVE} | (frame ? TME_NONCLIENT : 0), window, 0};
  ::TrackMouseEvent(&request);
}

void TMouseState::Forget(const TControl& control) {
  if (FHovered == &control) {
    FHovered = nullptr;
  }
  if (FCaptor == &control) {
    FCaptor = nullptr;
    ::ReleaseCapture();
  }
}

}  // namespace tamsenvue
