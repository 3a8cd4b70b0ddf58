#include "tree/input/AutoScroller.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/Numbers.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/exchange/FrameworkDrop.h"
#include "tree/input/RubberBand.h"
#include "tree/input/WheelPanner.h"

namespace tamsenvue {

using enum TScrollDirection;

bool TAutoScroller::HandleMessage(TMessage& message) {
  if (IsTimerMessage(message, TTreeTimer::Scroll)) {
    WMTimer();
    return true;
  }
  if (message.Msg == CM_MOUSEWHEEL) {
    CMMouseWheel(message);
    return true;
  }
  return false;
}

bool TAutoScroller::CanScroll() const {
  if (!FTree.GetHeader().GetStates().IsEmpty()) {
    return false;
  }
  return FPanner.IsActive() || (FTree.HasOption(toAutoScroll) &&
                                (FTree.IsMouseSelecting() || FTree.IsDropTarget() || FFrameworkDrop.IsDragging()));
}

TScrollDirections TAutoScroller::DetermineDirections(TPoint point) {
  if (!FInputHooks.CanAutoScroll()) {
    return {};
  }
  if (FPanner.IsActive()) {
    return FPanner.GetDirections(point);
  }
  const TScrollDirections directions = GetEdgeDirections(point) * GetOpenDirections();
  if (directions.IsEmpty()) {
    return {};
  }
  // The delay lets a drag cross the edge on its way in or out; a pointer that is outside already needs none.
  const bool outside = !FTree.IsDropTarget() && FindControlAt(FTree.ClientToScreen(point), false) != &FTree;
  return outside || HasDelayPassed() ? directions : TScrollDirections();
}

TScrollDirections TAutoScroller::GetEdgeDirections(TPoint point) const {
  const int zone = FTree.GetDefaultNodeHeight();
  TScrollDirections directions;
  directions.Set(sdLeft, point.x < zone);
  directions.Set(sdRight, point.x > FTree.GetClientWidth() - zone);
  directions.Set(sdUp, point.y < zone);
  directions.Set(sdDown, point.y > FTree.GetClientHeight() - zone);
  return directions;
}

TScrollDirections TAutoScroller::GetOpenDirections() const {
  TScrollDirections directions;
  directions.Set(sdLeft, FTree.GetEffectiveOffsetX() != 0);
  directions.Set(sdRight, FTree.GetClientWidth() + FTree.GetEffectiveOffsetX() < FTree.GetRangeX());
  directions.Set(sdUp, FTree.GetOffsetY() != 0);
  directions.Set(sdDown, FTree.GetClientHeight() - FTree.GetOffsetY() < FTree.GetRangeY());
  return directions;
}

bool TAutoScroller::HasDelayPassed() {
  const DWORD now = ::timeGetTime();
  if (FEdgeSince == 0) {
    FEdgeSince = now;
  }
  return now - FEdgeSince >= FTree.GetAutoScrollDelay();
}

void TAutoScroller::PointerMoved(TPoint point) {
  FDirections = FInputHooks.DetermineScrollDirections(point.x, point.y);
  if (FPanner.IsActive()) {
    return;
  }
  const bool started = FTree.GetTreeStates().HasAny({tsScrolling, tsScrollPending});
  if (FDirections.IsEmpty() && started) {
    Stop();
  } else if (!FDirections.IsEmpty() && !started) {
    EnterState(tsScrollPending);
    FTree.StartTimer(TTreeTimer::Scroll, FTree.GetAutoScrollDelay());
  }
}

void TAutoScroller::Stop() {
  FDirections = {};
  FTree.StopTimer(TTreeTimer::Scroll);
  ChangeStates({}, {tsScrolling, tsScrollPending});
}

void TAutoScroller::WMTimer() {
  if (FTree.HasState(tsScrollPending)) {
    Application().CancelHint();
    FTree.StartTimer(TTreeTimer::Scroll, FTree.GetAutoScrollInterval());
    ChangeStates({tsScrolling}, {tsScrollPending});
  }
  FInputHooks.DoTimerScroll();
}

void TAutoScroller::Step() {
  const TPoint point = FTree.ScreenToClient(TScreen::GetCursorPos());
  const bool panning = FPanner.IsActive();
  if (!panning && !FTree.IsMouseSelecting() && !FTree.GetClientRect().Contains(point)) {
    return;
  }
  TPoint delta = panning ? GetPanningStep(point) : GetEdgeStep(point);
  if (FTree.UseRightToLeftAlignment()) {
    delta.x = -delta.x;
  }
  FDirections = FDirections * GetOpenDirections();

  if (FTree.IsMouseSelecting()) {
    FTree.SetOffsetXY(FTree.GetOffsetXY() + delta);
    FRubberBand.Follow(point);
  } else if (!FTree.IsDropTarget() && delta != TPoint()) {
    // A drop target scrolls in its drag handling, together with the drag image.
    FTree.SetOffsetXY(FTree.GetOffsetXY() + delta);
  }
  FTree.Update();
  if (FDirections.IsEmpty() && !panning) {
    Stop();
  }
}

// Outside the client area, each pixel of distance adds another increment.
TPoint TAutoScroller::GetEdgeStep(TPoint point) const {
  const TRect client = FTree.GetClientRect();
  const auto step = [&](TScrollDirection direction, int increment, int distance) {
    return FDirections.Has(direction) ? CheckedMul(increment, client.Contains(point) ? 1 : std::abs(distance)) : 0;
  };
  const int across = FTree.GetScrollBarOptions().GetHorizontalIncrement();
  const int down = std::min<int>(FTree.GetScrollBarOptions().GetVerticalIncrement(), client.Height());
  return {FDirections.Has(sdRight) ? -step(sdRight, across, point.x - client.right) : step(sdLeft, across, point.x),
          FDirections.Has(sdDown) ? -step(sdDown, down, point.y - client.bottom) : step(sdUp, down, point.y)};
}

TPoint TAutoScroller::GetPanningStep(TPoint point) const {
  const auto step = [this](TScrollDirection back, TScrollDirection forth, int distance) {
    if (FDirections.Has(forth)) {
      return distance + TWheelPanner::kDeadZone;
    }
    return FDirections.Has(back) ? distance - TWheelPanner::kDeadZone : 0;
  };
  const TPoint toStart = FTree.GetLastClickPos() - point;
  return {step(sdLeft, sdRight, toStart.x), step(sdUp, sdDown, toStart.y)};
}

void TAutoScroller::CMMouseWheel(TMessage& message) {
  FInputHooks.StopWheelPanning();
  FTree.DispatchInherited(message);
  if (message.Result != 0) {
    return;
  }
  message.Result = TRUE;
  const int delta = GET_WHEEL_DELTA_WPARAM(message.WParam);
  const int notches = delta / WHEEL_DELTA;
  const bool byPage = (GET_KEYSTATE_WPARAM(message.WParam) & MK_CONTROL) != 0;

  if (FTree.GetClientHeight() >= FTree.GetRangeY()) {
    const int steps = byPage ? FTree.GetClientWidth() * notches : notches;
    const int distance = CheckedMul(steps, FTree.GetIndent());
    FTree.SetOffsetX(FTree.GetOffsetX() + (FTree.UseRightToLeftAlignment() ? -distance : distance));
    return;
  }
  UINT linesPerNotch = 0;
  ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &linesPerNotch, 0);
  const int rowHeight = FTree.GetDefaultNodeHeight();
  const int rows = byPage || linesPerNotch == WHEEL_PAGESCROLL ? FTree.GetClientHeight() / rowHeight * notches
                                                               : CheckedMul(delta, linesPerNotch) / WHEEL_DELTA;
  FTree.SetOffsetY(CheckedAdd(FTree.GetOffsetY(), CheckedMul(rows, rowHeight)));
}

}  // namespace tamsenvue
