#include "tree/model/Node.h"

#include "framework/core/Errors.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

std::uint32_t TTreeNode::GetIndex() const {
  if (!FLinked) {
    return FOrdinal;
  }
  Parent->RenumberChildren();
  return FOrdinal - Parent->FirstChild->FOrdinal;
}

void TTreeNode::RenumberChildren() const {
  if (FChildOrdinalsStale) {
    std::uint32_t ordinal = 0;
    for (const TTreeNode* child = FirstChild; child != nullptr; child = child->NextSibling) {
      child->FOrdinal = ordinal++;
    }
    FChildOrdinalsStale = false;
  }
}

TBaseTree* TreeFromNode(const TTreeNode* node) {
  Assert(node != nullptr, "Node must not be nil.");
  while (node != nullptr && !node->IsRoot()) {
    node = node->Parent;
  }
  return node != nullptr ? TNodeStore::OwnerOf(*node) : nullptr;
}

}  // namespace tamsenvue
