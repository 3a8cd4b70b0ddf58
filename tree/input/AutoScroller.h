#pragma once

#include "tree/TreeViewPart.h"
#include "tree/input/InputHooks.h"
#include "tree/input/InputTypes.h"

namespace tamsenvue {

class TFrameworkDrop;
class TRubberBand;
class TWheelPanner;

// The scrolling that follows the pointer: near the edges during a rubber band or a drag, around the start point while
// panning, and by the wheel. Points are in client coordinates.
class TAutoScroller : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsScrollPending, tsScrolling};

  TAutoScroller(TBaseTree& tree, const TBaseTree::TInputHooks& inputHooks, TWheelPanner& panner, TRubberBand& band,
                TFrameworkDrop& frameworkDrop)
      : TTreeViewPart(tree, kOwnStates),
        FInputHooks(inputHooks),
        FPanner(panner),
        FRubberBand(band),
        FFrameworkDrop(frameworkDrop) {}

  bool CanScroll() const;
  TScrollDirections DetermineDirections(TPoint point);
  // Starts or stops the timer, as the pointer's place asks.
  void PointerMoved(TPoint point);
  // One step, towards where the cursor is.
  void Step();
  void Stop();
  // From the end of the delay to Stop.
  bool IsScrolling() const { return FTree.HasState(tsScrolling); }
  // The pointer must rest near an edge for the whole delay again.
  void RestartDelay() { FEdgeSince = 0; }

  bool HandleMessage(TMessage& message) override;

 private:
  const TBaseTree::TInputHooks FInputHooks;
  TWheelPanner& FPanner;
  TRubberBand& FRubberBand;
  TFrameworkDrop& FFrameworkDrop;

  TScrollDirections GetEdgeDirections(TPoint point) const;
  // Those in which there is more to see.
  TScrollDirections GetOpenDirections() const;
  bool HasDelayPassed();
  TPoint GetEdgeStep(TPoint point) const;
  TPoint GetPanningStep(TPoint point) const;
  void WMTimer();
  void CMMouseWheel(TMessage& message);

  TScrollDirections FDirections;
  // When the pointer first came near an edge; 0 for not yet.
  DWORD FEdgeSince = 0;
};

}  // namespace tamsenvue
