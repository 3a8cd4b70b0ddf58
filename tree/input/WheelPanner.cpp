#include "tree/input/WheelPanner.h"

#include <cstdlib>

#include "framework/forms/Screen.h"
#include "framework/system/Resources.h"
#include "tree/BaseTree.h"
#include "tree/input/AutoScroller.h"
#include "tree/input/PanningWindow.h"

namespace tamsenvue {
namespace {

using enum TScrollDirection;

// tsWheelPanning alone: the button is held and dragged. tsWheelScrolling alone: it was clicked. Both: not yet known.
constexpr TTreeStates kPanningStates{tsWheelPanning, tsWheelScrolling};
constexpr std::uint32_t kPanningInterval = 20;

}  // namespace

TWheelPanner::TWheelPanner(TBaseTree& tree, const TBaseTree::TInputHooks& inputHooks, TAutoScroller& autoScroller)
    : TTreeViewPart(tree, kOwnStates), FInputHooks(inputHooks), FAutoScroller(autoScroller) {}

TWheelPanner::~TWheelPanner() = default;

bool TWheelPanner::IsActive() const {
  return FTree.GetTreeStates().HasAny(kPanningStates);
}

bool TWheelPanner::IsUndecided() const {
  return FTree.GetTreeStates().HasAll(kPanningStates);
}

void TWheelPanner::TakeForDrag() {
  LeaveState(tsWheelScrolling);
}

void TWheelPanner::ReleaseButton() {
  if (FTree.HasState(tsWheelScrolling)) {
    LeaveState(tsWheelPanning);
  } else {
    FInputHooks.StopWheelPanning();
  }
}

bool TWheelPanner::CanPanAcross() const {
  return FTree.GetClientWidth() < FTree.GetRangeX();
}

bool TWheelPanner::CanPanDown() const {
  return FTree.GetClientHeight() < FTree.GetRangeY();
}

void TWheelPanner::Start(TPoint position) {
  FAutoScroller.Stop();
  FWindow.reset();
  FWindow = std::make_unique<TPanningWindow>(FTree.GetHandle(), FTree.ClientToScreen(position), GetCenterName(),
                                             FInputHooks.PanningWindowMethod());
  FWindow->Show();
  FTree.SetFocus();
  FTree.SetMouseCapture(true);
  FTree.StartTimer(TTreeTimer::Scroll, kPanningInterval);
  ChangeStates(kPanningStates);
}

void TWheelPanner::Stop() {
  if (!IsActive()) {
    return;
  }
  ChangeStates({}, kPanningStates);
  FAutoScroller.Stop();
  FTree.SetMouseCapture(false);
  FWindow.reset();
  ::SetCursor(Screen().GetCursorHandle(FTree.GetCursor()));
}

void TWheelPanner::WindowDestroying() {
  FInputHooks.StopWheelPanning();
}

void TWheelPanner::Shutdown() {
  FInputHooks.StopWheelPanning();
}

void TWheelPanner::WindowProc(TMessage& message) {
  if (FWindow != nullptr) {
    FWindow->HandleMessage(message);
  }
}

TScrollDirections TWheelPanner::GetDirections(TPoint point) const {
  const TPoint moved = point - FTree.GetLastClickPos();
  TScrollDirections directions;
  directions.Set(sdLeft, moved.x < -kDeadZone);
  directions.Set(sdRight, moved.x > kDeadZone);
  directions.Set(sdUp, moved.y < -kDeadZone);
  directions.Set(sdDown, moved.y > kDeadZone);
  return directions;
}

const wchar_t* TWheelPanner::GetCenterName() const {
  if (!CanPanAcross()) {
    return L"TREE_MOVENS";
  }
  return CanPanDown() ? L"TREE_MOVEALL" : L"TREE_MOVEEW";
}

const wchar_t* TWheelPanner::GetCursorName(TPoint point) const {
  const TPoint moved = point - FTree.GetLastClickPos();
  if (std::abs(moved.x) < kDeadZone && std::abs(moved.y) < kDeadZone) {
    return GetCenterName();
  }
  const TScrollDirections directions = GetDirections(point);
  const bool west = moved.x < 0;
  if (CanPanAcross() && CanPanDown() && directions.HasAny({sdLeft, sdRight})) {
    if (directions.Has(sdUp)) {
      return west ? L"TREE_MOVENW" : L"TREE_MOVENE";
    }
    if (directions.Has(sdDown)) {
      return west ? L"TREE_MOVESW" : L"TREE_MOVESE";
    }
  } else if (CanPanDown()) {
    return moved.y < 0 ? L"TREE_MOVEN" : L"TREE_MOVES";
  }
  return west ? L"TREE_MOVEW" : L"TREE_MOVEE";
}

void TWheelPanner::AdjustCursor(TPoint point) {
  // Cursors from resources are shared, and stay loaded.
  ::SetCursor(::LoadCursorW(ModuleInstance(), GetCursorName(point)));
}

}  // namespace tamsenvue
