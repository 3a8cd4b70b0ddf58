// The tree's face for scrolling.
#include "tree/BaseTree.h"
#include "tree/paint/Scroller.h"

namespace tamsenvue {

int TBaseTree::GetBottomSpace() const {
  return FScroller->GetBottomSpace();
}

void TBaseTree::SetBottomSpace(int value) {
  FScroller->SetBottomSpace(value);
}

TPoint TBaseTree::GetOffsetXY() const {
  return FScroller->GetOffset();
}

bool TBaseTree::DoSetOffsetXY(TPoint value, TScrollUpdateOptions options, const TRect* clipRect) {
  return FScroller->SetOffset(value, options, clipRect);
}

void TBaseTree::ResetOffsets() {
  FScroller->ResetOffset();
}

int TBaseTree::GetEffectiveOffsetX() const {
  return FScroller->GetEffectiveOffsetX();
}

int TBaseTree::GetRangeX() const {
  return FScroller->GetRangeX();
}

int TBaseTree::GetRangeY() const {
  return FScroller->GetRangeY();
}

TRect TBaseTree::GetTreeRect() const {
  const TRect client = GetClientRect();
  return {0, 0, std::max(GetRangeX(), client.Width()), std::max(GetRangeY(), client.Height())};
}

bool TBaseTree::ScrollIntoView(TTreeNode* node, bool center, bool horizontally) {
  return FScroller->ScrollIntoView(node, center, horizontally);
}

TTreeNode* TBaseTree::GetTopNode() {
  return GetNodeAt(0, 0);
}

void TBaseTree::SetTopNode(TTreeNode* node) {
  FScroller->SetTopNode(node);
}

void TBaseTree::UpdateScrollBars(bool doRepaint) {
  FScroller->UpdateScrollBars(doRepaint);
}

void TBaseTree::UpdateHorizontalScrollBar(bool doRepaint) {
  FScroller->UpdateHorizontalScrollBar(doRepaint);
}

void TBaseTree::UpdateVerticalScrollBar(bool doRepaint) {
  FScroller->UpdateVerticalScrollBar(doRepaint);
}

void TBaseTree::DoScroll(int deltaX, int deltaY) {
  OnScroll(this, deltaX, deltaY);
}

void TBaseTree::DoShowScrollbar(int bar, bool show) {
  ::ShowScrollBar(GetWindowHandle(), bar, show);
  OnShowScrollbar(this, bar, show);
}

}  // namespace tamsenvue
