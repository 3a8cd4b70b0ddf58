#pragma once

#include "tree/ColumnTypes.h"
#include "tree/model/Node.h"
#include "tree/paint/PaintHooks.h"
#include "tree/paint/PaintTypes.h"

namespace tamsenvue {

// The widths of the things in a cell, and what follows from them for a whole column. An absent thing has no width, and
// that of an image includes the gap after it.
class TCellMetrics {
 public:
  TCellMetrics(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks) : FTree(tree), FPaintHooks(paintHooks) {}

  // These two are in the main column only.
  int GetIndentWidth(const TTreeNode* node) const;
  int GetCheckWidth(const TTreeNode* node) const;
  // For ikNormal or ikState.
  int GetImageWidth(TTreeNode* node, TTreeImageKind kind, TColumnIndex column) const;
  // From the cell's leading edge to its text.
  int GetTextOffset(TTreeNode* node, TColumnIndex column) const;
  int GetMaxColumnWidth(TColumnIndex column) const;

  // A column's width decides how many lines a text takes: these have the multi-line rows measured again.
  static void ForgetHeights(TBaseTree& tree);
  static void ForgetHeightsInView(TBaseTree& tree);

 private:
  TBaseTree& FTree;
  const TBaseTree::TPaintHooks FPaintHooks;
};

}  // namespace tamsenvue
