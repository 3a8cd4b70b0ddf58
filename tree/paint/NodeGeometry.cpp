#include "tree/paint/NodeGeometry.h"

#include "framework/core/Numbers.h"
#include "tree/BaseTree.h"
#include "tree/columns/CellMetrics.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

int SpaceFor(const TCustomImageList* images) {
  return images != nullptr ? images->GetWidth() + kImageSpacing : 0;
}

}  // namespace

TCellDirection GetCellDirection(const TBaseTree& tree, TColumnIndex column) {
  TCellDirection direction{tree.GetBiDiMode(), tree.GetAlignment()};
  if (column > NoColumn) {
    const TTreeColumn& item = tree.GetHeader().GetColumns()[column];
    direction = {item.GetBiDiMode(), item.GetAlignment()};
  }
  if (direction.BidiMode != bdLeftToRight) {
    ChangeBiDiModeAlignment(direction.Alignment);
  }
  return direction;
}

TRect AlignWithin(const TRect& bounds, int width, TAlignment alignment) {
  int left = bounds.left;
  if (alignment == taRightJustify) {
    left = bounds.right - width;
  } else if (alignment == taCenter) {
    left = (bounds.left + bounds.right - width) / 2;
  }
  return {left, bounds.top, CheckedAdd(left, width), bounds.bottom};
}

TRect TNodeGeometry::GetDisplayRect(TTreeNode* node, TColumnIndex column, bool textOnly, bool unclipped) const {
  Assert(node != nullptr, "Node must not be nil.");
  Assert(!node->IsRoot(), "Node must not be the hidden root node.");
  FTree.EnsureInitialized(node);
  if (!FTree.GetFullyVisible(node)) {
    return {};
  }
  TRect bounds = GetCellRect(node, column);
  if (!textOnly) {
    return bounds;
  }

  const int textWidth = FPaintHooks.DoGetNodeWidth(node, column, nullptr);
  const auto [bidiMode, alignment] = GetCellDirection(FTree, column);
  const bool leftToRight = bidiMode == bdLeftToRight;
  if (leftToRight) {
    bounds.left += TCellMetrics(FTree, FPaintHooks).GetTextOffset(node, column);
  } else {
    bounds.right -= TCellMetrics(FTree, FPaintHooks).GetTextOffset(node, column);
  }
  if (textWidth <= bounds.Width()) {
    return AlignWithin(bounds, textWidth, alignment);
  }
  return unclipped ? AlignWithin(bounds, textWidth, leftToRight ? taLeftJustify : taRightJustify) : bounds;
}

TRect TNodeGeometry::GetCellRect(TTreeNode* node, TColumnIndex column) const {
  int left = -FTree.GetEffectiveOffsetX();
  int right = left + FTree.GetTreeRect().Width();
  if (column > NoColumn) {
    FTree.GetHeader().GetColumns().GetColumnBounds(column, left, right);
    --right;
  }
  const int top = FTree.GetNodeTop(node) + FTree.GetOffsetY();
  return {left, top, right, top + node->NodeHeight};
}

int TNodeGeometry::GetMaxRightExtend() const {
  const TCellMetrics metrics(FTree, FPaintHooks);
  const int imagesWidth = SpaceFor(FTree.GetStateImages()) + SpaceFor(FTree.GetImages());
  int widest = 0;
  int top = 0;
  TTreeNode* node = FTree.GetNodeAtPosition(-FTree.GetOffsetY(), top);
  top += FTree.GetOffsetY();
  while (node != nullptr) {
    FTree.EnsureInitialized(node);
    const int contentWidth = CheckedAdd(imagesWidth, FPaintHooks.DoGetNodeWidth(node, NoColumn, nullptr));
    const int lead = CheckedAdd(metrics.GetIndentWidth(node), metrics.GetCheckWidth(node));
    widest = std::max(widest, CheckedAdd(lead, contentWidth));
    top += node->NodeHeight;
    node = top <= FTree.GetHeight() ? FTree.GetNextVisible(node) : nullptr;
  }
  return CheckedAdd(widest, FTree.GetMargin());
}

int TNodeGeometry::ComputeRTLOffset(bool excludeScrollBar) const {
  const bool hasBar = FTree.GetClientHeight() < FTree.GetRangeY() && FTree.GetScrollBarOptions().HasVerticalBar();
  const int barWidth = hasBar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
  const int offset = std::max(barWidth, FTree.GetHeader().GetHeaderRect().Width() - FTree.GetRangeX());
  return excludeScrollBar ? offset - barWidth : offset;
}

}  // namespace tamsenvue
