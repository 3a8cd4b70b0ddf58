#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// The hooks and helpers of hints that the tree's parts call, besides its public face. Each one stands for the tree
// itself, and a descendant's overrides take part. Only the tree makes one, for the parts that it wires.
class TBaseTree::THintHooks {
 public:
  const TClass& GetHintWindowClass() const { return FTree.GetHintWindowClass(); }
  THintAnimationType DoGetAnimationType() const { return FTree.DoGetAnimationType(); }
  WideString DoGetNodeHint(TTreeNode* node, TColumnIndex column, TTreeTooltipLineBreakStyle& lineBreakStyle) const {
    return FTree.DoGetNodeHint(node, column, lineBreakStyle);
  }
  WideString DoGetNodeTooltip(TTreeNode* node, TColumnIndex column, TTreeTooltipLineBreakStyle& lineBreakStyle) const {
    return FTree.DoGetNodeTooltip(node, column, lineBreakStyle);
  }
  bool OwnerDrawsHints() const { return FTree.OwnerDrawsHints(); }
  void DoGetHintSize(TTreeNode* node, TColumnIndex column, TRect& bounds) const {
    FTree.DoGetHintSize(node, column, bounds);
  }
  void DoDrawHint(TCanvas& canvas, TTreeNode* node, const TRect& bounds, TColumnIndex column) const {
    FTree.DoDrawHint(canvas, node, bounds, column);
  }

 private:
  friend class TBaseTree;

  explicit THintHooks(TBaseTree& tree) : FTree(tree) {}

  TBaseTree& FTree;
};

}  // namespace tamsenvue
