#pragma once

#include <vector>

#include "tree/TreeViewPart.h"
#include "tree/frame/FrameHooks.h"
#include "tree/paint/PaintHooks.h"

namespace tamsenvue {

// The messages that concern the control as a whole: its colours, font, theme and direction, and the end of its window.
class TFrameMessages : public TTreeViewPart {
 public:
  // `parts` are all the tree's parts, in the order in which they see messages.
  TFrameMessages(TBaseTree& tree, const TBaseTree::TFrameHooks& frameHooks, const TBaseTree::TPaintHooks& paintHooks,
                 const std::vector<TTreePart*>& parts)
      : TTreeViewPart(tree), FFrameHooks(frameHooks), FPaintHooks(paintHooks), FParts(parts) {}

  bool HandleMessage(TMessage& message) override;

 private:
  const TBaseTree::TFrameHooks FFrameHooks;
  const TBaseTree::TPaintHooks FPaintHooks;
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
