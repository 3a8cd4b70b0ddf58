#pragma once

#include <cstdint>

#include "tree/model/ModelHost.h"
#include "tree/model/ModelView.h"
#include "tree/model/Node.h"

namespace tamsenvue {

class TCanvas;
class TNodeStore;

// Shows, hides and resizes rows. It keeps no state of its own.
class TRowLayout {
 public:
  TRowLayout(const TModelHost& host, TModelView& view, TNodeStore& store) : FHost(host), FView(view), FStore(store) {}

  void SetVisible(TTreeNode* node, bool value);
  // Expands the node's ancestors and, with `unhide`, makes them visible too.
  void OpenPath(TTreeNode* node, bool unhide);

  // The default height that a value stands for: 0 for the usual one.
  static std::uint16_t DefaultHeightOf(int value);
  void SetDefaultNodeHeight(int value);
  void SetNodeHeight(TTreeNode* node, int value);
  void MeasureItemHeight(TCanvas& canvas, TTreeNode* node);

 private:
  const TModelHost& FHost;
  TModelView& FView;
  TNodeStore& FStore;
};

}  // namespace tamsenvue
