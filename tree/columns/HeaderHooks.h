#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// What the header, its columns, its mouse and its painter call of the tree besides its public face: the header's
// events, and the tree's reactions to its columns. Each one stands for the tree itself, and a descendant's overrides
// take part. Only the tree makes one, for the header that it makes.
class TBaseTree::THeaderHooks {
 public:
  void StoreFocusedColumn(TColumnIndex value) const { FTree.StoreFocusedColumn(value); }
  void UpdateHeaderRect() const { FTree.UpdateHeaderRect(); }
  void MainColumnChanged() const { FTree.MainColumnChanged(); }
  void DoColumnResize(TColumnIndex column) const { FTree.DoColumnResize(column); }
  void DoGetHeaderCursor(HCURSOR& cursor) const { FTree.DoGetHeaderCursor(cursor); }
  void DoHeaderClick(TColumnIndex column, TMouseButton button, TShiftState shift, int x, int y) const {
    FTree.DoHeaderClick(column, button, shift, x, y);
  }
  void DoHeaderDblClick(TColumnIndex column, TMouseButton button, TShiftState shift, int x, int y) const {
    FTree.DoHeaderDblClick(column, button, shift, x, y);
  }
  void DoHeaderMouseDown(TMouseButton button, TShiftState shift, int x, int y) const {
    FTree.DoHeaderMouseDown(button, shift, x, y);
  }
  void DoHeaderMouseMove(TShiftState shift, int x, int y) const { FTree.DoHeaderMouseMove(shift, x, y); }
  void DoHeaderMouseUp(TMouseButton button, TShiftState shift, int x, int y) const {
    FTree.DoHeaderMouseUp(button, shift, x, y);
  }
  bool DoHeaderDragging(TColumnIndex column) const { return FTree.DoHeaderDragging(column); }
  void DoHeaderDragged(TColumnIndex column, TColumnPosition oldPosition) const {
    FTree.DoHeaderDragged(column, oldPosition);
  }
  void DoHeaderDraggedOut(TColumnIndex column, TPoint dropPosition) const {
    FTree.DoHeaderDraggedOut(column, dropPosition);
  }
  void DoHeaderDraw(TCanvas& canvas, TTreeColumn* column, const TRect& bounds, bool hover, bool pressed,
                    TTreeDropMarkMode dropMark) const {
    FTree.DoHeaderDraw(canvas, column, bounds, hover, pressed, dropMark);
  }
  void DoHeaderDrawQueryElements(THeaderPaintInfo& paintInfo, THeaderPaintElements& elements) const {
    FTree.DoHeaderDrawQueryElements(paintInfo, elements);
  }
  void DoAdvancedHeaderDraw(THeaderPaintInfo& paintInfo, THeaderPaintElements elements) const {
    FTree.DoAdvancedHeaderDraw(paintInfo, elements);
  }

 private:
  friend class TBaseTree;

  explicit THeaderHooks(TBaseTree& tree) : FTree(tree) {}

  TBaseTree& FTree;
};

}  // namespace tamsenvue
