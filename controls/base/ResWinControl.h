#pragma once

#include "framework/controls/WinControl.h"

namespace tamsenvue {

// A windowed control whose system resources can be given up while it is not needed.
class TOdcResWinControl : public TWinControl {
  DECLARE_CLASS(TOdcResWinControl, TWinControl);

 public:
  using TWinControl::TWinControl;

  void FreeResources() { DestroyHandle(); }
};

// Destroys the windows of any control and of its children. They come back when they are next shown or asked for.
inline void OdcFreeResources(TWinControl* control) {
  if (control != nullptr) {
    control->DestroyHandle();
  }
}

}  // namespace tamsenvue
