// Animations that block the GUI thread and draw straight on the window.
#pragma once

#include <cstdint>

#include "framework/graphics/Guards.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

// Calls back for `steps` steps within `duration` milliseconds, which is not 0, and once more with a step size of 0.
void RunAnimation(std::uint32_t steps, std::uint32_t duration, const TTreeAnimationCallback& callback);

// Slides a part of a tree's client area down, to make room for a node's children, or up over them.
class TToggleAnimation {
 public:
  TToggleAnimation(TBaseTree& tree, const TRect& area, bool expand);

  bool ToggleCallback(int step, int stepSize);

 private:
  void FillStrip(TRect strip);
  void Fill(const TRect& area, TColor color);

  TBaseTree& FTree;
  TWindowDC FDC;
  TRect FArea;
  bool FExpand;
};

}  // namespace tamsenvue
