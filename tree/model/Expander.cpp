#include "tree/model/Expander.h"

#include <algorithm>

#include "tree/model/NodeQueries.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

void TExpander::SetAnimationDuration(std::uint32_t value) {
  FAnimationDuration = value;
  // A form stores the option itself, and leaves it out when it is off.
  if (!FHost.IsLoading()) {
    FHost.SetOption(toAnimatedToggle, value != 0);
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

  const TTreeNode* topNode = FHost.IsUpdating() ? nullptr : FHost.GetTopNode();
  const bool allowed = node->Has(vsExpanded) ? Collapse(toggled) : Expand(toggled);
  if (allowed && !toggled.IsGone() && !FHost.IsUpdating()) {
    ShowToggled(node, topNode);
  }
}

bool TExpander::Collapse(const TNodeWatch& toggled) {
  TTreeNode* node = toggled.Get();
  if (!FHost.DoCollapsing(node) || toggled.IsGone()) {
    return false;
  }
  if (MayAnimate(node) && !FHost.HasState(tsCollapsing)) {
    SlideRowsBelow(node, false);
  }
  FStore.SetExpanded(node, false);
  FHost.DoCollapsed(node);

  if (FHost.HasOption(toAutoFreeOnCollapse) && !toggled.IsGone()) {
    // The node keeps vsHasChildren, so its children are asked for again.
    FHost.DeleteChildren(node, false);
  }
  return true;
}

bool TExpander::Expand(const TNodeWatch& toggled) {
  TTreeNode* node = toggled.Get();
  if (!FHost.DoExpanding(node) || toggled.IsGone()) {
    return false;
  }
  FHost.EnsureInitialized(node);
  FHost.EnsureChildren(node);
  if (node->ChildCount == 0) {
    return true;
  }
  if (MayAnimate(node) && !FHost.HasState(tsExpanding) && !FHost.HasState(tsPainting) &&
      FHost.GetNextVisibleNoInit(node) != nullptr) {
    SlideRowsBelow(node, true);
  }
  FStore.SetExpanded(node, true);
  FHost.DoExpanded(node);
  return true;
}

bool TExpander::MayAnimate(const TTreeNode* node) const {
  return FHost.HasOption(toAnimatedToggle) && !FHost.IsUpdating() && FHost.HandleAllocated() && IsFullyVisible(node);
}

void TExpander::SlideRowsBelow(TTreeNode* node, bool expand) {
  TRect area = FHost.GetDisplayRect(node, NoColumn, false);
  area.top = area.bottom;
  area.bottom = FHost.GetClientHeight();
  if (area.top >= area.bottom) {
    return;
  }
  const auto distance = static_cast<std::uint32_t>(std::min<std::int64_t>(area.Height() + 1, HeightOfChildren(node)));
  FView.SlideRows(area, expand, distance, FAnimationDuration);
}

void TExpander::ShowToggled(TTreeNode* node, const TTreeNode* oldTopNode) {
  FHost.ValidateCache();
  if (node->ChildCount == 0) {
    FView.ShowNode(node);
    return;
  }
  FView.UpdateScrollBars(true);
  if (FHost.HasOption(toAutoScrollOnExpand) && node->Has(vsExpanded)) {
    if (std::cmp_less(FHost.GetClientHeight(), node->TotalHeight)) {
      FHost.SetTopNode(node);
    } else {
      FHost.ScrollIntoView(FHost.GetLastChild(node), FHost.HasOption(toCenterScrollIntoView), false);
    }
  }
  FView.ShowInitializedRowsFrom(FHost.GetTopNode() == oldTopNode ? node : nullptr);
}

void TExpander::FullExpand(TTreeNode* node) {
  if (FHost.GetRootNode()->ChildCount == 0) {
    return;
  }
  const auto expanding = StateScope(tsExpanding);
  const auto update = UpdateScope(FHost);
  TTreeNode* stop = NextAfterSubtree(node);
  const TNodeWatch end(FStore, stop);
  TTreeNode* start = node->IsRoot() ? node->FirstChild : node;
  FHost.EnsureInitialized(start);
  for (TTreeNode* run = start; run != stop && run != nullptr; run = FHost.GetNext(run)) {
    const TNodeWatch expanded(FStore, run);
    FHost.SetExpanded(run, true);
    // A handler has deleted the place to go on from, or the one to stop at.
    if (expanded.IsGone() || end.Get() != stop) {
      return;
    }
  }
}

void TExpander::FullCollapse(TTreeNode* node) {
  if (FHost.GetRootNode()->ChildCount == 0) {
    return;
  }
  const auto collapsing = StateScope(tsCollapsing);
  const auto update = UpdateScope(FHost);
  const auto collapse = [this](TTreeNode* branch) {
    if (branch->States.HasAll({vsHasChildren, vsExpanded})) {
      ToggleNode(branch);
    }
  };
  for (TTreeNode* run = FHost.GetLastVisibleNoInit(node); run != node && run != nullptr;
       run = FHost.GetPreviousNoInit(run)) {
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
