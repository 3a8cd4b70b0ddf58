#pragma once

#include "tree/TreeViewPart.h"
#include "tree/input/InputHooks.h"

namespace tamsenvue {

class TCheckPress;
class TNodeSelection;
class TRubberBand;
class TTreeDragSource;
class TTreeMouse;

// Gaining and losing the keyboard focus, and cancel mode: the moments at which unfinished input is given up.
class TInputFocus : public TTreeViewPart {
 public:
  TInputFocus(TBaseTree& tree, const TBaseTree::TInputHooks& inputHooks, TCheckPress& checkPress, TRubberBand& band,
              TTreeMouse& mouse, TTreeDragSource& dragSource, TNodeSelection& selection)
      : TTreeViewPart(tree),
        FInputHooks(inputHooks),
        FCheckPress(checkPress),
        FRubberBand(band),
        FMouse(mouse),
        FDragSource(dragSource),
        FSelection(selection) {}

  bool HandleMessage(TMessage& message) override;

 private:
  const TBaseTree::TInputHooks FInputHooks;
  TCheckPress& FCheckPress;
  TRubberBand& FRubberBand;
  TTreeMouse& FMouse;
  TTreeDragSource& FDragSource;
  TNodeSelection& FSelection;

  void WMKillFocus(TMessage& message);
  void WMCancelMode();
  void CancelPendingInput();
  void YieldToEmbeddedObject();
  bool LookFollowsFocus() const;
};

}  // namespace tamsenvue
