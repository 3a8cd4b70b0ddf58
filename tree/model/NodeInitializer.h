#pragma once

#include "tree/model/ModelHost.h"
#include "tree/model/ModelView.h"
#include "tree/model/Node.h"

namespace tamsenvue {

class TNodeStore;

// Turns blank nodes into real ones by asking the tree's owner about them, and back. It keeps no state of its own.
class TNodeInitializer {
 public:
  TNodeInitializer(const TModelHost& host, TModelView& view, TNodeStore& store)
      : FHost(host), FView(view), FStore(store) {}

  void InitNode(TTreeNode* node);
  void InitChildren(TTreeNode* node);
  void ValidateNode(TTreeNode* node, bool recursive);
  void ValidateChildren(TTreeNode* node, bool recursive);
  void ReinitNode(TTreeNode* node, bool recursive);
  void ReinitChildren(TTreeNode* node, bool recursive);
  void ResetNode(TTreeNode* node);

 private:
  const TModelHost& FHost;
  TModelView& FView;
  TNodeStore& FStore;
};

}  // namespace tamsenvue
