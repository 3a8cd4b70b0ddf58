#include "tree/model/Expander.h"

#include <algorithm>

#include "framework/forms/Application.h"
#include "tree/BaseTree.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

void TExpander::SetAnimationDuration(std::uint32_t value) {
  FAnimationDuration = value;
  // A form stores the option itself, and leaves it out when it is off.
  if (!FTree.IsLoading()) {
    FTree.GetOptions().Set(toAnimatedToggle, value != 0);
  }
}

void TExpander::ToggleNode(TTreeNode* node) {
  Assert(node != nullptr, "Node must not be nil.");
  if (node->IsRoot() || node->States.HasAny({vsToggling, vsDeleting})) {
    return;
  }
  const TNodeWatch toggled(FStore, node);
  node->States.Include(vsToggling);
  const TScopeExit done([&] { toggled.Exclude(vsToggling); });

  const TTreeNode* topNode = FTree.IsUpdating() ? nullptr : FTree.GetTopNode();
  const bool allowed = node->Has(vsExpanded) ? Collapse(toggled) : Expand(toggled);
  if (allowed && !toggled.IsGone() && !FTree.IsUpdating()) {
    ShowToggled(node, topNode);
  }
}

bool TExpander::Collapse(const TNodeWatch& toggled) {
  TTreeNode* node = toggled.Get();
  if (!FModelHooks.DoCollapsing(node) || toggled.IsGone()) {
    return false;
  }
  if (MayAnimate(node) && !FTree.HasState(tsCollapsing)) {
    SlideRowsBelow(node, false);
  }
  FStore.SetExpanded(node, false);
  FModelHooks.DoCollapsed(node);

  if (FTree.HasOption(toAutoFreeOnCollapse) && !toggled.IsGone()) {
    // The node keeps vsHasChildren, so its children are asked for again.
    FTree.DeleteChildren(node, false);
  }
  return true;
}

bool TExpander::Expand(const TNodeWatch& toggled) {
  TTreeNode* node = toggled.Get();
  if (!FModelHooks.DoExpanding(node) || toggled.IsGone()) {
    return false;
  }
  FTree.EnsureInitialized(node);
  FTree.EnsureChildren(node);
  if (node->ChildCount == 0) {
    return true;
  }
  if (MayAnimate(node) && !FTree.HasState(tsExpanding) && !FTree.HasState(tsPainting) &&
      FTree.GetNextVisibleNoInit(node) != nullptr) {
    SlideRowsBelow(node, true);
  }
  FStore.SetExpanded(node, true);
  FModelHooks.DoExpanded(node);
  return true;
}

bool TExpander::MayAnimate(const TTreeNode* node) const {
  return FTree.HasOption(toAnimatedToggle) && !FTree.IsUpdating() && FTree.HandleAllocated() && IsFullyVisible(node);
}

void TExpander::SlideRowsBelow(TTreeNode* node, bool expand) {
  TRect area = FTree.GetDisplayRect(node, NoColumn, false);
  area.top = area.bottom;
  area.bottom = FTree.GetClientHeight();
  if (area.top >= area.bottom) {
    return;
  }
  Application().CancelHint();
  FView.PaintNow();
  const auto distance = static_cast<std::uint32_t>(std::min<std::int64_t>(area.Height() + 1, HeightOfChildren(node)));
  FView.SlideRows(area, expand, distance, FAnimationDuration);
}

void TExpander::ShowToggled(TTreeNode* node, const TTreeNode* oldTopNode) {
  FModelHooks.ValidateCache();
  if (node->ChildCount == 0) {
    FView.ShowNode(node);
    return;
  }
  FView.UpdateScrollBars(true);
  if (FTree.HasOption(toAutoScrollOnExpand) && node->Has(vsExpanded)) {
    if (std::cmp_less(FTree.GetClientHeight(), node->TotalHeight)) {
      FTree.SetTopNode(node);
    } else {
      FTree.ScrollIntoView(FTree.GetLastChild(node), FTree.HasOption(toCenterScrollIntoView), false);
    }
  }
  FView.ShowInitializedRowsFrom(FTree.GetTopNode() == oldTopNode ? node : nullptr);
}

void TExpander::FullExpand(TTreeNode* node) {
  if (FTree.GetRootNode()->ChildCount == 0) {
    return;
  }
  const auto expanding = StateScope(tsExpanding);
  const auto update = UpdateScope(FTree);
  TTreeNode* stop = NextAfterSubtree(node);
  const TNodeWatch end(FStore, stop);
  TTreeNode* start = node->IsRoot() ? node->FirstChild : node;
  FTree.EnsureInitialized(start);
  for (TTreeNode* run = start; run != stop && run != nullptr; run = FTree.GetNext(run)) {
    const TNodeWatch expanded(FStore, run);
    FTree.SetExpanded(run, true);
    // A handler has deleted the place to go on from, or the one to stop at.
    if (expanded.IsGone() || end.Get() != stop) {
      return;
    }
  }
}

void TExpander::FullCollapse(TTreeNode* node) {
  if (FTree.GetRootNode()->ChildCount == 0) {
    return;
  }
  const auto collapsing = StateScope(tsCollapsing);
  const auto update = UpdateScope(FTree);
  const auto collapse = [this](TTreeNode* branch) {
    if (branch->States.HasAll({vsHasChildren, vsExpanded})) {
      ToggleNode(branch);
    }
  };
  for (TTreeNode* run = FTree.GetLastVisibleNoInit(node); run != node && run != nullptr;
       run = FTree.GetPreviousNoInit(run)) {
    // Deleting `node` takes this one with it.
    const TNodeWatch collapsed(FStore, run);
    collapse(run);
    if (collapsed.IsGone()) {
      return;
    }
  }
  collapse(node);
}

}  // namespace tamsenvue
