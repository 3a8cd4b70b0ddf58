#pragma once

#include "tree/input/InputHooks.h"
#include "tree/model/ModelHooks.h"
#include "tree/model/Node.h"

namespace tamsenvue {

class TNodeStore;

// Turns blank nodes into real ones by asking the tree's owner about them, and back. It keeps no state of its own.
class TNodeInitializer {
 public:
  TNodeInitializer(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, const TBaseTree::TInputHooks& inputHooks,
                   TNodeStore& store)
      : FTree(tree), FModelHooks(modelHooks), FInputHooks(inputHooks), FStore(store) {}

  void InitNode(TTreeNode* node);
  void InitChildren(TTreeNode* node);
  void ValidateNode(TTreeNode* node, bool recursive);
  void ValidateChildren(TTreeNode* node, bool recursive);
  void ReinitNode(TTreeNode* node, bool recursive);
  void ReinitChildren(TTreeNode* node, bool recursive);
  void ResetNode(TTreeNode* node);

 private:
  TBaseTree& FTree;
  const TBaseTree::TModelHooks FModelHooks;
  const TBaseTree::TInputHooks FInputHooks;
  TNodeStore& FStore;
};

}  // namespace tamsenvue
