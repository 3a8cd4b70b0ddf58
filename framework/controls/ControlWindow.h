#pragma once

#include "framework/controls/WinControl.h"

namespace tamsenvue {

// Binds Win32 windows to windowed controls: their classes, their procedure, and their bevelled frame.
class TControlWindow {
 public:
  static void Make(TWinControl& control, const TCreateParams& params);
  static TWinControl* Find(HWND window);
  // Lets go of the window without a word to the control.
  static void Abandon(TWinControl& control);

  // What is left of a rectangle inside the bevel and the border.
  static TRect InsideBevel(TRect bounds, const TBevelSettings& bevel);
  static void PaintBevel(TWinControl& control);

 private:
  static WideString RegisterWindowClass(TWinControl& control, const TCreateParams& params);
  static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
};

}  // namespace tamsenvue
