#pragma once

#include "tree/TreePart.h"
#include "tree/input/InputTypes.h"

namespace tamsenvue {

// Knows which node the mouse is over, and shows the cursor for it.
class THotTracker : public TTreePart {
 public:
  using TTreePart::TTreePart;

  TTreeNode* GetHotNode() const { return FHotNode; }
  void Track(TPoint point);
  // Without an event.
  void Clear();

  bool HandleMessage(TMessage& message) override;
  void ForgetNode(const TTreeNode* node) noexcept override;

 private:
  void CMMouseLeave();
  bool WMSetCursor(TMessage& message);

  TTreeNode* FHotNode = nullptr;
};

}  // namespace tamsenvue
