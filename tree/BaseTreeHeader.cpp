// The tree's side of its header: the hooks that the header calls.
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
#include "tree/columns/CellMetrics.h"
#include "tree/columns/Header.h"

namespace tamsenvue {

TTreeColumnClass TBaseTree::GetColumnClass() const {
  return TCollection::ItemsOf<TTreeColumn>();
}

void TBaseTree::UpdateHeaderRect() {
  FHeader->UpdateRect();
}

void TBaseTree::MainColumnChanged() {
  DoCancelEdit();
  if (HandleAllocated()) {
    ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, GetWindowHandle(), OBJID_CLIENT, CHILDID_SELF);
  }
}

int TBaseTree::GetMaxColumnWidth(TColumnIndex column) {
  return TCellMetrics(*this, FParts->Hooks.Paint).GetMaxColumnWidth(column);
}

bool TBaseTree::ColumnIsEmpty(TTreeNode* node, TColumnIndex column) {
  bool isEmpty = true;
  OnGetCellIsEmpty(this, node, column, isEmpty);
  return isEmpty;
}

void TBaseTree::DoColumnResize(TColumnIndex column) {
  if (!IsLive()) {
    return;
  }
  // While a splitter is dragged, the rows out of view wait for the end of the drag.
  const bool tracking = FHeader->GetStates().Has(hsTracking);
  if (tracking) {
    TCellMetrics::ForgetHeightsInView(*this);
  } else {
    TCellMetrics::ForgetHeights(*this);
  }
  UpdateHorizontalScrollBar(true);

  if (const TTreeColumns& columns = FHeader->GetColumns(); columns.IsValidColumn(column)) {
    const TTreeColumn& resized = columns[column];
    TRect moved = GetClientRect();
    if (!HasOption(toAutoSpanColumns) && UseRightToLeftAlignment()) {
      moved.right = resized.GetLeft() + resized.GetWidth() + ComputeRTLOffset();
    } else if (!HasOption(toAutoSpanColumns)) {
      moved.left = resized.GetLeft();
    }
    ::InvalidateRect(GetWindowHandle(), &moved, FALSE);
    FHeader->Invalidate(&resized, true);
  }
  if (tracking) {
    Update();
  }
  OnColumnResize(FHeader.get(), column);
  if (IsEditing()) {
    UpdateEditBounds();
  }
}

void TBaseTree::DoColumnClick(TColumnIndex column, TShiftState shift) {
  OnColumnClick(this, column, shift);
}

void TBaseTree::DoColumnDblClick(TColumnIndex column, TShiftState shift) {
  OnColumnDblClick(this, column, shift);
}

void TBaseTree::DoGetHeaderCursor(HCURSOR& cursor) {
  OnGetHeaderCursor(FHeader.get(), cursor);
}

void TBaseTree::DoHeaderClick(TColumnIndex column, TMouseButton button, TShiftState shift, int x, int y) {
  OnHeaderClick(FHeader.get(), column, button, shift, x, y);
}

void TBaseTree::DoHeaderDblClick(TColumnIndex column, TMouseButton button, TShiftState shift, int x, int y) {
  OnHeaderDblClick(FHeader.get(), column, button, shift, x, y);
}

void TBaseTree::DoHeaderMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnHeaderMouseDown(FHeader.get(), button, shift, x, y);
}

void TBaseTree::DoHeaderMouseMove(TShiftState shift, int x, int y) {
  OnHeaderMouseMove(FHeader.get(), shift, x, y);
}

void TBaseTree::DoHeaderMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  OnHeaderMouseUp(FHeader.get(), button, shift, x, y);
}

bool TBaseTree::DoHeaderDragging(TColumnIndex column) {
  bool allowed = true;
  OnHeaderDragging(FHeader.get(), column, allowed);
  return allowed;
}

void TBaseTree::DoHeaderDragged(TColumnIndex column, TColumnPosition oldPosition) {
  OnHeaderDragged(FHeader.get(), column, oldPosition);
}

void TBaseTree::DoHeaderDraggedOut(TColumnIndex column, TPoint dropPosition) {
  OnHeaderDraggedOut(FHeader.get(), column, dropPosition);
}

void TBaseTree::DoHeaderDraw(TCanvas& canvas, TTreeColumn* column, const TRect& bounds, bool hover, bool pressed,
                             TTreeDropMarkMode dropMark) {
  OnHeaderDraw(FHeader.get(), canvas, column, bounds, hover, pressed, dropMark);
}

void TBaseTree::DoHeaderDrawQueryElements(THeaderPaintInfo& paintInfo, THeaderPaintElements& elements) {
  OnHeaderDrawQueryElements(FHeader.get(), paintInfo, elements);
}

void TBaseTree::DoAdvancedHeaderDraw(THeaderPaintInfo& paintInfo, THeaderPaintElements elements) {
  OnAdvancedHeaderDraw(FHeader.get(), paintInfo, elements);
}

}  // namespace tamsenvue
