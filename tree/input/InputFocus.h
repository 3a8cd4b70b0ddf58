#pragma once

#include "tree/TreePart.h"

namespace tamsenvue {

class TCheckPress;
class TRubberBand;

// Gaining and losing the keyboard focus, and cancel mode: the moments at which unfinished input is given up.
class TInputFocus : public TTreePart {
 public:
  TInputFocus(TBaseTree& tree, TCheckPress& checkPress, TRubberBand& band)
      : TTreePart(tree), FCheckPress(checkPress), FRubberBand(band) {}

  bool HandleMessage(TMessage& message) override;

 private:
  TCheckPress& FCheckPress;
  TRubberBand& FRubberBand;

  void WMKillFocus(TMessage& message);
  void WMCancelMode();
  void CancelPendingInput();
  void YieldToEmbeddedObject();
  bool LookFollowsFocus() const;
};

}  // namespace tamsenvue
