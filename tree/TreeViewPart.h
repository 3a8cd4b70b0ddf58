#pragma once

#include "tree/model/TreePart.h"

namespace tamsenvue {

class TBaseTree;

// A part that shows the tree, or lets the user and other programs work with it: it is handed the public face.
class TTreeViewPart : public TTreePart {
 public:
  explicit TTreeViewPart(TBaseTree& tree, TTreeStates ownStates = {}) : TTreePart(ownStates), FTree(tree) {}

 protected:
  // The public face; what else the part calls, it was handed.
  TBaseTree& FTree;

 private:
  TTreeStates TreeStates() const final;
  void ApplyStates(TTreeStates enter, TTreeStates leave) const final;
};

}  // namespace tamsenvue
