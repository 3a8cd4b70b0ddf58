// Which control the mouse is over, and which windowless control holds it. For the control classes only.
#pragma once

#include "framework/core/Win32.h"

namespace tamsenvue {

class TControl;

// Which control the mouse is over and which has captured it, for the whole thread.
class TMouseState {
 public:
  // The windowless control for which its parent holds the capture.
  static TControl* GetCaptor() { return FCaptor; }
  static void SetCaptor(TControl* control) { FCaptor = control; }

  static TControl* GetHovered() { return FHovered; }
  // Sends CM_MOUSELEAVE and CM_MOUSEENTER when it changes.
  static void SetHovered(TControl* control);
  // Asks for the message that says that the mouse has left the window's client area, or its frame.
  static void TrackLeave(HWND window, bool frame);

  static void Forget(const TControl& control);

 private:
  static inline TControl* FCaptor = nullptr;
  static inline TControl* FHovered = nullptr;
};

}  // namespace tamsenvue
