#include "tree/model/CheckRules.h"

namespace tamsenvue {

bool IsCheckBox(TCheckType type) {
  return type == ctTriStateCheckBox || type == ctCheckBox;
}

bool IsDefiniteCheckState(TCheckState state) {
  return state == csUncheckedNormal || state == csCheckedNormal;
}

TCheckState NextCheckState(TCheckType type, TCheckState state) {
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

TCheckState StateOfSiblings(const TTreeNode* node, TCheckState newState) {
  bool anyMarked = false;
  bool allChecked = true;
  for (const TTreeNode* sibling = node->Parent->FirstChild; sibling != nullptr; sibling = sibling->NextSibling) {
    if (IsCheckBox(sibling->CheckType)) {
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

TCheckState StateOfChildren(TSet<TCheckState> taken, TCheckState value) {
  if (taken.Has(csMixedNormal) || taken.HasAll({csCheckedNormal, csUncheckedNormal})) {
    return csMixedNormal;
  }
  return taken.Has(csCheckedNormal) ? csCheckedNormal : value;
}

}  // namespace tamsenvue
