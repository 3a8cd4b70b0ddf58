#pragma once

#include <span>

#include "framework/controls/Control.h"

namespace tamsenvue {

// Places sibling controls by their Align and Anchors.
class TControlLayout {
 public:
  // Takes from `area` the room of the controls that are aligned to its edges. `first` wins a tie.
  static void Arrange(std::span<TControl* const> controls, TControl* first, TRect& area, TSize anchorSize);

 private:
  static void Place(TControl& control, const TRect& bounds);
  static void Align(TControl& control, TRect& area);
  static void Anchor(TControl& control, TSize anchorSize);
};

}  // namespace tamsenvue
