#include "tree/input/KeyNavigation.h"

#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/input/TypeAhead.h"

namespace tamsenvue {

bool TKeyNavigation::IsNavigationKey(WORD key) {
  return key == VK_BACK || key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN);
}

TKeyNavigation::TKeyNavigation(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, TNodeStore& store,
                               TTypeAhead& typeAhead, WORD key, TShiftState shift)
    : FTree(tree),
      FModelHooks(modelHooks),
      FStore(store),
      FTypeAhead(typeAhead),
      FKey(key),
      FShift(shift),
      FOldFocused(store,
                  tree.GetFocusedNode() != nullptr || shift.IsEmpty() ? tree.GetFocusedNode() : tree.GetFirstVisible()),
      FShiftRange(shift.Has(ssShift) && tree.HasOption(toMultiSelect) && !tree.IsEditing()),
      FToggleRange(FShiftRange && key >= VK_PRIOR && key <= VK_HOME) {}

void TKeyNavigation::Run() {
  const bool repaintsAll = FTree.GetSelectedCount() > 1;
  EnsureAnchor();
  if (!FShift.Has(ssCtrl) || !Scroll()) {
    MoveFocus();
  }
  UpdateSelection();
  if (repaintsAll || FToggleRange) {
    FTree.Invalidate();
  }
}

void TKeyNavigation::EnsureAnchor() {
  if (FModelHooks.GetRangeAnchor() == nullptr) {
    FModelHooks.SetRangeAnchor(FTree.GetSelectedCount() > 0 ? FTree.GetFirstSelected() : FTree.GetFirst());
  }
}

bool TKeyNavigation::Scroll() {
  const int across = FTree.UseRightToLeftAlignment() ? -FTree.GetIndent() : FTree.GetIndent();
  TPoint delta;
  switch (FKey) {
    case VK_PRIOR:
    case VK_NEXT:
      delta.y = FTree.GetClientHeight();
      break;
    case VK_UP:
    case VK_DOWN:
      delta.y = FTree.GetDefaultNodeHeight();
      break;
    case VK_LEFT:
    case VK_RIGHT:
      delta.x = across;
      break;
    default:
      return false;
  }
  const bool back = FKey == VK_PRIOR || FKey == VK_UP || FKey == VK_LEFT;
  FTree.SetOffsetXY(FTree.GetOffsetXY() + (back ? delta : -delta));
  return true;
}

void TKeyNavigation::MoveFocus() {
  const bool movesByColumn = FTree.HasOption(toExtendedFocus) && FTree.HasOption(toGridExtensions);
  switch (FKey) {
    case VK_HOME:
    case VK_END:
      return MoveToEnd((FKey == VK_END) != FTree.UseRightToLeftAlignment());
    case VK_PRIOR:
    case VK_NEXT:
      return MoveByPage(FKey == VK_NEXT);
    case VK_UP:
    case VK_DOWN:
      return MoveByRow(FKey == VK_DOWN);
    case VK_LEFT:
      return movesByColumn ? MoveByColumn(false) : CollapseOrMoveOut();
    case VK_RIGHT:
      return movesByColumn ? MoveByColumn(true) : ExpandOrMoveIn();
    case VK_BACK:
      return FTypeAhead.IsSearching() ? FTypeAhead.ExpectCharacter() : MoveToParent();
    default:
      return MoveByCell(!FShift.Has(ssShift));
  }
}

void TKeyNavigation::Focus(TTreeNode* node, bool unselectOld) {
  const TNodeWatch target(FStore, node);
  if (TTreeNode* focused = FTree.GetFocusedNode(); unselectOld && focused != nullptr) {
    FModelHooks.RemoveFromSelection(focused);
  }
  if (!target.IsGone()) {
    FTree.SetFocusedNode(node);
  }
}

bool TKeyNavigation::IsInRangeBeyondAnchor(const TTreeNode* node, bool after) const {
  if (!FShiftRange || node == nullptr || FModelHooks.GetRangeAnchor() == nullptr) {
    return false;
  }
  const int order = FTree.CompareNodePositions(node, FModelHooks.GetRangeAnchor());
  return after ? order > 0 : order < 0;
}

TColumnIndex TKeyNavigation::StepColumn(TColumnIndex column, bool forward) const {
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  return forward ? columns.GetNextVisibleColumn(column) : columns.GetPreviousVisibleColumn(column);
}

TColumnIndex TKeyNavigation::FindAllowedColumn(const TNodeWatch& node, TColumnIndex column, bool forward) const {
  while (column > NoColumn &&
         !FModelHooks.DoFocusChanging(FTree.GetFocusedNode(), node.Get(), FTree.GetFocusedColumn(), column)) {
    column = StepColumn(column, forward);
  }
  return column;
}

void TKeyNavigation::MoveToEnd(bool last) {
  const TNodeWatch target(FStore, last ? FTree.GetLastVisible() : FTree.GetFirstVisible());
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  TColumnIndex column = NoColumn;
  if (columns.GetCount() > 0) {
    column = FindAllowedColumn(target, last ? columns.GetLastVisibleColumn() : columns.GetFirstVisibleColumn(), !last);
  }
  if (column == InvalidColumn) {
    return;
  }
  const bool isGrid = FTree.HasOption(toGridExtensions);
  if (FShift == TShiftState{ssCtrl} && !isGrid) {
    FTree.ScrollIntoView(target.Get(), FTree.HasOption(toCenterScrollIntoView),
                         !FTree.HasOption(toDisableAutoscrollOnFocus));
    FTree.SetOffsetX(last ? -INT_MAX : 0);
    return;
  }
  if (!isGrid || FShift.Has(ssCtrl)) {
    Focus(target.Get());
  }
  if (isGrid && !FTree.HasOption(toFullRowSelect)) {
    FTree.SetFocusedColumn(column);
  }
}

