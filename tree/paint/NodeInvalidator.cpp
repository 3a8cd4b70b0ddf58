#include "tree/paint/NodeInvalidator.h"

#include "framework/forms/Application.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/paint/Animation.h"

namespace tamsenvue {
namespace {

// The node after this one among the descendants of `top`, in tree order.
TTreeNode* NextBelow(const TTreeNode* top, TTreeNode* node, bool descend) {
  if (descend && node->FirstChild != nullptr) {
    return node->FirstChild;
  }
  while (node->NextSibling == nullptr && node->Parent != top) {
    node = node->Parent;
  }
  return node->NextSibling;
}

}  // namespace

void TNodeInvalidator::ShowNode(TTreeNode* node) {
  FTree.InvalidateNode(node);
}

void TNodeInvalidator::ShowInitializedRowsFrom(TTreeNode* node) {
  InvalidateToBottom(node != nullptr && node->Has(vsInitialized) ? node : nullptr);
}

void TNodeInvalidator::ShowRow(const TRect& row) {
  ::InvalidateRect(FTree.GetWindowHandle(), &row, FALSE);
}

void TNodeInvalidator::ShowAll() {
  FTree.Invalidate();
}

void TNodeInvalidator::ShowFrame() {
  FTree.InvalidateFrame();
}

void TNodeInvalidator::UpdateScrollBars(bool repaint) {
  FTree.UpdateScrollBars(repaint);
}

void TNodeInvalidator::SlideRows(const TRect& area, bool expand, std::uint32_t distance, std::uint32_t duration) {
  // A hint over the rows would slide with them.
  Application().CancelHint();
  FTree.Update();
  TToggleAnimation animation(FTree, area, expand);
  FTree.Animate(distance, duration, [&](int step, int stepSize) { return animation.ToggleCallback(step, stepSize); });
}

bool TNodeInvalidator::CanInvalidate() const {
  return FTree.HandleAllocated() && !FTree.IsUpdating();
}

void TNodeInvalidator::Invalidate(const TRect& area) {
  if (CanInvalidate() && !area.IsEmpty()) {
    ::InvalidateRect(FTree.GetWindowHandle(), &area, FALSE);
  }
}

TRect TNodeInvalidator::InvalidateNode(TTreeNode* node) {
  if (!CanInvalidate() || FInsideSubtree) {
    return {};
  }
  const TRect row = FTree.GetDisplayRect(node, NoColumn, false);
  Invalidate(row);
  return row;
}

void TNodeInvalidator::InvalidateChildren(TTreeNode* node, bool recursive) {
  // Each node still goes through the tree's InvalidateNode, in which a descendant drops what it remembers of it.
  const auto refresh = [this](TTreeNode* target, bool withChildren) {
    if (withChildren) {
      FTree.EnsureInitialized(target);
      FTree.EnsureChildren(target);
    }
    const TScopedValue inside(FInsideSubtree, true);
    FTree.InvalidateNode(target);
  };

  TTreeNode* const top = node != nullptr ? node : FTree.GetRootNode();
  if (!top->IsRoot()) {
    refresh(top, true);
  }
  for (TTreeNode* child = top->FirstChild; child != nullptr; child = NextBelow(top, child, recursive)) {
    refresh(child, recursive);
  }
  InvalidateSubtree(top);
}

void TNodeInvalidator::InvalidateSubtree(TTreeNode* node) {
  if (!CanInvalidate()) {
    return;
  }
  TRect area = FTree.GetClientRect();
  if (!node->IsRoot()) {
    area = FTree.GetDisplayRect(node, NoColumn, false);
    area.bottom = area.top + static_cast<int>(node->TotalHeight);
  }
  Invalidate(area);
}

void TNodeInvalidator::InvalidateColumn(TColumnIndex column) {
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  if (CanInvalidate() && columns.IsValidColumn(column)) {
    int left = 0;
    int right = 0;
    columns.GetColumnBounds(column, left, right);
    Invalidate({left, 0, right, FTree.GetClientHeight()});
  }
}

void TNodeInvalidator::InvalidateToBottom(TTreeNode* node) {
  if (!CanInvalidate()) {
    return;
  }
  // A node that is not initialised has never been painted, but it may have pushed others down.
  if (node == nullptr || node->IsRoot() || (!node->Has(vsInitialized) && FTree.GetFullyVisible(node))) {
    FTree.Invalidate();
  } else if (node->States.HasAll({vsVisible, vsInitialized})) {
    TRect area = FTree.GetDisplayRect(node, NoColumn, false);
    area.bottom = FTree.GetClientHeight();
    Invalidate(area);
  }
}

void TNodeInvalidator::RepaintNode(TTreeNode* node) {
  if (node != nullptr && !node->IsRoot() && FTree.HandleAllocated()) {
    const TRect row = FTree.GetDisplayRect(node, NoColumn, false);
    ::RedrawWindow(FTree.GetWindowHandle(), &row, nullptr,
                   RDW_INVALIDATE | RDW_VALIDATE | RDW_NOERASE | RDW_NOCHILDREN | RDW_UPDATENOW);
  }
}

}  // namespace tamsenvue
