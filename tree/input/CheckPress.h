#pragma once

#include "tree/ModelHooks.h"
#include "tree/TreeViewPart.h"
#include "tree/frame/FrameHooks.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

class TNodeStore;

// A check box that is held down with the mouse or the space bar. It looks pressed until the release decides.
class TCheckPress : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsKeyCheckPending, tsMouseCheckPending};

  TCheckPress(TBaseTree& tree, const TBaseTree::TFrameHooks& frameHooks, const TBaseTree::TModelHooks& modelHooks,
              TNodeStore& store)
      : TTreeViewPart(tree, kOwnStates), FFrameHooks(frameHooks), FModelHooks(modelHooks), FStore(store) {}

  // What holds the box down. Each has its state: tsMouseCheckPending or tsKeyCheckPending.
  enum class TBy { Mouse, Key };

  // Does nothing when a box is down already, the node is disabled, or the owner objects.
  void Press(TTreeNode* node, TBy by);
  // Ends a press of that kind. It is a click if it ends on the node that it began on.
  void Release(TBy by, const TTreeNode* endNode);
  void Cancel();

  void ForgetNode(const TTreeNode* node) noexcept override;

 private:
  const TBaseTree::TFrameHooks FFrameHooks;
  const TBaseTree::TModelHooks FModelHooks;
  TNodeStore& FStore;

  TTreeNode* FCheckNode = nullptr;
  TCheckState FPendingCheckState = csUncheckedNormal;
};

}  // namespace tamsenvue
