#include "tree/model/NodeQueries.h"

namespace tamsenvue {
namespace {

// What the node adds to its expanded parent's TotalHeight.
std::uint32_t ShareOfHeight(const TTreeNode* node) {
  return node->Has(vsVisible) ? node->TotalHeight : 0;
}

std::uint32_t HeightBelowOwnRow(const TTreeNode* node) {
  return node->TotalHeight - node->NodeHeight;
}

// The height of the node's earlier siblings. Which end is nearer is found by walking towards both at once.
std::uint32_t HeightBefore(const TTreeNode* node) {
  std::uint32_t before = 0;
  std::uint32_t fromHere = 0;
  const TTreeNode* up = node->PrevSibling;
  const TTreeNode* down = node;
  for (; up != nullptr && down != nullptr; up = up->PrevSibling, down = down->NextSibling) {
    before += ShareOfHeight(up);
    fromHere += ShareOfHeight(down);
  }
  return up == nullptr ? before : HeightBelowOwnRow(node->Parent) - fromHere;
}

// The child whose rows hold the position. `top` comes as that of the first child, and leaves as that of the result.
TTreeNode* ChildAtPosition(const TTreeNode* parent, std::uint32_t position, std::uint32_t& top) {
  const std::uint32_t height = HeightBelowOwnRow(parent);
  if (position - top < height / 2) {
    TTreeNode* child = parent->FirstChild;
    for (; child != nullptr && position - top >= ShareOfHeight(child); child = child->NextSibling) {
      top += ShareOfHeight(child);
    }
    return child;
  }
  top += height;
  for (TTreeNode* child = parent->LastChild; child != nullptr; child = child->PrevSibling) {
    top -= ShareOfHeight(child);
    if (top <= position) {
      return child->Has(vsVisible) ? child : nullptr;
    }
  }
  return nullptr;
}

const TTreeNode* AncestorOf(const TTreeNode* node, int steps) {
  for (; steps > 0; --steps) {
    node = node->Parent;
  }
  return node;
}

int DepthOf(const TTreeNode* node) {
  int depth = 0;
  for (; !node->IsRoot(); node = node->Parent) {
    ++depth;
  }
  return depth;
}

}  // namespace

std::uint32_t CountRowsBelow(const TTreeNode* node) {
  std::uint32_t count = 0;
  for (const TTreeNode* row = NextInSubtree(node, node, node->Has(vsExpanded)); row != nullptr;
       row = NextInSubtree(row, node, row->Has(vsVisible) && row->Has(vsExpanded))) {
    count += row->Has(vsVisible) ? 1 : 0;
  }
  return count;
}

TTreeNode* NextInSubtree(const TTreeNode* node, const TTreeNode* top, bool descend) {
  TTreeNode* next = descend ? node->FirstChild : nullptr;
  for (; next == nullptr && node != top; node = node->Parent) {
    next = node->NextSibling;
  }
  return next;
}

std::int64_t HeightOfChildren(const TTreeNode* node) {
  std::int64_t height = 0;
  for (const TTreeNode* child = node->FirstChild; child != nullptr; child = child->NextSibling) {
    height += ShareOfHeight(child);
  }
  return height;
}

int LevelOf(const TTreeNode* node) {
  return node->IsRoot() ? 0 : DepthOf(node) - 1;
}

bool IsDescendant(const TTreeNode* node, const TTreeNode* ancestor) {
  do {
    node = node->Parent;
  } while (node != nullptr && node != ancestor);
  return node != nullptr;
}

int ComparePositions(const TTreeNode* first, const TTreeNode* second) {
  if (first == second) {
    return 0;
  }
  const int deeper = DepthOf(first) - DepthOf(second);
  first = AncestorOf(first, deeper);
  second = AncestorOf(second, -deeper);
  if (first == second) {
    return deeper > 0 ? 1 : -1;
  }
  while (first->Parent != second->Parent) {
    first = first->Parent;
    second = second->Parent;
  }
  return static_cast<int>(first->GetIndex() - second->GetIndex());
}

TTreeNode* NextAfterSubtree(const TTreeNode* node) {
  while (node->NextSibling == nullptr) {
    node = node->Parent;
  }
  return node->IsRoot() ? nullptr : node->NextSibling;
}

TTreeNode* VisibleParentOf(TTreeNode* node) {
  if (node->IsRoot()) {
    return node;
  }
  TTreeNode* result = node->Parent;
  for (TTreeNode* ancestor = result; !ancestor->IsRoot(); ancestor = ancestor->Parent) {
    if (!ancestor->States.HasAll({vsVisible, vsExpanded})) {
      result = ancestor->Parent;
    }
  }
  return result;
}

std::uint32_t TopOfRow(const TTreeNode* node) {
  std::uint32_t top = 0;
  for (; !node->IsRoot(); node = node->Parent) {
    top += HeightBefore(node) + (node->Parent->IsRoot() ? 0 : node->Parent->NodeHeight);
  }
  return top;
}

TTreeNode* RowAtPosition(const TTreeNode* root, std::uint32_t position, std::uint32_t& top) {
  top = 0;
  TTreeNode* node = ChildAtPosition(root, position, top);
  while (node != nullptr && position - top >= node->NodeHeight) {
    top += node->NodeHeight;
    node = ChildAtPosition(node, position, top);
  }
  return node;
}

}  // namespace tamsenvue
