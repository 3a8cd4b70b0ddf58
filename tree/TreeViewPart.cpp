#include "tree/TreeViewPart.h"

#include "tree/BaseTree.h"

namespace tamsenvue {

TTreeStates TTreeViewPart::TreeStates() const {
  return FTree.GetTreeStates();
}

void TTreeViewPart::ApplyStates(TTreeStates enter, TTreeStates leave) const {
  FTree.DoStateChange(enter, leave);
}

}  // namespace tamsenvue
