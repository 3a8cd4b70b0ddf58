#pragma once

#include "tree/model/ModelHost.h"
#include "tree/model/ModelPart.h"
#include "tree/model/ModelView.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

class TNodeStore;

// The focused node and column.
class TNodeFocus : public TModelPart {
 public:
  TNodeFocus(const TModelHost& host, TModelView& view, TNodeStore& store)
      : TModelPart(host), FView(view), FStore(store) {}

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
  TModelView& FView;
  TNodeStore& FStore;

  void Leave(const TTreeNode* next);
  void ShowFocusedNode();

  TTreeNode* FNode = nullptr;
  TColumnIndex FColumn = NoColumn;
};

}  // namespace tamsenvue
