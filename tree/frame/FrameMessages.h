#pragma once

#include <vector>

#include "tree/TreePart.h"

namespace tamsenvue {

// The messages that concern the control as a whole: its colours, font, theme and direction, and the end of its window.
class TFrameMessages : public TTreePart {
 public:
  // `parts` are all the tree's parts, in the order in which they see messages.
  TFrameMessages(TBaseTree& tree, const std::vector<TTreePart*>& parts) : TTreePart(tree), FParts(parts) {}

  bool HandleMessage(TMessage& message) override;

 private:
  void CMColorChange(TMessage& message);
  void CMCtl3DChanged(TMessage& message);
  void CMBiDiModeChanged(TMessage& message);
  void CMEnabledChanged(TMessage& message);
  void CMFontChanged(TMessage& message);
  void CMSysColorChange(TMessage& message);
  void WMEnable(TMessage& message);
  void WMNCDestroy(TMessage& message);
  void WMNCHitTest(TMessage& message);
  void WMThemeChanged(TMessage& message);
  void RenewButtons();

  const std::vector<TTreePart*>& FParts;
};

}  // namespace tamsenvue
