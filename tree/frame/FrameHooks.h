#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// The hooks and helpers of the frame that the tree's parts call, besides its public face. Each one stands for the tree
// itself, and a descendant's overrides take part. Only the tree makes one, for the parts that it wires.
class TBaseTree::TFrameHooks {
 public:
  void UpdateThemeState() const { FTree.UpdateThemeState(); }
  // Takes states away without DoStateChange, for where no event may be fired.
  void DropStatesQuietly(TTreeStates states) const { FTree.FStates -= states; }

 private:
  friend class TBaseTree;

  explicit TFrameHooks(TBaseTree& tree) : FTree(tree) {}

  TBaseTree& FTree;
};

}  // namespace tamsenvue
