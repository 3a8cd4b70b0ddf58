#pragma once

#include <functional>

#include "tree/ModelHooks.h"
#include "tree/model/Node.h"

namespace tamsenvue {

class TChangeNotifier;
class TNodeStore;
class TNodeWatch;

// A tree as a transfer sees it.
struct TTransferSide {
  TBaseTree& Tree;
  TBaseTree::TModelHooks Hooks;
  TNodeStore& Store;
  TChangeNotifier& Notifier;
};

// One move or copy of a node, or of its children, within its tree or into another one. A handler of the events on the
// way may delete the source, the target or the node in hand: what is gone is left alone, and a move into another tree
// that cannot bring all its nodes there keeps its source.
class TNodeTransfer {
 public:
  // `to` is the tree of the target node, or for a null target `from`.
  TNodeTransfer(const TTransferSide& from, const TTransferSide& to, TTreeNode* source, TTreeNode* target,
                TTreeNodeAttachMode mode, bool childrenOnly);

  void Move();
  // Returns the copy, or for children the target; null when nothing was done or the copy was refused.
  TTreeNode* Copy();

 private:
  bool HasWork() const;
  void Relink(const TNodeWatch& source, const TNodeWatch& target);
  void RelinkNode(TTreeNode* node);
  void MoveToOtherTree(const TNodeWatch& source, const TNodeWatch& target);
  // Builds the nodes anew at the target, and calls `arrived` for each one at the top of what was transferred. False
  // when the target went before all of them were there.
  bool Rebuild(const TNodeWatch& target, const std::function<void(TTreeNode*)>& arrived);

  TBaseTree& FSourceTree;
  const TBaseTree::TModelHooks FSourceHooks;
  TNodeStore& FSourceStore;
  TTreeNode* FSource;
  TBaseTree& FTargetTree;
  const TBaseTree::TModelHooks FTargetHooks;
  TNodeStore& FTargetStore;
  TChangeNotifier& FTargetNotifier;
  TTreeNode* FTarget;
  TTreeNodeAttachMode FMode;
  bool FChildrenOnly;
};

}  // namespace tamsenvue
