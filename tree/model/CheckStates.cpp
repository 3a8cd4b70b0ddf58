#include "tree/model/CheckStates.h"

#include "tree/model/CheckRules.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

void TCheckStates::SetCheckState(TTreeNode* node, TCheckState value) {
  if (node->CheckState != value && !node->Has(vsDisabled) && FHost.DoChecking(node, value)) {
    FHost.DoCheckClick(node, value);
  }
}

void TCheckStates::SetCheckType(TTreeNode* node, TCheckType value) {
  if (node->CheckType == value || FHost.HasOption(toReadOnly)) {
    return;
  }
  node->CheckType = value;
  node->CheckState = csUncheckedNormal;

  TTreeNode* parent = node->Parent;
  if (FHost.HasOption(toAutoTristateTracking) && IsCheckBox(value)) {
    FHost.EnsureInitialized(parent);
    if (parent->CheckType == ctTriStateCheckBox && IsDefiniteCheckState(parent->CheckState)) {
      SetCheckState(node, parent->CheckState);
    }
  }
  FView.ShowNode(node);
}

bool TCheckStates::ChangeCheckState(TTreeNode* node, TCheckState value) {
  if (node->Has(vsChecking)) {
    return false;
  }
  const TNodeWatch changed(FStore, node);
  node->States.Include(vsChecking);
  const TScopeExit done([&] { changed.Exclude(vsChecking); });
  FHost.EnsureInitialized(node);
  const auto propagating = StateScope(tsCheckPropagation);

  const bool tracking = FHost.HasOption(toAutoTristateTracking);
  if (node->CheckType == ctTriStateCheckBox && tracking && IsDefiniteCheckState(value)) {
    value = PassToChildren(node, value);
  } else if (node->CheckType == ctRadioButton && value == csCheckedNormal) {
    UncheckRadioButtons(node->Parent);
  }
  node->CheckState = value;

  const bool parentFollows = FollowsChildren(node->Parent) && tracking && IsCheckBox(node->CheckType);
  const bool accepted = !parentFollows || FHost.CheckParentCheckState(node, value);
  if (changed.IsGone()) {
    return false;
  }
  FView.ShowNode(node);
  return accepted;
}

bool TCheckStates::CheckParentCheckState(TTreeNode* node, TCheckState newState) {
  TTreeNode* parent = node->Parent;
  TCheckState state = StateOfSiblings(node, newState);
  if (!FHost.DoChecking(parent, state)) {
    return false;
  }
  const TNodeWatch changed(FStore, parent);
  FHost.DoCheckClick(parent, state);
  return changed.IsGone() || !FollowsChildren(parent->Parent) || FHost.CheckParentCheckState(parent, state);
}

void TCheckStates::ClearChecked() {
  for (TTreeNode* node = FHost.GetFirstNoInit(); node != nullptr; node = FHost.GetNextNoInit(node)) {
    SetCheckState(node, csUncheckedNormal);
  }
}

TTreeNode* TCheckStates::GetNextChecked(TTreeNode* node, TCheckState state) {
  node = node->IsRoot() ? node->FirstChild : FHost.GetNextNoInit(node);
  while (node != nullptr && node->CheckState != state) {
    node = FHost.GetNextNoInit(node);
  }
  if (node != nullptr) {
    FHost.EnsureInitialized(node);
  }
  return node;
}

TCheckState TCheckStates::PassToChildren(TTreeNode* node, TCheckState value) {
  TSet<TCheckState> taken;
  for (TTreeNode* child = node->FirstChild; child != nullptr; child = child->NextSibling) {
    if (IsCheckBox(child->CheckType)) {
      SetCheckState(child, value);
      taken.Include(child->CheckState);
    }
  }
  return StateOfChildren(taken, value);
}

void TCheckStates::UncheckRadioButtons(TTreeNode* parent) {
  for (TTreeNode* child = parent->FirstChild; child != nullptr; child = child->NextSibling) {
    if (child->CheckType == ctRadioButton) {
      child->CheckState = csUncheckedNormal;
    }
  }
  FView.ShowAll();
}

bool TCheckStates::FollowsChildren(TTreeNode* node) {
  FHost.EnsureInitialized(node);
  return node->CheckType == ctTriStateCheckBox && !node->IsRoot() && !node->States.HasAny({vsChecking, vsDisabled});
}

}  // namespace tamsenvue
