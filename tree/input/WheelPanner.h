#pragma once

#include <memory>

#include "tree/TreeViewPart.h"
#include "tree/input/InputHooks.h"
#include "tree/input/InputTypes.h"

namespace tamsenvue {

class TAutoScroller;
class TPanningWindow;

// Panning with the middle button: the mark at the start point, and the cursor that shows the way. TAutoScroller does
// the scrolling. Points are in client coordinates, and the start point is the tree's last click position.
class TWheelPanner : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsWheelPanning, tsWheelScrolling};

  // Within this distance of the start point nothing scrolls.
  static constexpr int kDeadZone = 8;

  TWheelPanner(TBaseTree& tree, const TBaseTree::TInputHooks& inputHooks, TAutoScroller& autoScroller);
  ~TWheelPanner() override;

  bool IsActive() const;
  // Between the press that started it and a move or release that tells a drag from a click.
  bool IsUndecided() const;
  // The pointer moved away with the button held: the release ends the panning.
  void TakeForDrag();
  // A click leaves the panning on until the next press; the end of a drag ends it.
  void ReleaseButton();
  // Whether there is more than the client area shows.
  bool CanPan() const { return CanPanAcross() || CanPanDown(); }
  void Start(TPoint position);
  void Stop();
  TScrollDirections GetDirections(TPoint point) const;
  void AdjustCursor(TPoint point);
  void WindowProc(TMessage& message);

  void WindowDestroying() override;
  void Shutdown() override;

 private:
  const TBaseTree::TInputHooks FInputHooks;
  TAutoScroller& FAutoScroller;

  bool CanPanAcross() const;
  bool CanPanDown() const;
  // The resource name of both the mark and the cursor over it.
  const wchar_t* GetCenterName() const;
  const wchar_t* GetCursorName(TPoint point) const;

  std::unique_ptr<TPanningWindow> FWindow;
};

}  // namespace tamsenvue
