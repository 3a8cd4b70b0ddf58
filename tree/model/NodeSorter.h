#pragma once

#include <span>

#include "tree/TreeTypes.h"
#include "tree/input/InputHooks.h"
#include "tree/model/ModelHooks.h"

namespace tamsenvue {

class TChangeNotifier;
class TNodeStore;
class TStructureEditor;
class TTreeEditor;

// One sorting of a tree, or of one node's children, by a column.
class TNodeSorter {
 public:
  TNodeSorter(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, const TBaseTree::TInputHooks& inputHooks,
              TNodeStore& store, TChangeNotifier& notifier, TStructureEditor& structure, TTreeEditor& editor,
              TColumnIndex column, TSortDirection direction, bool doInit)
      : FTree(tree),
        FModelHooks(modelHooks),
        FInputHooks(inputHooks),
        FStore(store),
        FNotifier(notifier),
        FStructure(structure),
        FEditor(editor),
        FColumn(column),
        FDirection(direction),
        FDoInit(doInit) {}

  void SortChildren(TTreeNode* parent);
  void SortTree();

 private:
  void SortSubtree(TTreeNode* node);
  void Reorder(TTreeNode* parent);
  void MergeSort(std::span<TTreeNode*> nodes, std::span<TTreeNode*> scratch);

  TBaseTree& FTree;
  const TBaseTree::TModelHooks FModelHooks;
  const TBaseTree::TInputHooks FInputHooks;
  TNodeStore& FStore;
  TChangeNotifier& FNotifier;
  TStructureEditor& FStructure;
  TTreeEditor& FEditor;
  TColumnIndex FColumn;
  TSortDirection FDirection;
  bool FDoInit;
};

}  // namespace tamsenvue
