#pragma once

#include <cstdint>

#include "tree/model/ModelHooks.h"
#include "tree/model/ModelView.h"
#include "tree/model/Node.h"

namespace tamsenvue {

class TCanvas;
class TNodeStore;

// Shows, hides and resizes rows. It keeps no state of its own.
class TRowLayout {
 public:
  TRowLayout(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, TModelView& view, TNodeStore& store)
      : FTree(tree), FModelHooks(modelHooks), FView(view), FStore(store) {}

  void SetVisible(TTreeNode* node, bool value);
  // Expands the node's ancestors and, with `unhide`, makes them visible too.
  void OpenPath(TTreeNode* node, bool unhide);

  // The default height that a value stands for: 0 for the usual one.
  static std::uint16_t DefaultHeightOf(int value);
  void SetDefaultNodeHeight(int value);
  void SetNodeHeight(TTreeNode* node, int value);
  void MeasureItemHeight(TCanvas& canvas, TTreeNode* node);

 private:
  TBaseTree& FTree;
  const TBaseTree::TModelHooks FModelHooks;
  TModelView& FView;
  TNodeStore& FStore;
};

}  // namespace tamsenvue
