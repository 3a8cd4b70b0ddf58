#pragma once

#include "tree/TreePart.h"
#include "tree/TreeTypes.h"

namespace tamsenvue {

// Asks the window to repaint rows and columns.
class TNodeInvalidator : public TTreePart {
 public:
  using TTreePart::TTreePart;

  TRect InvalidateNode(TTreeNode* node);
  void InvalidateChildren(TTreeNode* node, bool recursive);
  void InvalidateColumn(TColumnIndex column);
  void InvalidateToBottom(TTreeNode* node);
  void RepaintNode(TTreeNode* node);

 private:
  bool CanInvalidate() const;
  void Invalidate(const TRect& area);
  // The rows of the node and of all its descendants.
  void InvalidateSubtree(TTreeNode* node);

  // While a whole subtree is invalidated at once, no node needs to look for its own row.
  bool FInsideSubtree = false;
};

}  // namespace tamsenvue
