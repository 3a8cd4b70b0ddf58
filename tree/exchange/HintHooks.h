#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// The hooks of hints that the tree's parts call, besides its public face, where the hint window asks the tree itself.
// Each one stands for the tree itself, and a descendant's overrides take part. Only the tree makes one, for the parts
// that it wires.
class TBaseTree::THintHooks {
 public:
  const TClass& GetHintWindowClass() const { return FTree.GetHintWindowClass(); }
  void DoGetHintSize(TTreeNode* node, TColumnIndex column, TRect& bounds) const {
    FTree.DoGetHintSize(node, column, bounds);
  }

 private:
  friend class TBaseTree;

  explicit THintHooks(TBaseTree& tree) : FTree(tree) {}

  TBaseTree& FTree;
};

}  // namespace tamsenvue
