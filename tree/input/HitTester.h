#pragma once

#include "tree/input/InputHooks.h"
#include "tree/input/InputTypes.h"
#include "tree/paint/PaintHooks.h"

namespace tamsenvue {

class TNodeStore;

// Finds the node, the column and the part of the cell that lie under a point.
class THitTester {
 public:
  THitTester(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks, const TBaseTree::TInputHooks& inputHooks,
             TNodeStore& store)
      : FTree(tree), FPaintHooks(paintHooks), FInputHooks(inputHooks), FStore(store) {}

  TTreeNode* GetNodeAt(int y, bool relative, int& nodeTop) const;
  THitInfo Test(TPoint point, bool relative) const;
  // Adds the part of the hit cell that lies `offset` pixels from its left edge. A right-to-left cell has its
  // indentation and its images on the right, and its alignment mirrored.
  void DeterminePosition(THitInfo& hit, int offset, int width, TAlignment alignment, bool rightToLeft) const;

 private:
  THitPositions GetOutsidePositions(TPoint point) const;
  void FindCell(THitInfo& hit, TPoint point) const;
  // Widens a cell to the whole run of cells that share one text.
  void SpanEmptyCells(THitInfo& hit, int& left, int& right) const;

  TBaseTree& FTree;
  const TBaseTree::TPaintHooks FPaintHooks;
  const TBaseTree::TInputHooks FInputHooks;
  TNodeStore& FStore;
};

}  // namespace tamsenvue
