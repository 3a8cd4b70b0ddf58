#include "tree/model/RangeSelector.h"

#include "tree/model/NodeQueries.h"
#include "tree/model/NodeSelection.h"

namespace tamsenvue {

void TRangeSelector::SelectNodes(TTreeNode* start, TTreeNode* end, bool addOnly) {
  const std::vector<TTreeNode*> rows = RowsOf(Ordered(StartOfRange(start, end), end));
  TTreeNode* anchor = FHost.GetRangeAnchor();
  if (!addOnly) {
    FHost.InternalClearSelection();
  }
  FHost.ClearTempCache();
  for (TTreeNode* row : rows) {
    FHost.InternalCacheNode(row);
  }
  FHost.AddCachedToSelection();
  if (FSelection.FindNodeInSelection(anchor)) {
    FHost.SetRangeAnchor(anchor);
  }
}

void TRangeSelector::ToggleSelection(TTreeNode* start, TTreeNode* end) {
  start = StartOfRange(start, end);
  if (start == end) {
    return;
  }
  const TRange range = Ordered(start, end);
  const std::vector<TTreeNode*> rows = RowsOf(range);
  TTreeNode* anchor = FHost.GetRangeAnchor() != nullptr ? FHost.GetRangeAnchor() : start;

  FHost.ClearTempCache();
  for (TTreeNode* row : rows) {
    // The end that is nearer to the anchor belongs to the range before and after.
    const bool stays = (row == range.From && ComparePositions(row, anchor) >= 0) ||
                       (row == range.To && ComparePositions(row, anchor) <= 0);
    if (!stays) {
      Toggle(row);
    }
  }
  FHost.PackSelection();
  if (!anchor->Has(vsSelected)) {
    FHost.InternalCacheNode(anchor);
  }
  FHost.AddCachedToSelection();
}

void TRangeSelector::UnselectNodes(TTreeNode* start, TTreeNode* end) {
  for (TTreeNode* row : RowsOf(Ordered(StartOfRange(start, end), end))) {
    FHost.InternalRemoveFromSelection(row);
  }
  FHost.PackSelection();
}

void TRangeSelector::SelectAll(bool visibleOnly) {
  if (!FHost.HasOption(toMultiSelect)) {
    return;
  }
  FHost.ClearTempCache();
  for (TTreeNode* node = visibleOnly ? FHost.GetFirstVisible() : FHost.GetFirst(); node != nullptr;
       node = visibleOnly ? FHost.GetNextVisible(node) : FHost.GetNext(node)) {
    if (!node->Has(vsSelected)) {
      FHost.InternalCacheNode(node);
    }
  }
  FHost.AddCachedToSelection();
  FView.ShowAll();
}

void TRangeSelector::InvertSelection(bool visibleOnly) {
  if (!FHost.HasOption(toMultiSelect)) {
    return;
  }
  const int oldCount = FHost.GetSelectedCount();
  FHost.ClearTempCache();
  for (TTreeNode* node = visibleOnly ? FHost.GetFirstVisibleNoInit() : FHost.GetFirstNoInit(); node != nullptr;
       node = visibleOnly ? FHost.GetNextVisibleNoInit(node) : FHost.GetNextNoInit(node)) {
    Toggle(node);
  }
  FHost.PackSelection();
  FView.ShowAll();
  // Adding reports the change itself.
  if (!FSelection.AddCached() && oldCount > 0) {
    FHost.Change(nullptr);
  }
}

void TRangeSelector::HandleClick(TTreeNode* node, TShiftState shift, bool dragPending) {
  if (shift.Has(ssShift)) {
    if (!shift.Has(ssCtrl) && FHost.GetRangeAnchor() == nullptr) {
      FHost.SetRangeAnchor(FHost.GetFirstNoInit());
    }
    FHost.SelectNodes(FHost.GetRangeAnchor(), node, shift.Has(ssCtrl));
    FView.ShowAll();
  } else if (shift.Has(ssCtrl)) {
    if (!FHost.HasOption(toSiblingSelectConstraint)) {
      FHost.SetRangeAnchor(node);
    }
    if (dragPending) {
      FSelection.DeferToggle();
    } else if (node->Has(vsSelected)) {
      FHost.RemoveFromSelection(node);
    } else {
      FHost.AddToSelection(node);
    }
  } else {
    FHost.SetRangeAnchor(node);
    if (!node->Has(vsSelected)) {
      FHost.AddToSelection(node);
    }
  }
}

TTreeNode* TRangeSelector::StartOfRange(TTreeNode* start, const TTreeNode* end) {
  Assert(end != nullptr, "EndNode must not be nil!");
  if (start != nullptr && !IsFullyVisible(start)) {
    start = FHost.GetPreviousVisible(start);
  }
  return start != nullptr ? start : FHost.GetFirstNoInit();
}

TRangeSelector::TRange TRangeSelector::Ordered(TTreeNode* start, TTreeNode* end) {
  return ComparePositions(start, end) <= 0 ? TRange{start, end} : TRange{end, start};
}

// Either end may have no row, so the walk goes by position, and does not wait to meet them.
std::vector<TTreeNode*> TRangeSelector::RowsOf(TRange range) {
  TTreeNode* row = range.From;
  while (row != nullptr && (!IsFullyVisible(row) || ComparePositions(row, range.From) < 0)) {
    row = FHost.GetNextVisible(row);
  }
  std::vector<TTreeNode*> rows;
  while (row != nullptr && ComparePositions(row, range.To) <= 0) {
    rows.push_back(row);
    row = row != range.To ? FHost.GetNextVisible(row) : nullptr;
  }
  return rows;
}

void TRangeSelector::Toggle(TTreeNode* node) {
  if (node->Has(vsSelected)) {
    FHost.InternalRemoveFromSelection(node);
  } else {
    FHost.InternalCacheNode(node);
  }
}

}  // namespace tamsenvue
