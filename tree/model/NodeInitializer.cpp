#include "tree/model/NodeInitializer.h"

#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"
#include "tree/model/TreePart.h"

namespace tamsenvue {
namespace {

// What belongs to one life of a node, and not to the next.
constexpr TTreeNodeStates kPassingStates{vsChecking, vsCutOrCopy, vsDeleting, vsHeightMeasured};

}  // namespace

void TNodeInitializer::InitNode(TTreeNode* node) {
  node->States.Include(vsInitialized);
  TTreeNodeInitStates states;
  FHost.DoInitNode(NullForRoot(node->Parent), node, states);

  if (states.Has(ivsDisabled)) {
    node->States.Include(vsDisabled);
  }
  if (states.Has(ivsHasChildren)) {
    node->States.Include(vsHasChildren);
    node->States.Set(vsAllChildrenHidden, node->ChildCount > 0 && node->VisibleChildCount == 0);
  }
  if (states.Has(ivsSelected)) {
    FHost.InternalAddToSelection(node, false);
  }
  if (states.Has(ivsMultiline)) {
    FStore.SetMultiline(node, true);
  }

  if (states.Has(ivsExpanded) && !node->Has(vsExpanded)) {
    FHost.ToggleNode(node);
  } else if (!states.Has(ivsExpanded) && node->States.HasAll({vsExpanded, vsHasChildren})) {
    FHost.InitChildren(node);
  }
}

void TNodeInitializer::InitChildren(TTreeNode* node) {
  if (node->IsRoot() || !node->Has(vsHasChildren)) {
    return;
  }
  std::uint32_t count = node->ChildCount;
  FHost.DoInitChildren(node, count);
  FHost.SetChildCount(node, count);
  if (count == 0 && node->ChildCount == 0) {
    node->States.Exclude(vsHasChildren);
  }
}

void TNodeInitializer::ValidateNode(TTreeNode* node, bool recursive) {
  FHost.EnsureInitialized(node);
  if (recursive) {
    ValidateChildren(node, true);
  }
}

void TNodeInitializer::ValidateChildren(TTreeNode* node, bool recursive) {
  FHost.EnsureChildren(node);
  if (!recursive) {
    for (TTreeNode* child = node->FirstChild; child != nullptr; child = child->NextSibling) {
      FHost.EnsureInitialized(child);
    }
    return;
  }
  for (TTreeNode* descendant = NextInSubtree(node, node, true); descendant != nullptr;
       descendant = NextInSubtree(descendant, node, true)) {
    FHost.EnsureInitialized(descendant);
    FHost.EnsureChildren(descendant);
  }
}

void TNodeInitializer::ReinitNode(TTreeNode* node, bool recursive) {
  if (!node->IsRoot()) {
    node->States -= kPassingStates;
    FHost.InitNode(node);
  }
  if (recursive) {
    FHost.ReinitChildren(node, true);
  }
}

void TNodeInitializer::ReinitChildren(TTreeNode* node, bool recursive) {
  FHost.InitChildren(node);
  for (TTreeNode* child = node->FirstChild; child != nullptr; child = child->NextSibling) {
    FHost.ReinitNode(child, recursive);
  }
}

void TNodeInitializer::ResetNode(TTreeNode* node) {
  FHost.Tell(&TTreePart::NodeResetting);
  if (node->IsRoot()) {
    FHost.Clear();
    return;
  }
  FHost.DoReset(node);
  FHost.DeleteChildren(node, false);
  node->States -= kPassingStates + vsInitialized;
  // A read-only tree has kept the children.
  node->States.Set(vsHasChildren, node->ChildCount > 0);
  if (node->Has(vsExpanded)) {
    FStore.SetExpanded(node, false);
    FHost.RefreshRows();
  }
  FView.ShowNode(node);
}

}  // namespace tamsenvue
