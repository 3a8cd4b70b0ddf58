#pragma once

#include <functional>

#include "tree/model/Node.h"

namespace tamsenvue {

// One move or copy of a node, or of its children, within its tree or into another one.
class TNodeTransfer {
 public:
  TNodeTransfer(TBaseTree& sourceTree, TTreeNode* source, TTreeNode* target, TTreeNodeAttachMode mode,
                bool childrenOnly);

  void Move();
  // Returns the copy, or for children the target; null when nothing was done or the copy was refused.
  TTreeNode* Copy();

 private:
  bool HasWork() const;
  void Relink();
  void RelinkNode(TTreeNode* node);
  void MoveToOtherTree();
  // Builds the nodes anew at the target, and calls `arrived` for each one at the top of what was transferred.
  void Rebuild(const std::function<void(TTreeNode*)>& arrived);

  TBaseTree& FSourceTree;
  TTreeNode* FSource;
  TBaseTree& FTargetTree;
  TTreeNode* FTarget;
  TTreeNodeAttachMode FMode;
  bool FChildrenOnly;
};

}  // namespace tamsenvue
