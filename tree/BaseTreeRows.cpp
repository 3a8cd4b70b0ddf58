// The tree's operations that expand nodes, measure and place rows, and bracket changes.
#include "framework/core/Numbers.h"
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
#include "tree/model/ChangeNotifier.h"
#include "tree/model/Expander.h"
#include "tree/model/NodeStore.h"
#include "tree/model/PositionCache.h"
#include "tree/model/RowLayout.h"
#include "tree/paint/Animation.h"

namespace tamsenvue {

// --- Expanding -------------------------------------------------------------------------------------------------------

void TBaseTree::ToggleNode(TTreeNode* node) {
  FParts->Expander.ToggleNode(node);
}

void TBaseTree::SetExpanded(TTreeNode* node, bool value) {
  if (node != nullptr && node->Has(vsExpanded) != value) {
    ToggleNode(node);
  }
}

void TBaseTree::FullExpand(TTreeNode* node) {
  FParts->Expander.FullExpand(RootIfNull(node));
}

void TBaseTree::FullCollapse(TTreeNode* node) {
  FParts->Expander.FullCollapse(RootIfNull(node));
}

std::uint32_t TBaseTree::GetAnimationDuration() const {
  return FParts->Expander.GetAnimationDuration();
}

void TBaseTree::SetAnimationDuration(std::uint32_t value) {
  FParts->Expander.SetAnimationDuration(value);
}

void TBaseTree::Animate(std::uint32_t steps, std::uint32_t duration, const TTreeAnimationCallback& callback) {
  if (IsAnimating() || duration == 0) {
    return;
  }
  EnterState(tsInAnimation);
  const TScopeExit done([this] { DoStateChange({}, {tsInAnimation, tsCancelHintAnimation}); });
  RunAnimation(steps, duration, callback);
}

bool TBaseTree::DoExpanding(TTreeNode* node) {
  bool allowed = true;
  OnExpanding(this, node, allowed);
  return allowed;
}

void TBaseTree::DoExpanded(TTreeNode* node) {
  OnExpanded(this, node);
  NotifyAccessibility(EVENT_OBJECT_STATECHANGE);
}

bool TBaseTree::DoCollapsing(TTreeNode* node) {
  bool allowed = true;
  OnCollapsing(this, node, allowed);
  return allowed;
}

void TBaseTree::DoCollapsed(TTreeNode* node) {
  OnCollapsed(this, node);
  NotifyAccessibility(EVENT_OBJECT_STATECHANGE);
}

// --- Heights and positions -------------------------------------------------------------------------------------------

// A height that a stream gives is scaled with the form that is being loaded; Loaded ends that.
void TBaseTree::SetDefaultNodeHeight(int value) {
  if (TRowLayout::DefaultHeightOf(value) != GetDefaultNodeHeight()) {
    EnterState(tsNeedScale);
  }
  TRowLayout(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).SetDefaultNodeHeight(value);
}

int TBaseTree::GetNodeHeight(TTreeNode* node) {
  if (RootIfNull(node) == FRoot) {
    return 0;
  }
  if (HasOption(toVariableNodeHeight)) {
    EnsureInitialized(node);
    MeasureItemHeight(GetCanvas(), node);
  }
  return node->NodeHeight;
}

void TBaseTree::SetNodeHeight(TTreeNode* node, int value) {
  if (RootIfNull(node) != FRoot) {
    TRowLayout(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).SetNodeHeight(node, value);
  }
}

void TBaseTree::SetMultiline(TTreeNode* node, bool value) {
  if (RootIfNull(node) != FRoot && node->Has(vsMultiline) != value) {
    FParts->Store.SetMultiline(node, value);
    InvalidateNode(node);
  }
}

void TBaseTree::MeasureItemHeight(TCanvas& canvas, TTreeNode* node) {
  TRowLayout(FParts->Hooks.Model, FParts->Invalidator, FParts->Store).MeasureItemHeight(canvas, node);
}

void TBaseTree::DoMeasureItem(TCanvas& canvas, TTreeNode* node, int& nodeHeight) {
  OnMeasureItem(this, canvas, node, nodeHeight);
}

int TBaseTree::GetContentHeight() const {
  return CheckedCast<int>(FRoot->TotalHeight - FRoot->NodeHeight);
}

bool TBaseTree::MayHaveMultilineNodes() const {
  return FParts->Store.MayHaveMultilineNodes();
}

int TBaseTree::GetNodeTop(TTreeNode* node) const {
  return FParts->PositionCache.GetNodeTop(node);
}

TTreeNode* TBaseTree::GetNodeAtPosition(int position, int& nodeTop) const {
  return FParts->PositionCache.GetNodeAtPosition(position, nodeTop);
}

void TBaseTree::InvalidateCache() {
  FParts->PositionCache.Invalidate();
}

void TBaseTree::ValidateCache() {
  FParts->PositionCache.Validate();
}

bool TBaseTree::DoValidateCache() {
  return FParts->PositionCache.Build();
}

void TBaseTree::InterruptValidation() {
  FParts->PositionCache.Interrupt();
}

void TBaseTree::RefreshRows() {
  if (!IsUpdating()) {
    ValidateCache();
    UpdateScrollBars(true);
    Invalidate();
  }
}

// --- Brackets and notifications --------------------------------------------------------------------------------------

void TBaseTree::BeginUpdate() {
  FParts->Notifier.BeginUpdate();
}

void TBaseTree::EndUpdate() {
  FParts->Notifier.EndUpdate();
}

void TBaseTree::BeginSynch() {
  FParts->Notifier.BeginSynch();
}

void TBaseTree::EndSynch() {
  FParts->Notifier.EndSynch();
}

std::uint32_t TBaseTree::GetUpdateCount() const {
  return FParts->Notifier.GetUpdateCount();
}

void TBaseTree::SetUpdateState(bool updating) {
  // Switching the drawing on would also show a hidden window.
  if (GetVisible() && HandleAllocated()) {
    ::SendMessageW(GetWindowHandle(), WM_SETREDRAW, updating ? FALSE : TRUE, 0);
  }
}

void TBaseTree::DoUpdating(TTreeUpdateState state) {
  OnUpdating(this, state);
}

std::uint32_t TBaseTree::GetChangeDelay() const {
  return FParts->Notifier.GetChangeDelay();
}

void TBaseTree::SetChangeDelay(std::uint32_t value) {
  FParts->Notifier.SetChangeDelay(value);
}

void TBaseTree::Change(TTreeNode* node) {
  FParts->Notifier.Change(node);
}

void TBaseTree::StructureChange(TTreeNode* node, TChangeReason reason) {
  FParts->Notifier.StructureChange(node, reason);
}

void TBaseTree::AdviseChangeEvent(bool structureChange, TTreeNode* node, TChangeReason reason) {
  if (structureChange) {
    FParts->Notifier.AdviseStructureChange(node, reason);
  } else {
    FParts->Notifier.AdviseChange(node);
  }
}

void TBaseTree::DoChange(TTreeNode* node) {
  FParts->Notifier.ClearChange();
  OnChange(this, node);
}

void TBaseTree::DoStructureChange(TTreeNode* node, TChangeReason reason) {
  FParts->Notifier.ClearStructureChange();
  OnStructureChange(this, node, reason);
}

void TBaseTree::NotifyAccessibility(DWORD event) const {
  if (HandleAllocated()) {
    ::NotifyWinEvent(event, GetWindowHandle(), OBJID_CLIENT, CHILDID_SELF);
  }
}

}  // namespace tamsenvue
