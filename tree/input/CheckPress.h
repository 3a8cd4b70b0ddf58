#pragma once

#include "tree/TreePart.h"
#include "tree/TreeTypes.h"

namespace tamsenvue {

// A check box that is held down with the mouse or the space bar. It looks pressed until the release decides.
class TCheckPress : public TTreePart {
 public:
  using TTreePart::TTreePart;

  // `pending` is tsMouseCheckPending or tsKeyCheckPending. Does nothing when a box is down already, the node is
  // disabled, or the owner objects.
  void Press(TTreeNode* node, TTreeState pending);
  // Ends a press of that kind. It is a click if it ends on the node that it began on.
  void Release(TTreeState pending, const TTreeNode* endNode);
  void Cancel();

  void ForgetNode(const TTreeNode* node) noexcept override;

 private:
  TTreeNode* FCheckNode = nullptr;
  TCheckState FPendingCheckState = csUncheckedNormal;
};

}  // namespace tamsenvue
