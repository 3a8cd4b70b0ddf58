#pragma once

#include "tree/model/Node.h"

namespace tamsenvue {

// What a walk that initialises asks of its tree, for a node that is not initialised, or whose children are still to be
// made.
class TNodeInitializing {
 public:
  virtual void InitNode(TTreeNode* node) = 0;
  virtual void InitChildren(TTreeNode* node) = 0;

 protected:
  ~TNodeInitializing() = default;
};

// Steps from node to node. Given an initializer, it has that initialise each node that it returns and create the
// children that it needs; without one it reads the links as they are, which is safe on the worker thread.
// Where a parent is asked for, null stands for the root. A step from null gives null.
class TNodeWalker {
 public:
  TNodeWalker(TTreeNode* root, TNodeInitializing* initializer) : FRoot(root), FInitializer(initializer) {}

  TTreeNode* FirstChild(TTreeNode* parent) const;
  TTreeNode* LastChild(TTreeNode* parent) const;
  TTreeNode* FirstVisibleChild(TTreeNode* parent) const;
  // Null unless the parent shows its children.
  TTreeNode* LastVisibleChild(TTreeNode* parent) const;
  // The last descendant in tree order, and the last one that has a row.
  TTreeNode* Last(TTreeNode* parent) const;
  TTreeNode* LastVisible(TTreeNode* parent) const;

  TTreeNode* Next(TTreeNode* node) const;
  TTreeNode* Previous(TTreeNode* node) const;
  // From a node without a row these go to the first and the last row below its visible parent.
  TTreeNode* NextVisible(TTreeNode* node) const;
  TTreeNode* PreviousVisible(TTreeNode* node) const;

  TTreeNode* NextSibling(TTreeNode* node) const;
  TTreeNode* PreviousSibling(TTreeNode* node) const;
  TTreeNode* NextVisibleSibling(const TTreeNode* node) const;
  TTreeNode* PreviousVisibleSibling(const TTreeNode* node) const;

 private:
  TTreeNode* Initialized(TTreeNode* node) const;
  TTreeNode* WithChildren(TTreeNode* parent) const;
  // The first visible one of the node and the siblings that `link` leads to.
  TTreeNode* SkipHidden(TTreeNode* node, TTreeNode* TTreeNode::*link) const;

  TTreeNode* FRoot;
  TNodeInitializing* FInitializer;
};

}  // namespace tamsenvue
