#pragma once

#include "tree/paint/PaintHooks.h"
#include "tree/paint/PaintTypes.h"

namespace tamsenvue {

// Paints what lies under the content of a row, and the rubber band over it. Where a selection is blended, the canvas
// must be that of a 32-bit bitmap whose left edge is at the x coordinate `windowOrgX`.
class TCellBackground {
 public:
  TCellBackground(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks) : FTree(tree), FPaintHooks(paintHooks) {}

  // `row` is in the canvas's coordinates; `offset` takes those to the picture's.
  void ClearNodeBackground(const TTreePaintInfo& paintInfo, bool useBackground, const TRect& row, TPoint offset) const;
  // The column's colour, the selection and the focus rectangle.
  void PrepareCell(const TTreePaintInfo& paintInfo, int windowOrgX) const;
  // The tree's background picture, once or tiled.
  void PaintPicture(TCanvas& canvas, const TRect& area, TPoint offset) const;
  // The rubber band. `bitmapBounds` is in pixels of the bitmap.
  void PaintSelectionRectangle(TCanvas& canvas, int windowOrgX, const TRect& selection,
                               const TRect& bitmapBounds) const;
  // Whether anything may be blended with the tree's present settings.
  bool NeedsBlending() const { return BlendsSelection() || BlendsRubberBand(); }

 private:
  bool BlendsSelection() const;
  bool BlendsRubberBand() const;
  void EraseByDefault(const TTreePaintInfo& paintInfo, const TRect& row) const;
  // These two set the brush and the pen; the second answers whether the cell is to be marked at all.
  void UseSelectionColors(TCanvas& canvas) const;
  bool UseMarkColors(TCanvas& canvas, const TTreeNode* node) const;
  void DrawSelectionShape(TCanvas& canvas, const TRect& bounds) const;
  void Wash(TCanvas& canvas, const TRect& pixels, TColor color) const;
  void StaticBackground(const TBitmap& source, TCanvas& target, TPoint offset, const TRect& area) const;
  void TileBackground(const TBitmap& source, TCanvas& target, TPoint offset, const TRect& area) const;

  TBaseTree& FTree;
  const TBaseTree::TPaintHooks FPaintHooks;
};

void FillWithColor(TCanvas& canvas, const TRect& area, TColor color);

}  // namespace tamsenvue