void TKeyNavigation::MoveByPage(bool down) {
  TTreeNode* node = FTree.GetFocusedNode();
  if (node == nullptr) {
    Focus(down ? FTree.GetLastVisible() : FTree.GetFirstVisible());
    return;
  }
  const int pageHeight = FTree.GetClientHeight();
  for (int passed = 0; passed + FTree.GetNodeHeight(node) < pageHeight;) {
    TTreeNode* next = down ? FTree.GetNextVisible(node) : FTree.GetPreviousVisible(node);
    if (next == nullptr) {
      break;
    }
    passed += FTree.GetNodeHeight(down ? node : next);
    node = next;
  }
  Focus(node);
}

void TKeyNavigation::MoveByRow(bool down) {
  TTreeNode* focused = FTree.GetFocusedNode();
  TTreeNode* next = nullptr;
  if (focused == nullptr) {
    next = down ? FTree.GetFirstVisible() : FTree.GetLastVisible();
  } else {
    next = down ? FTree.GetNextVisible(focused) : FTree.GetPreviousVisible(focused);
  }
  if (next == nullptr) {
    if (focused != nullptr) {
      FTree.InvalidateNode(focused);
    }
    return;
  }
  const TNodeWatch target(FStore, next);
  FTree.EndEditNode();
  if (FTree.GetFocusedColumn() == NoColumn) {
    FModelHooks.StoreFocusedColumn(FTree.GetHeader().GetMainColumn());
  }
  // Moving towards the anchor shrinks the range.
  Focus(target.Get(), IsInRangeBeyondAnchor(FOldFocused.Get(), !down));
}

void TKeyNavigation::MoveByColumn(bool forward) {
  if (const TColumnIndex column = StepColumn(FTree.GetFocusedColumn(), forward); column > NoColumn) {
    FTree.SetFocusedColumn(column);
  }
}

void TKeyNavigation::CollapseOrMoveOut() {
  TTreeNode* focused = FTree.GetFocusedNode();
  if (focused == nullptr) {
    Focus(FTree.GetFirstVisible());
  } else if (focused->States.HasAll({vsExpanded, vsHasChildren}) && FShift.IsEmpty()) {
    FTree.ToggleNode(focused);
  } else if (TTreeNode* parent = FTree.GetNodeParent(focused)) {
    FToggleRange = FShiftRange && focused->PrevSibling != nullptr;
    Focus(parent, !FToggleRange && IsInRangeBeyondAnchor(parent, true));
  }
}

void TKeyNavigation::ExpandOrMoveIn() {
  TTreeNode* focused = FTree.GetFocusedNode();
  if (focused == nullptr) {
    Focus(FTree.GetFirstVisible());
  } else if (focused->Has(vsHasChildren) && !focused->Has(vsExpanded) && FShift.IsEmpty()) {
    FTree.ToggleNode(focused);
  } else if (TTreeNode* child = FTree.GetFirstVisibleChild(focused)) {
    Focus(child, IsInRangeBeyondAnchor(child, false));
  }
}

void TKeyNavigation::MoveToParent() {
  if (TTreeNode* focused = FTree.GetFocusedNode()) {
    Focus(FTree.GetNodeParent(focused));
  }
}

void TKeyNavigation::MoveByCell(bool forward) {
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  if (!FTree.HasOption(toExtendedFocus) || columns.GetFirstVisibleColumn() == InvalidColumn) {
    return;
  }
  TColumnIndex column = StepColumn(FTree.GetFocusedColumn(), forward);
  for (TTreeNode* node = FTree.GetFocusedNode(); node != nullptr;
       node = forward ? FTree.GetNextVisible(node) : FTree.GetPreviousVisible(node)) {
    const TNodeWatch row(FStore, node);
    column = FindAllowedColumn(row, column, forward);
    if (row.IsGone()) {
      return;
    }
    if (column > NoColumn) {
      FTree.SetFocusedNodeAndColumn(node, column);
      return;
    }
    column = forward ? columns.GetFirstVisibleColumn() : columns.GetLastVisibleColumn();
  }
}

void TKeyNavigation::UpdateSelection() {
  const bool singleSelect = FShift.IsEmpty() || (FTree.HasOption(toGridExtensions) && !FShift.Has(ssShift)) ||
                            !FTree.HasOption(toMultiSelect) || FKey == VK_BACK || FKey == VK_TAB;
  const bool moved = FOldFocused.Get() != FTree.GetFocusedNode();
  const bool clears = singleSelect && (moved || FTree.GetSelectedCount() != 1);
  if (clears) {
    FTree.ClearSelection();
  }
  if (FShift.IsEmpty()) {
    FModelHooks.SetRangeAnchor(FTree.GetFocusedNode());
    FModelHooks.SetLastSelectionLevel(FTree.GetNodeLevel(FTree.GetFocusedNode()));
  }
  if (FToggleRange && !FOldFocused.IsGone() && FTree.GetFocusedNode() != nullptr) {
    FModelHooks.ToggleSelection(FOldFocused.Get(), FTree.GetFocusedNode());
  }
  if ((moved || clears) && FTree.GetFocusedNode() != nullptr) {
    FModelHooks.AddToSelection(FTree.GetFocusedNode());
  }
}

}  // namespace tamsenvue
