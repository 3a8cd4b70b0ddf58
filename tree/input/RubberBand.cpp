#include "tree/input/RubberBand.h"

#include <algorithm>

#include "framework/forms/Screen.h"
#include "tree/BaseTree.h"
#include "tree/columns/CellMetrics.h"
#include "tree/columns/Header.h"
#include "tree/model/NodeSelection.h"
#include "tree/model/NodeStore.h"
#include "tree/paint/NodeGeometry.h"

namespace tamsenvue {
namespace {

// Empty rectangles do not count.
TRect UnionOf(const TRect& a, const TRect& b) {
  TRect both;
  ::UnionRect(&both, &a, &b);
  return both;
}

// The area in which a row can be in one band and not in the other. Unless the move of the sides matters, that is the
// strip which the top or bottom edge passed, however long the band is.
TRect GetChangedArea(const TRect& a, const TRect& b, bool sidesMatter) {
  TRect area = UnionOf(a, b);
  if (!a.IsEmpty() && !b.IsEmpty() && !sidesMatter) {
    if (a.top == b.top) {
      area.top = std::min(a.bottom, b.bottom);
    } else if (a.bottom == b.bottom) {
      area.bottom = std::max(a.top, b.top);
    }
  }
  return area;
}

bool Touches(const TRect& band, const TRect& item) {
  return !band.IsEmpty() && band.left <= item.right && band.right >= item.left && item.bottom > band.top &&
         item.top < band.bottom;
}

}  // namespace

void TRubberBand::TStretch::Include(LONG a, LONG b) {
  FLeast = std::min({FLeast, a, b});
  FGreatest = std::max({FGreatest, a, b});
}

bool TRubberBand::TStretch::IsPassed(LONG from, LONG to) const {
  return from != to && std::min(from, to) <= FGreatest && std::max(from, to) >= FLeast;
}

TPoint TRubberBand::GetScrollPosition() const {
  return {FTree.GetEffectiveOffsetX(), -FTree.GetOffsetY()};
}

void TRubberBand::Arm(TPoint point, TShiftState shift) {
  FTree.SetMouseCapture(true);
  FToggles = shift.Has(ssCtrl);
  FNewRect = {point + GetScrollPosition(), TSize()};
  FLastRect = {};
  FTextLefts = {};
  FTextRights = {};
  ChangeStates({tsDrawSelPending}, {tsDrawSelecting});
}

void TRubberBand::MovePending(TPoint point) {
  if (!FInputHooks.CalculateSelectionRect(point.x, point.y)) {
    return;
  }
  const TRect band = NormalizeRect(FNewRect);
  InvalidateBand(band);
  FTree.Update();
  if (std::max(band.Width(), band.Height()) <= TScreen::GetDragThreshold()) {
    return;
  }
  if (FSelection.IsClearDeferred()) {
    FSelection.DropDeferredClear();
    FTree.ClearSelection();
  }
  ChangeStates({tsDrawSelecting}, {tsDrawSelPending});
  FTree.SetFocusedColumn(FTree.GetHeader().GetMainColumn());
  if (HandleDrawSelection()) {
    FTree.Invalidate();
  }
}

void TRubberBand::Follow(TPoint point) {
  if (!FInputHooks.CalculateSelectionRect(point.x, point.y)) {
    return;
  }
  if (HandleDrawSelection()) {
    FTree.Invalidate();
  } else {
    InvalidateBand(NormalizeRect(FLastRect));
    InvalidateBand(NormalizeRect(FNewRect));
  }
  FTree.Update();
}

void TRubberBand::Stop() {
  if (IsActive()) {
    ChangeStates({}, {tsDrawSelPending, tsDrawSelecting});
    FTree.Invalidate();
  }
}

void TRubberBand::InvalidateBand(const TRect& band) const {
  if (FTree.HandleAllocated()) {
    const TRect area = band.Inflated(1, 1).Moved(-GetScrollPosition()).Intersection(FTree.GetClientRect());
    ::InvalidateRect(FTree.GetWindowHandle(), &area, FALSE);
  }
}

bool TRubberBand::CalculateSelectionRect(TPoint point) {
  if (FTree.HasState(tsDrawSelecting)) {
    FLastRect = FNewRect;
  }
  const TRect extent = FTree.GetTreeRect();
  point = point + GetScrollPosition();
  FNewRect.right = std::clamp<LONG>(point.x, 0, extent.right);
  FNewRect.bottom = std::clamp<LONG>(point.y, 0, extent.bottom);
  return FNewRect != FLastRect;
}

bool TRubberBand::HandleDrawSelection() {
  if (!FTree.HasState(tsDrawSelecting)) {
    return false;
  }
  FModelHooks.ClearTempCache();
  if (!CollectSelectedNodes(NormalizeRect(FLastRect), NormalizeRect(FNewRect))) {
    return false;
  }
  FModelHooks.PackSelection();
  FModelHooks.AddCachedToSelection();
  FModelHooks.Change(nullptr);
  return true;
}

bool TRubberBand::CollectSelectedNodes(const TRect& oldBand, const TRect& newBand) {
  const bool wholeRows = FTree.HasOption(toSimpleDrawSelection);
  // A side gains or loses a text only by passing the opposite end of that text.
  const bool sidesMatter = !wholeRows && (FTextRights.IsPassed(oldBand.left, newBand.left) ||
                                          FTextLefts.IsPassed(oldBand.right, newBand.right));
  const TRect area = GetChangedArea(oldBand, newBand, sidesMatter);
  bool changed = false;
  int top = 0;
  TTreeNode* node = FTree.GetNodeAt(0, area.top, false, top);
  for (; node != nullptr && top <= area.bottom; node = FTree.GetNextVisibleNoInit(node)) {
    const TNodeWatch row(FStore, node);
    TRect item = wholeRows ? area : GetTextSpan(node, oldBand, newBand);
    item.top = top;
    top += FTree.GetNodeHeight(row.Get());
    item.bottom = top;
    if (row.IsGone()) {
      break;
    }
    const bool inNew = Touches(newBand, item);
    if (inNew == Touches(oldBand, item)) {
      continue;
    }
    changed = true;
    if (FToggles ? !node->Has(vsSelected) : inNew) {
      FModelHooks.InternalCacheNode(node);
    } else {
      FModelHooks.InternalRemoveFromSelection(node);
    }
  }
  return changed;
}

TRect TRubberBand::GetTextSpan(TTreeNode* node, const TRect& oldBand, const TRect& newBand) {
  FTree.EnsureInitialized(node);
  const TColumnIndex column = FTree.GetHeader().GetMainColumn();
  const auto [bidiMode, alignment] = GetCellDirection(FTree, column);
  const bool leftToRight = bidiMode == bdLeftToRight;
  TRect space = GetMainCell(node, leftToRight);
  if (leftToRight) {
    space.left += TCellMetrics(FTree, FPaintHooks).GetTextOffset(node, column);
  } else {
    space.right -= TCellMetrics(FTree, FPaintHooks).GetTextOffset(node, column);
  }
  FTextLefts.Include(space.left, alignment == taLeftJustify ? space.left : space.right);
  FTextRights.Include(alignment == taRightJustify ? space.right : space.left, space.right);
  // A band that reaches back to where the text starts touches it whatever its length, so measuring can be saved.
  const bool lengthMatters = leftToRight
                                 ? alignment != taLeftJustify || space.left < std::max(oldBand.left, newBand.left)
                                 : alignment != taRightJustify || space.right > std::min(oldBand.right, newBand.right);
  if (!lengthMatters) {
    return space;
  }
  const int textWidth = FPaintHooks.DoGetNodeWidth(node, column);
  return textWidth < space.Width() ? AlignWithin(space, textWidth, alignment) : space;
}

TRect TRubberBand::GetMainCell(TTreeNode* node, bool leftToRight) const {
  const TTreeHeader& header = FTree.GetHeader();
  if (!header.GetUseColumns()) {
    return {0, 0, FTree.GetTreeRect().right, 0};
  }
  const TTreeColumns& columns = header.GetColumns();
  int left = 0;
  int right = 0;
  TColumnIndex column = header.GetMainColumn();
  columns.GetColumnBounds(column, left, right);
  while (FTree.HasOption(toAutoSpanColumns)) {
    column = leftToRight ? columns.GetNextVisibleColumn(column) : columns.GetPreviousVisibleColumn(column);
    if (column == InvalidColumn || columns[column].UseRightToLeftReading() == leftToRight ||
        !FPaintHooks.ColumnIsEmpty(node, column)) {
      break;
    }
    int nearEdge = 0;
    columns.GetColumnBounds(column, leftToRight ? nearEdge : left, leftToRight ? right : nearEdge);
  }
  return TRect(left, 0, right, 0).Moved({FTree.GetEffectiveOffsetX(), 0});
}

}  // namespace tamsenvue
