#include "tree/model/RangeSelector.h"

#include "tree/BaseTree.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/NodeSelection.h"

namespace tamsenvue {

void TRangeSelector::SelectNodes(TTreeNode* start, TTreeNode* end, bool addOnly) {
  const std::vector<TTreeNode*> rows = RowsOf(Ordered(StartOfRange(start, end), end));
  TTreeNode* anchor = FModelHooks.GetRangeAnchor();
  if (!addOnly) {
    FModelHooks.InternalClearSelection();
  }
  FModelHooks.ClearTempCache();
  for (TTreeNode* row : rows) {
    FModelHooks.InternalCacheNode(row);
  }
  FModelHooks.AddCachedToSelection();
  if (FSelection.FindNodeInSelection(anchor)) {
    FModelHooks.SetRangeAnchor(anchor);
  }
}

void TRangeSelector::ToggleSelection(TTreeNode* start, TTreeNode* end) {
  start = StartOfRange(start, end);
  if (start == end) {
    return;
  }
  const TRange range = Ordered(start, end);
  const std::vector<TTreeNode*> rows = RowsOf(range);
  TTreeNode* anchor = FModelHooks.GetRangeAnchor() != nullptr ? FModelHooks.GetRangeAnchor() : start;

  FModelHooks.ClearTempCache();
  for (TTreeNode* row : rows) {
    // The end that is nearer to the anchor belongs to the range before and after.
    const bool stays = (row == range.From && ComparePositions(row, anchor) >= 0) ||
                       (row == range.To && ComparePositions(row, anchor) <= 0);
    if (!stays) {
      Toggle(row);
    }
  }
  FModelHooks.PackSelection();
  if (!anchor->Has(vsSelected)) {
    FModelHooks.InternalCacheNode(anchor);
  }
  FModelHooks.AddCachedToSelection();
}

void TRangeSelector::UnselectNodes(TTreeNode* start, TTreeNode* end) {
  for (TTreeNode* row : RowsOf(Ordered(StartOfRange(start, end), end))) {
    FModelHooks.InternalRemoveFromSelection(row);
  }
  FModelHooks.PackSelection();
}

void TRangeSelector::SelectAll(bool visibleOnly) {
  if (!FTree.HasOption(toMultiSelect)) {
    return;
  }
  FModelHooks.ClearTempCache();
  for (TTreeNode* node = visibleOnly ? FTree.GetFirstVisible() : FTree.GetFirst(); node != nullptr;
       node = visibleOnly ? FTree.GetNextVisible(node) : FTree.GetNext(node)) {
    if (!node->Has(vsSelected)) {
      FModelHooks.InternalCacheNode(node);
    }
  }
  FModelHooks.AddCachedToSelection();
  FView.ShowAll();
}

void TRangeSelector::InvertSelection(bool visibleOnly) {
  if (!FTree.HasOption(toMultiSelect)) {
    return;
  }
  const int oldCount = FTree.GetSelectedCount();
  FModelHooks.ClearTempCache();
  for (TTreeNode* node = visibleOnly ? FTree.GetFirstVisibleNoInit() : FTree.GetFirstNoInit(); node != nullptr;
       node = visibleOnly ? FTree.GetNextVisibleNoInit(node) : FTree.GetNextNoInit(node)) {
    Toggle(node);
  }
  FModelHooks.PackSelection();
  FView.ShowAll();
  // Adding reports the change itself.
  if (!FSelection.AddCached() && oldCount > 0) {
    FModelHooks.Change(nullptr);
  }
}

void TRangeSelector::HandleClick(TTreeNode* node, TShiftState shift, bool dragPending) {
  if (shift.Has(ssShift)) {
    if (!shift.Has(ssCtrl) && FModelHooks.GetRangeAnchor() == nullptr) {
      FModelHooks.SetRangeAnchor(FTree.GetFirstNoInit());
    }
    FModelHooks.SelectNodes(FModelHooks.GetRangeAnchor(), node, shift.Has(ssCtrl));
    FView.ShowAll();
  } else if (shift.Has(ssCtrl)) {
    if (!FTree.HasOption(toSiblingSelectConstraint)) {
      FModelHooks.SetRangeAnchor(node);
    }
    if (dragPending) {
      FSelection.DeferToggle();
    } else if (node->Has(vsSelected)) {
      FModelHooks.RemoveFromSelection(node);
    } else {
      FModelHooks.AddToSelection(node);
    }
  } else {
    FModelHooks.SetRangeAnchor(node);
    if (!node->Has(vsSelected)) {
      FModelHooks.AddToSelection(node);
    }
  }
}

TTreeNode* TRangeSelector::StartOfRange(TTreeNode* start, const TTreeNode* end) {
  Assert(end != nullptr, "EndNode must not be nil!");
  if (start != nullptr && !IsFullyVisible(start)) {
    start = FTree.GetPreviousVisible(start);
  }
  return start != nullptr ? start : FTree.GetFirstNoInit();
}

TRangeSelector::TRange TRangeSelector::Ordered(TTreeNode* start, TTreeNode* end) {
  return ComparePositions(start, end) <= 0 ? TRange{start, end} : TRange{end, start};
}

// Either end may have no row, so the walk goes by position, and does not wait to meet them.
std::vector<TTreeNode*> TRangeSelector::RowsOf(TRange range) {
  TTreeNode* row = range.From;
  while (row != nullptr && (!IsFullyVisible(row) || ComparePositions(row, range.From) < 0)) {
    row = FTree.GetNextVisible(row);
  }
  std::vector<TTreeNode*> rows;
  while (row != nullptr && ComparePositions(row, range.To) <= 0) {
    rows.push_back(row);
    row = row != range.To ? FTree.GetNextVisible(row) : nullptr;
  }
  return rows;
}

void TRangeSelector::Toggle(TTreeNode* node) {
  if (node->Has(vsSelected)) {
    FModelHooks.InternalRemoveFromSelection(node);
  } else {
    FModelHooks.InternalCacheNode(node);
  }
}

}  // namespace tamsenvue
