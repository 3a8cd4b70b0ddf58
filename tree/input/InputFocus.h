#pragma once

#include "tree/TreePart.h"

namespace tamsenvue {

// Gaining and losing the keyboard focus, and cancel mode: the moments at which unfinished input is given up.
class TInputFocus : public TTreePart {
 public:
  using TTreePart::TTreePart;

  bool HandleMessage(TMessage& message) override;

 private:
  void WMKillFocus(TMessage& message);
  void WMCancelMode();
  void CancelPendingInput();
  void YieldToEmbeddedObject();
  bool LookFollowsFocus() const;
};

}  // namespace tamsenvue
