#pragma once

#include <span>

#include "tree/TreeTypes.h"

namespace tamsenvue {

class TChangeNotifier;
class TNodeStore;

// One sorting of a tree, or of one node's children, by a column.
class TNodeSorter {
 public:
  TNodeSorter(TBaseTree& tree, TNodeStore& store, TChangeNotifier& notifier, TColumnIndex column,
              TSortDirection direction, bool doInit)
      : FTree(tree), FStore(store), FNotifier(notifier), FColumn(column), FDirection(direction), FDoInit(doInit) {}

  void SortChildren(TTreeNode* parent);
  void SortTree();

 private:
  void SortSubtree(TTreeNode* node);
  void Reorder(TTreeNode* parent);
  void MergeSort(std::span<TTreeNode*> nodes, std::span<TTreeNode*> scratch);

  TBaseTree& FTree;
  TNodeStore& FStore;
  TChangeNotifier& FNotifier;
  TColumnIndex FColumn;
  TSortDirection FDirection;
  bool FDoInit;
};

}  // namespace tamsenvue
