// What can be read from the links of nodes alone. None of these takes null, and none initialises anything.
#pragma once

#include <cstdint>

#include "tree/model/Node.h"

namespace tamsenvue {

// Whether the node's visible children have rows: it and all its ancestors are visible and expanded.
inline bool ShowsChildren(const TTreeNode* node) {
  while (node != nullptr && node->Has(vsVisible) && node->Has(vsExpanded)) {
    node = node->Parent;
  }
  return node == nullptr;
}

inline bool IsFullyVisible(const TTreeNode* node) {
  return node->Has(vsVisible) && (node->IsRoot() || ShowsChildren(node->Parent));
}

// The node itself, or null for the root: how events and callers name a parent.
inline TTreeNode* NullForRoot(TTreeNode* node) {
  return node->IsRoot() ? nullptr : node;
}

// The rows of its descendants while the node has one itself.
std::uint32_t CountRowsBelow(const TTreeNode* node);
// What the children add to the node's TotalHeight while it is expanded.
std::int64_t HeightOfChildren(const TTreeNode* node);
// 0 for a top-level node and for the root.
int LevelOf(const TTreeNode* node);
bool IsDescendant(const TTreeNode* node, const TTreeNode* ancestor);
// Negative when the first node comes first in tree order; for siblings, the difference of their indexes.
int ComparePositions(const TTreeNode* first, const TTreeNode* second);
// The next node of a walk through the nodes below `top`, each before its children, that passes over the children of
// `node` unless told to descend; null at the end. A loop over it goes to any depth without recursion.
TTreeNode* NextInSubtree(const TTreeNode* node, const TTreeNode* top, bool descend);
// The node that follows the whole subtree in tree order; null at the end.
TTreeNode* NextAfterSubtree(const TTreeNode* node);
// The nearest ancestor that shows its children; for the root, the root.
TTreeNode* VisibleParentOf(TTreeNode* node);

// These two go by the totals, and walk each sibling list from its nearer end.
// The position of a fully visible node's row.
std::uint32_t TopOfRow(const TTreeNode* node);
// The row at a position that lies within the rows.
TTreeNode* RowAtPosition(const TTreeNode* root, std::uint32_t position, std::uint32_t& top);

}  // namespace tamsenvue
