#pragma once

#include "tree/TreePart.h"
#include "tree/input/InputHooks.h"

namespace tamsenvue {

class TCheckPress;
class TRubberBand;

// Gaining and losing the keyboard focus, and cancel mode: the moments at which unfinished input is given up.
class TInputFocus : public TTreePart {
 public:
  TInputFocus(TBaseTree& tree, const TBaseTree::TInputHooks& inputHooks, TCheckPress& checkPress, TRubberBand& band)
      : TTreePart(tree), FInputHooks(inputHooks), FCheckPress(checkPress), FRubberBand(band) {}

  bool HandleMessage(TMessage& message) override;

 private:
  const TBaseTree::TInputHooks FInputHooks;
  TCheckPress& FCheckPress;
  TRubberBand& FRubberBand;

  void WMKillFocus(TMessage& message);
  void WMCancelMode();
  void CancelPendingInput();
  void YieldToEmbeddedObject();
  bool LookFollowsFocus() const;
};

}  // namespace tamsenvue
