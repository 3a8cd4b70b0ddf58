#pragma once

#include <functional>
#include <optional>

#include "framework/controls/ControlTypes.h"
#include "support/core/Timers.h"

namespace tamsenvue {

class TOdcBaseEdit;

// The left mouse button in an edit. A press selects until the release or, inside the selection, drags the selected
// text to another place.
class TEditMouse {
 public:
  explicit TEditMouse(TOdcBaseEdit& edit) : FEdit(edit) {}

  // Takes any message of the edit. `inherited` is the base class's handling of it, which is always run.
  void Handle(const TMessage& message, const std::function<void()>& inherited);
  bool IsPressed() const { return FPressed; }
  // Ends a press without a drop.
  void Cancel();

 private:
  bool IsDragging() const { return FCursorBeforeDrag.has_value(); }
  void Press(TPoint point);
  void Follow();
  void Release();

  TOdcBaseEdit& FEdit;
  TPoint FPoint;
  bool FPressed = false;
  bool FReleasing = false;
  std::optional<TCursor> FCursorBeforeDrag;
  // Keeps the text scrolling while the mouse rests outside the edit.
  TOwned<TOdcTimer> FTimer;
};

}  // namespace tamsenvue
