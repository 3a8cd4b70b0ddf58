#include "tree/model/NodeWalker.h"

#include "framework/core/Errors.h"
#include "tree/model/NodeQueries.h"

namespace tamsenvue {
namespace {

// Whether there is a node to step from.
bool CanStepFrom(const TTreeNode* node) {
  Assert(node == nullptr || !node->IsRoot(), "Node must not be the hidden root node.");
  return node != nullptr;
}

void RequireSiblings(const TTreeNode* node) {
  Assert(node != nullptr && !node->IsRoot(), "Invalid parameter.");
}

}  // namespace

TTreeNode* TNodeWalker::FirstChild(TTreeNode* parent) const {
  return Initialized(WithChildren(parent)->FirstChild);
}

TTreeNode* TNodeWalker::LastChild(TTreeNode* parent) const {
  return Initialized(WithChildren(parent)->LastChild);
}

TTreeNode* TNodeWalker::FirstVisibleChild(TTreeNode* parent) const {
  return SkipHidden(WithChildren(parent)->FirstChild, &TTreeNode::NextSibling);
}

TTreeNode* TNodeWalker::LastVisibleChild(TTreeNode* parent) const {
  if (parent != nullptr && !ShowsChildren(parent)) {
    return nullptr;
  }
  return SkipHidden(WithChildren(parent)->LastChild, &TTreeNode::PrevSibling);
}

TTreeNode* TNodeWalker::Last(TTreeNode* parent) const {
  TTreeNode* last = nullptr;
  for (TTreeNode* child = LastChild(parent); child != nullptr; child = LastChild(child)) {
    last = child;
  }
  return last;
}

TTreeNode* TNodeWalker::LastVisible(TTreeNode* parent) const {
  TTreeNode* last = nullptr;
  for (TTreeNode* child = LastVisibleChild(parent); child != nullptr; child = LastVisibleChild(child)) {
    last = child;
  }
  return last;
}

TTreeNode* TNodeWalker::Next(TTreeNode* node) const {
  if (!CanStepFrom(node)) {
    return nullptr;
  }
  TTreeNode* child = FirstChild(node);
  return child != nullptr ? child : Initialized(NextAfterSubtree(node));
}

TTreeNode* TNodeWalker::Previous(TTreeNode* node) const {
  if (!CanStepFrom(node)) {
    return nullptr;
  }
  TTreeNode* sibling = Initialized(node->PrevSibling);
  if (sibling == nullptr) {
    return Initialized(NullForRoot(node->Parent));
  }
  TTreeNode* last = Last(sibling);
  return last != nullptr ? last : sibling;
}

TTreeNode* TNodeWalker::NextVisible(TTreeNode* node) const {
  if (!CanStepFrom(node)) {
    return nullptr;
  }
  if (!IsFullyVisible(node)) {
    node = VisibleParentOf(node);
  }
  TTreeNode* next = node->Has(vsExpanded) ? FirstVisibleChild(node) : nullptr;
  for (; next == nullptr && !node->IsRoot(); node = node->Parent) {
    next = SkipHidden(node->NextSibling, &TTreeNode::NextSibling);
  }
  return next;
}

TTreeNode* TNodeWalker::PreviousVisible(TTreeNode* node) const {
  if (!CanStepFrom(node)) {
    return nullptr;
  }
  TTreeNode* branch = IsFullyVisible(node) ? PreviousVisibleSibling(node) : VisibleParentOf(node);
  if (branch == nullptr) {
    return Initialized(NullForRoot(node->Parent));
  }
  TTreeNode* last = LastVisible(branch);
  return last != nullptr ? last : Initialized(NullForRoot(branch));
}

TTreeNode* TNodeWalker::NextSibling(TTreeNode* node) const {
  return CanStepFrom(node) ? Initialized(node->NextSibling) : nullptr;
}

TTreeNode* TNodeWalker::PreviousSibling(TTreeNode* node) const {
  return CanStepFrom(node) ? Initialized(node->PrevSibling) : nullptr;
}

TTreeNode* TNodeWalker::NextVisibleSibling(const TTreeNode* node) const {
  RequireSiblings(node);
  return SkipHidden(node->NextSibling, &TTreeNode::NextSibling);
}

TTreeNode* TNodeWalker::PreviousVisibleSibling(const TTreeNode* node) const {
  RequireSiblings(node);
  return SkipHidden(node->PrevSibling, &TTreeNode::PrevSibling);
}

TTreeNode* TNodeWalker::Initialized(TTreeNode* node) const {
  if (node != nullptr && FInitializer != nullptr && !node->Has(vsInitialized)) {
    FInitializer->InitNode(node);
  }
  return node;
}

TTreeNode* TNodeWalker::WithChildren(TTreeNode* parent) const {
  if (parent == nullptr) {
    return FRoot;
  }
  if (FInitializer != nullptr && parent->HasPendingChildren()) {
    FInitializer->InitChildren(parent);
  }
  return parent;
}

TTreeNode* TNodeWalker::SkipHidden(TTreeNode* node, TTreeNode* TTreeNode::*link) const {
  // Initialising comes first, because the owner may hide the node there.
  while (Initialized(node) != nullptr && !node->Has(vsVisible)) {
    node = node->*link;
  }
  return node;
}

}  // namespace tamsenvue
