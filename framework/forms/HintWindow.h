#pragma once

#include "framework/controls/CustomControl.h"

namespace tamsenvue {

// CM_HINTSHOW's LParam: the control may change anything here.
struct THintInfo {
  TControl* HintControl = nullptr;
  // A class below THintWindow.
  const TClass* HintWindowClass = nullptr;
  // In screen coordinates.
  TPoint HintPos;
  int HintMaxWidth = 0;
  // These two are in the control's coordinates. The hint is asked for anew when the mouse leaves the rectangle.
  TRect CursorRect;
  TPoint CursorPos;
  // No hint is shown for an empty text.
  WideString HintStr;
  // Passed to CalcHintRect.
  void* HintData = nullptr;
};

// The pop-up that shows a hint. The application keeps one, of the class that was last asked for.
class THintWindow : public TCustomControl {
  DECLARE_CLASS(THintWindow, TCustomControl);

 public:
  explicit THintWindow(TComponent* owner);

  // The size for a text, at (0, 0).
  virtual TRect CalcHintRect(int maxWidth, const WideString& hint, void* data);
  // Shows the text in a screen rectangle, moved onto the desktop, without taking the focus.
  virtual void ActivateHint(TRect bounds, const WideString& hint);
  // Whether a queued message ends the hint. An override that delivers the message itself turns it into WM_NULL.
  virtual bool IsHintMsg(MSG& msg);
  void ReleaseHandle() { DestroyHandle(); }

  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
};

}  // namespace tamsenvue
