#pragma once

#include <optional>

#include "framework/core/Handle.h"
#include "framework/graphics/Bitmap.h"
#include "framework/system/WindowHook.h"

namespace tamsenvue {

// The mark at the point where a panning started: a pop-up window in the shape of a bitmap resource, of which magenta is
// transparent. It goes with the object.
class TPanningWindow {
 public:
  // `method` is the window's procedure, and is to pass the messages on to HandleMessage.
  TPanningWindow(HWND owner, TPoint screenCenter, const wchar_t* imageName, TWndMethod method);

  void Show();
  void HandleMessage(TMessage& message);

 private:
  TBitmap FImage;
  TWindowHandle FWindow;
  std::optional<TWindowHook> FHook;
};

}  // namespace tamsenvue
