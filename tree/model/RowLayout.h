#pragma once

#include "tree/model/Node.h"

namespace tamsenvue {

class TNodeStore;

class TCanvas;

// Shows, hides and resizes rows. It keeps no state of its own.
class TRowLayout {
 public:
  TRowLayout(TBaseTree& tree, TNodeStore& store) : FTree(tree), FStore(store) {}

  void SetVisible(TTreeNode* node, bool value);
  // Expands the node's ancestors and, with `unhide`, makes them visible too.
  void OpenPath(TTreeNode* node, bool unhide);

  void SetDefaultNodeHeight(int value);
  void SetNodeHeight(TTreeNode* node, int value);
  void MeasureItemHeight(TCanvas& canvas, TTreeNode* node);

 private:
  TBaseTree& FTree;
  TNodeStore& FStore;
};

}  // namespace tamsenvue
