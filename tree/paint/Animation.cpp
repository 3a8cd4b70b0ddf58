#include "tree/paint/Animation.h"

#include <algorithm>

#include "framework/core/Numbers.h"
#include "framework/forms/Application.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

// Returns the time that has passed since `start`. Only differences are compared, since the clock wraps around.
std::uint32_t WaitUntilElapsed(DWORD start, std::uint32_t milliseconds) {
  std::uint32_t elapsed = ::timeGetTime() - start;
  for (; elapsed < milliseconds; elapsed = ::timeGetTime() - start) {
    // Sleeping would overshoot steps that are a millisecond long.
    ::SwitchToThread();
  }
  return elapsed;
}

}  // namespace

void RunAnimation(std::uint32_t steps, std::uint32_t duration, const TTreeAnimationCallback& callback) {
  auto stepSize = static_cast<std::uint32_t>(Round(std::max(1.0, static_cast<double>(steps) / duration)));
  std::uint32_t remainingSteps = steps / stepSize;
  std::uint32_t remainingTime = duration;
  std::uint32_t step = 0;
  while (remainingSteps > 0 && remainingTime > 0 && !Application().GetTerminated()) {
    const DWORD start = ::timeGetTime();
    if (!callback(static_cast<int>(step), static_cast<int>(stepSize))) {
      break;
    }
    remainingTime -= std::min(remainingTime, WaitUntilElapsed(start, remainingTime / remainingSteps));
    --remainingSteps;
    // With less than a millisecond left for each step, they get fewer and larger.
    while (remainingSteps > remainingTime) {
      remainingSteps = remainingTime / ++stepSize;
    }
    step = steps - remainingSteps;
  }
  if (!Application().GetTerminated()) {
    callback(0, 0);
  }
}

TToggleAnimation::TToggleAnimation(TBaseTree& tree, const TRect& area, bool expand)
    : FTree(tree), FDC(TWindowDC::Client(tree.GetHandle())), FArea(area), FExpand(expand) {}

bool TToggleAnimation::ToggleCallback(int step, int stepSize) {
  if (stepSize <= 0) {
    return true;
  }
  ::ScrollDC(FDC.get(), 0, FExpand ? stepSize : -stepSize, &FArea, &FArea, nullptr, nullptr);
  // The later steps carry this strip along.
  if (step == 0) {
    FillStrip(FExpand ? TRect(FArea.left, FArea.top, FArea.right, FArea.top + stepSize + 1)
                      : TRect(FArea.left, FArea.bottom - stepSize - 1, FArea.right, FArea.bottom));
  }
  return true;
}

void TToggleAnimation::FillStrip(TRect strip) {
  Fill(strip, FTree.GetColor());
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  for (const TTreeColumn* column : columns.GetVisibleColumns()) {
    if (!column->GetOptions().Has(coParentColor)) {
      int left = 0;
      int right = 0;
      columns.GetColumnBounds(column->GetIndex(), left, right);
      Fill({left, strip.top, right, strip.bottom}, column->GetColor());
    }
  }
}

void TToggleAnimation::Fill(const TRect& area, TColor color) {
  const TBrushHandle brush(GdiCheck(::CreateSolidBrush(ColorToRGB(color))));
  ::FillRect(FDC.get(), &area, brush.get());
}

}  // namespace tamsenvue
