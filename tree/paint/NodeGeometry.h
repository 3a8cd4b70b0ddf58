#pragma once

#include "tree/paint/PaintHooks.h"
#include "tree/paint/PaintTypes.h"

namespace tamsenvue {

// Works out where a tree shows things, without painting them.
class TNodeGeometry {
 public:
  TNodeGeometry(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks) : FTree(tree), FPaintHooks(paintHooks) {}

  TRect GetDisplayRect(TTreeNode* node, TColumnIndex column, bool textOnly, bool unclipped) const;
  int GetMaxRightExtend() const;
  int ComputeRTLOffset(bool excludeScrollBar) const;

 private:
  TRect GetCellRect(TTreeNode* node, TColumnIndex column) const;

  TBaseTree& FTree;
  const TBaseTree::TPaintHooks FPaintHooks;
};

// The reading order of a column's cells, and their alignment as it shows: mirrored in a right-to-left cell.
struct TCellDirection {
  TBiDiMode BidiMode;
  TAlignment Alignment;
};

TCellDirection GetCellDirection(const TBaseTree& tree, TColumnIndex column);

// The part of `bounds` that content of this width takes.
TRect AlignWithin(const TRect& bounds, int width, TAlignment alignment);

}  // namespace tamsenvue
