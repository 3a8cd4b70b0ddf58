#pragma once

#include "tree/TreePart.h"
#include "tree/model/ModelHooks.h"
#include "tree/model/ModelView.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

class TNodeStore;

// The focused node and column.
class TNodeFocus : public TTreePart {
 public:
  TNodeFocus(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, TModelView& view, TNodeStore& store)
      : TTreePart(tree), FModelHooks(modelHooks), FView(view), FStore(store) {}

  TTreeNode* GetNode() const { return FNode; }
  TColumnIndex GetColumn() const { return FColumn; }

  // These ask the owner, and report the change.
  void SetNode(TTreeNode* node);
  void SetColumn(TColumnIndex column);
  void SetNodeAndColumn(TTreeNode* node, TColumnIndex column);
  // Moves the focus, unless an editor or, with `ask`, the owner refuses. The caller reports it.
  void MoveTo(TTreeNode* node, bool ask);
  // These two fire no event.
  void StoreColumn(TColumnIndex column) { FColumn = column; }
  void EnsureVisibleColumn();

  void ForgetNode(const TTreeNode* node) noexcept override;

 private:
  const TBaseTree::TModelHooks FModelHooks;
  TModelView& FView;
  TNodeStore& FStore;

  void Leave(const TTreeNode* next);
  void ShowFocusedNode();

  TTreeNode* FNode = nullptr;
  TColumnIndex FColumn = NoColumn;
};

}  // namespace tamsenvue
