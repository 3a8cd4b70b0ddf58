#pragma once

#include "tree/model/ModelHooks.h"
#include "tree/model/ModelView.h"
#include "tree/model/Node.h"

namespace tamsenvue {

class TNodeStore;

// Turns blank nodes into real ones by asking the tree's owner about them, and back. It keeps no state of its own.
class TNodeInitializer {
 public:
  TNodeInitializer(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, TModelView& view, TNodeStore& store)
      : FTree(tree), FModelHooks(modelHooks), FView(view), FStore(store) {}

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
  TModelView& FView;
  TNodeStore& FStore;
};

}  // namespace tamsenvue
