#pragma once

#include <span>

#include "tree/model/ModelHost.h"
#include "tree/model/ModelView.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

class TChangeNotifier;
class TNodeStore;
class TStructureEditor;

// One sorting of a tree, or of one node's children, by a column.
class TNodeSorter {
 public:
  TNodeSorter(const TModelHost& host, TModelView& view, TNodeStore& store, TChangeNotifier& notifier,
              TStructureEditor& structure, TColumnIndex column, TSortDirection direction, bool doInit)
      : FHost(host),
        FView(view),
        FStore(store),
        FNotifier(notifier),
        FStructure(structure),
        FColumn(column),
        FDirection(direction),
        FDoInit(doInit) {}

  void SortChildren(TTreeNode* parent);
  void SortTree();

 private:
  void SortSubtree(TTreeNode* node);
  void Reorder(TTreeNode* parent);
  void MergeSort(std::span<TTreeNode*> nodes, std::span<TTreeNode*> scratch);

  const TModelHost& FHost;
  TModelView& FView;
  TNodeStore& FStore;
  TChangeNotifier& FNotifier;
  TStructureEditor& FStructure;
  TColumnIndex FColumn;
  TSortDirection FDirection;
  bool FDoInit;
};

}  // namespace tamsenvue
