#pragma once

#include "tree/model/ModelHost.h"
#include "tree/model/ModelPart.h"
#include "tree/model/ModelView.h"
#include "tree/model/Node.h"

namespace tamsenvue {

class TNodeStore;

// Changes check states, and carries a change on to the children, the siblings and the parents that depend on it.
class TCheckStates : public TModelPart {
 public:
  static constexpr TTreeStates kOwnStates{tsCheckPropagation};

  TCheckStates(const TModelHost& host, TModelView& view, TNodeStore& store)
      : TModelPart(host, kOwnStates), FView(view), FStore(store) {}

  void SetCheckState(TTreeNode* node, TCheckState value);
  void SetCheckType(TTreeNode* node, TCheckType value);
  // False when the node is already being changed, or a parent refused to follow.
  bool ChangeCheckState(TTreeNode* node, TCheckState value);
  // Gives the parent the state that its boxes add up to, with `newState` for the node's own.
  bool CheckParentCheckState(TTreeNode* node, TCheckState newState);
  void ClearChecked();
  TTreeNode* GetNextChecked(TTreeNode* node, TCheckState state);

 private:
  TModelView& FView;
  TNodeStore& FStore;

  // Returns the state that the children then add up to.
  TCheckState PassToChildren(TTreeNode* node, TCheckState value);
  void UncheckRadioButtons(TTreeNode* parent);
  // Whether the node is a tri-state box that is free to follow its children.
  bool FollowsChildren(TTreeNode* node);
};

}  // namespace tamsenvue
