#include "tree/input/HitTester.h"

#include <algorithm>

#include "tree/BaseTree.h"
#include "tree/columns/CellMetrics.h"
#include "tree/columns/Header.h"
#include "tree/model/NodeStore.h"
#include "tree/paint/NodeGeometry.h"

namespace tamsenvue {
namespace {

// `space` is what the cell has left for its text. The side on which the text is aligned has nothing beside it.
THitPosition GetTextPosition(int offset, const TRect& space, int textWidth, TAlignment alignment, bool rightToLeft) {
  if (textWidth > space.Width()) {
    return hiOnItemLabel;
  }
  const TRect text = AlignWithin(space, textWidth, alignment);
  if (offset < text.left && alignment != taLeftJustify) {
    return hiOnItemLeft;
  }
  const int lastOnText = rightToLeft && alignment == taLeftJustify ? text.right : text.right - 1;
  return offset > lastOnText && alignment != taRightJustify ? hiOnItemRight : hiOnItemLabel;
}

}  // namespace

TTreeNode* THitTester::GetNodeAt(int y, bool relative, int& nodeTop) const {
  const int offset = relative ? FTree.GetOffsetY() : 0;
  const std::int64_t position = std::int64_t{std::max(y, 0)} - offset;
  TTreeNode* node = position <= INT_MAX ? FTree.GetNodeAtPosition(static_cast<int>(position), nodeTop) : nullptr;
  if (node != nullptr) {
    nodeTop += offset;
  }
  return node;
}

THitPositions THitTester::GetOutsidePositions(TPoint point) const {
  const TRect extent = FTree.GetTreeRect();
  THitPositions outside;
  outside.Set(hiToLeft, point.x < 0);
  outside.Set(hiToRight, point.x > extent.right);
  outside.Set(hiAbove, point.y < 0);
  outside.Set(hiBelow, point.y > extent.bottom);
  return outside;
}

THitInfo THitTester::Test(TPoint point, bool relative) const {
  if (const THitPositions outside = GetOutsidePositions(point); !outside.IsEmpty()) {
    return {.HitPositions = outside};
  }
  if (relative && point.x > FTree.GetHeader().GetColumns().GetVisibleFixedWidth()) {
    point.x += FTree.GetEffectiveOffsetX();
  }
  int top = 0;
  const TNodeWatch node(FStore, GetNodeAt(point.y, relative, top));
  if (!node.IsGone()) {
    FTree.EnsureInitialized(node.Get());
  }
  THitInfo hit{.HitNode = node.Get()};
  if (!node.IsGone()) {
    FindCell(hit, point);
  }
  return node.IsGone() ? THitInfo{.HitPositions = {hiNowhere}} : hit;
}

void THitTester::FindCell(THitInfo& hit, TPoint point) const {
  const TTreeHeader& header = FTree.GetHeader();
  int left = 0;
  int right = FTree.GetTreeRect().right;
  if (header.GetUseColumns()) {
    hit.HitColumn = header.GetColumns().GetColumnAndBounds(point, left, right, false);
  }
  if (hit.HitColumn == InvalidColumn) {
    hit.HitPositions = {hiNowhere};
    return;
  }
  TBiDiMode bidiMode = FTree.GetBiDiMode();
  TAlignment alignment = FTree.GetAlignment();
  if (hit.HitColumn != NoColumn) {
    if (FTree.HasOption(toAutoSpanColumns)) {
      SpanEmptyCells(hit, left, right);
    }
    bidiMode = header.GetColumns()[hit.HitColumn].GetBiDiMode();
    alignment = header.GetColumns()[hit.HitColumn].GetAlignment();
  }
  hit.HitPositions = {hiOnItem};
  if (bidiMode == bdLeftToRight) {
    FInputHooks.DetermineHitPositionLTR(hit, point.x - left, right - left, alignment);
  } else {
    FInputHooks.DetermineHitPositionRTL(hit, point.x - left, right - left, alignment);
  }
}

void THitTester::SpanEmptyCells(THitInfo& hit, int& left, int& right) const {
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  const TColumnIndex firstHit = hit.HitColumn;
  while (FPaintHooks.ColumnIsEmpty(hit.HitNode, hit.HitColumn)) {
    const TColumnIndex previous = columns.GetPreviousVisibleColumn(hit.HitColumn);
    if (previous == InvalidColumn) {
      break;
    }
    hit.HitColumn = previous;
    left = std::max(left - columns[previous].GetWidth(), -kMaxColumnsWidth);
  }
  for (TColumnIndex next = columns.GetNextVisibleColumn(firstHit);
       next != InvalidColumn && FPaintHooks.ColumnIsEmpty(hit.HitNode, next);
       next = columns.GetNextVisibleColumn(next)) {
    right = std::min(right + columns[next].GetWidth(), kMaxColumnsWidth);
  }
}

void THitTester::DeterminePosition(THitInfo& hit, int offset, int width, TAlignment alignment, bool rightToLeft) const {
  const TCellMetrics metrics(FTree, FPaintHooks);
  TTreeNode* node = hit.HitNode;
  const bool isMain = hit.HitColumn == FTree.GetHeader().GetMainColumn();
  // Both count from the leading edge: `edge` is where the part ends that is looked at.
  const int distance = rightToLeft ? width - offset : offset;
  int edge = isMain ? metrics.GetIndentWidth(node) : 0;

  if (rightToLeft ? distance <= edge : distance < edge) {
    const bool onLastLevel = distance >= edge - FTree.GetIndent();
    hit.HitPositions.Set(hiOnItemButton, onLastLevel && FTree.HasOption(toShowButtons) && node->Has(vsHasChildren));
    return;
  }
  if (!isMain && FTree.HasOption(toReportMode)) {
    return;
  }
  const int checkWidth = isMain ? metrics.GetCheckWidth(node) : 0;
  edge += FTree.GetMargin() + checkWidth;
  if (isMain && distance < edge) {
    hit.HitPositions.Set(hiOnItemCheckbox, checkWidth > 0);
    return;
  }
  for (const auto& [kind, position] : {std::pair(ikState, hiOnStateIcon), std::pair(ikNormal, hiOnNormalIcon)}) {
    const int imageWidth = metrics.GetImageWidth(node, kind, hit.HitColumn);
    edge += imageWidth;
    if (imageWidth > 0 && distance < edge) {
      hit.HitPositions.Include(position);
      return;
    }
  }
  if (rightToLeft) {
    ChangeBiDiModeAlignment(alignment);
  }
  const TRect space = rightToLeft ? TRect(0, 0, width - edge, 0) : TRect(edge, 0, width, 0);
  const int textWidth = FPaintHooks.DoGetNodeWidth(node, hit.HitColumn);
  hit.HitPositions.Include(GetTextPosition(offset, space, textWidth, alignment, rightToLeft));
}

}  // namespace tamsenvue
