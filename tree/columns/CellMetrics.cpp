#include "tree/columns/CellMetrics.h"

#include <algorithm>

#include "framework/core/Numbers.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {
namespace {

void ForgetHeight(TTreeNode& node) {
  if (node.States.HasAll({vsInitialized, vsMultiline})) {
    node.States.Exclude(vsHeightMeasured);
  }
}

}  // namespace

int TCellMetrics::GetIndentWidth(const TTreeNode* node) const {
  return CheckedMul(FTree.GetIndent(), FTree.GetNodeLevel(node) + (FTree.HasOption(toShowRoot) ? 1 : 0));
}

int TCellMetrics::GetCheckWidth(const TTreeNode* node) const {
  return FTree.ShowsCheckImages() && node->CheckType != ctNone ? FTree.GetCheckImages()->GetWidth() + kImageSpacing : 0;
}

int TCellMetrics::GetImageWidth(TTreeNode* node, TTreeImageKind kind, TColumnIndex column) const {
  const TCustomImageList* images = kind == ikState ? FTree.GetStateImages() : FTree.GetImages();
  if (images == nullptr) {
    return 0;
  }
  const int width = images->GetWidth() + kImageSpacing;
  return FPaintHooks.HasImage(node, kind, column) ? width : 0;
}

int TCellMetrics::GetTextOffset(TTreeNode* node, TColumnIndex column) const {
  const int lead = column == FTree.GetHeader().GetMainColumn() ? GetIndentWidth(node) + GetCheckWidth(node) : 0;
  return CheckedAdd(lead, FTree.GetMargin()) + GetImageWidth(node, ikNormal, column) +
         GetImageWidth(node, ikState, column);
}

int TCellMetrics::GetMaxColumnWidth(TColumnIndex column) const {
  int widest = 0;
  for (TTreeNode* node = FTree.GetFirstVisible(); node != nullptr; node = FTree.GetNextVisible(node)) {
    widest = std::max(widest, GetTextOffset(node, column) + FPaintHooks.DoGetNodeWidth(node, column));
  }
  return FTree.HasOption(toShowVertGridLines) ? widest + 1 : widest;
}

void TCellMetrics::ForgetHeights(TBaseTree& tree) {
  if (!tree.MayHaveMultilineNodes()) {
    return;
  }
  for (TTreeNode* node = tree.GetFirstNoInit(); node != nullptr; node = tree.GetNextNoInit(node)) {
    ForgetHeight(*node);
  }
}

void TCellMetrics::ForgetHeightsInView(TBaseTree& tree) {
  const int bottom = tree.GetClientHeight();
  int top = 0;
  for (TTreeNode* node = tree.GetNodeAt(0, 0, true, top); node != nullptr && top < bottom;
       node = tree.GetNextVisibleNoInit(node)) {
    ForgetHeight(*node);
    top += node->NodeHeight;
  }
}

}  // namespace tamsenvue
