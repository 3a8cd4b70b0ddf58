#include "tests/tree/model/ModelChecks.h"

#include <utility>

#include "framework/core/Errors.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {
namespace {

struct TTally {
  std::uint32_t Rows = 0;
  int Selected = 0;
};

// Returns what is wrong in the subtree, or null.
const char* FindFault(const TTreeNode* node, bool hasRow, TTally& tally) {
  std::uint32_t index = 0;
  std::uint32_t visible = 0;
  std::uint32_t count = 1;
  std::uint32_t height = node->NodeHeight;
  const TTreeNode* previous = nullptr;
  for (const TTreeNode* child = node->FirstChild; child != nullptr; child = child->NextSibling) {
    if (child->Parent != node || child->PrevSibling != std::exchange(previous, child)) {
      return "links";
    }
    if (child->GetIndex() != index++) {
      return "index";
    }
    if (child->States.HasAny({vsChecking, vsClearing, vsDeleting, vsToggling})) {
      return "a passing state was left behind";
    }
    const bool shown = node->Has(vsExpanded) && child->Has(vsVisible);
    if (const char* fault = FindFault(child, hasRow && shown, tally)) {
      return fault;
    }
    visible += child->Has(vsVisible) ? 1 : 0;
    count += child->TotalCount;
    height += shown ? child->TotalHeight : 0;
    tally.Rows += hasRow && shown ? 1 : 0;
    tally.Selected += child->Has(vsSelected) ? 1 : 0;
  }
  if (node->LastChild != previous || node->ChildCount != index || node->VisibleChildCount != visible) {
    return "children";
  }
  if (index > 0 && node->Has(vsAllChildrenHidden) != (visible == 0)) {
    return "vsAllChildrenHidden";
  }
  return node->TotalCount != count || node->TotalHeight != height ? "totals" : nullptr;
}

}  // namespace

testing::AssertionResult IsConsistentBelow(const TTreeNode* root, std::uint32_t visibleCount, int selectedCount) {
  TTally tally;
  if (const char* fault = FindFault(root, true, tally)) {
    return testing::AssertionFailure() << fault;
  }
  if (tally.Rows != visibleCount || tally.Selected != selectedCount) {
    return testing::AssertionFailure() << tally.Rows << " rows counted as " << visibleCount << ", " << tally.Selected
                                       << " selected counted as " << selectedCount;
  }
  return testing::AssertionSuccess();
}

void Fail() {
  throw Exception(L"handler");
}

int TreeErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const ETreeError& error) {
    return error.GetHelpContext();
  }
  return 0;
}

}  // namespace tamsenvue
