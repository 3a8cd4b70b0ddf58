#include "tree/model/CheckStates.h"

#include "tree/BaseTree.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {
namespace {

bool IsBox(TCheckType type) {
  return type == ctTriStateCheckBox || type == ctCheckBox;
}

bool IsDefinite(TCheckState state) {
  return state == csUncheckedNormal || state == csCheckedNormal;
}

TCheckState StateOfParent(const TTreeNode* node, TCheckState newState) {
  bool anyMarked = false;
  bool allChecked = true;
  for (const TTreeNode* sibling = node->Parent->FirstChild; sibling != nullptr; sibling = sibling->NextSibling) {
    if (IsBox(sibling->CheckType)) {
      const TCheckState state = sibling == node ? newState : sibling->CheckState;
      const bool checked = state == csCheckedNormal || state == csCheckedPressed;
      anyMarked = anyMarked || checked || state == csMixedNormal;
      allChecked = allChecked && checked;
    }
  }
  if (!anyMarked) {
    return csUncheckedNormal;
  }
  return allChecked ? csCheckedNormal : csMixedNormal;
}

}  // namespace

TCheckState TCheckStates::NextState(TCheckType type, TCheckState state) {
  switch (type) {
    case ctTriStateCheckBox:
    case ctCheckBox:
      return state == csCheckedNormal ? csUncheckedNormal : csCheckedNormal;
    case ctRadioButton:
      return csCheckedNormal;
    case ctButton:
      return csUncheckedNormal;
    case ctNone:
      break;
  }
  return csMixedNormal;
}

void TCheckStates::SetCheckState(TTreeNode* node, TCheckState value) {
  if (node->CheckState != value && !node->Has(vsDisabled) && FModelHooks.DoChecking(node, value)) {
    FModelHooks.DoCheckClick(node, value);
  }
}

void TCheckStates::SetCheckType(TTreeNode* node, TCheckType value) {
  if (node->CheckType == value || FTree.HasOption(toReadOnly)) {
    return;
  }
  node->CheckType = value;
  node->CheckState = csUncheckedNormal;

  TTreeNode* parent = node->Parent;
  if (FTree.HasOption(toAutoTristateTracking) && IsBox(value)) {
    FTree.EnsureInitialized(parent);
    if (parent->CheckType == ctTriStateCheckBox && IsDefinite(parent->CheckState)) {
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
  FTree.EnsureInitialized(node);
  const auto propagating = FTree.StateScope(tsCheckPropagation);

  const bool tracking = FTree.HasOption(toAutoTristateTracking);
  if (node->CheckType == ctTriStateCheckBox && tracking && IsDefinite(value)) {
    value = PassToChildren(node, value);
  } else if (node->CheckType == ctRadioButton && value == csCheckedNormal) {
    UncheckRadioButtons(node->Parent);
  }
  node->CheckState = value;

  const bool parentFollows = FollowsChildren(node->Parent) && tracking && IsBox(node->CheckType);
  const bool accepted = !parentFollows || FModelHooks.CheckParentCheckState(node, value);
  if (changed.IsGone()) {
    return false;
  }
  FView.ShowNode(node);
  return accepted;
}

bool TCheckStates::CheckParentCheckState(TTreeNode* node, TCheckState newState) {
  TTreeNode* parent = node->Parent;
  TCheckState state = StateOfParent(node, newState);
  if (!FModelHooks.DoChecking(parent, state)) {
    return false;
  }
  const TNodeWatch changed(FStore, parent);
  FModelHooks.DoCheckClick(parent, state);
  return changed.IsGone() || !FollowsChildren(parent->Parent) || FModelHooks.CheckParentCheckState(parent, state);
}

void TCheckStates::ClearChecked() {
  for (TTreeNode* node = FTree.GetFirstNoInit(); node != nullptr; node = FTree.GetNextNoInit(node)) {
    SetCheckState(node, csUncheckedNormal);
  }
}

TTreeNode* TCheckStates::GetNextChecked(TTreeNode* node, TCheckState state) {
  node = node->IsRoot() ? node->FirstChild : FTree.GetNextNoInit(node);
  while (node != nullptr && node->CheckState != state) {
    node = FTree.GetNextNoInit(node);
  }
  if (node != nullptr) {
    FTree.EnsureInitialized(node);
  }
  return node;
}

TCheckState TCheckStates::PassToChildren(TTreeNode* node, TCheckState value) {
  TSet<TCheckState> seen;
  for (TTreeNode* child = node->FirstChild; child != nullptr; child = child->NextSibling) {
    if (IsBox(child->CheckType)) {
      SetCheckState(child, value);
      seen.Include(child->CheckState);
    }
  }
  if (seen.Has(csMixedNormal) || seen.HasAll({csCheckedNormal, csUncheckedNormal})) {
    return csMixedNormal;
  }
  return seen.Has(csCheckedNormal) ? csCheckedNormal : value;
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
  FTree.EnsureInitialized(node);
  return node->CheckType == ctTriStateCheckBox && !node->IsRoot() && !node->States.HasAny({vsChecking, vsDisabled});
}

}  // namespace tamsenvue
