#pragma once

#include <memory>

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
  // Frees the tiled picture.
  void Forget() { FTiles.reset(); }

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
  void TileOneByOne(const TBitmap& source, TCanvas& target, TPoint first, const TRect& area) const;
  // Covers at least `size` with the picture, tiled from its top left corner.
  const TBitmap& GetTiles(const TBitmap& source, TSize size) const;

  TBaseTree& FTree;
  const TBaseTree::TPaintHooks FPaintHooks;
  // The picture tiled over an area one tile larger than a row, so that each row takes it in one copy. Kept while the
  // same picture, at the same revision, is painted on rows no larger.
  mutable std::unique_ptr<TBitmap> FTiles;
  mutable std::uint64_t FTiledRevision = 0;
};

void FillWithColor(TCanvas& canvas, const TRect& area, TColor color);

}  // namespace tamsenvue
