// The tree's face for scrolling.
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
#include "tree/paint/Scroller.h"

namespace tamsenvue {

int TBaseTree::GetBottomSpace() const {
  return FParts->Scroller.GetBottomSpace();
}

void TBaseTree::SetBottomSpace(int value) {
  FParts->Scroller.SetBottomSpace(value);
}

TPoint TBaseTree::GetOffsetXY() const {
  return FParts->Scroller.GetOffset();
}

bool TBaseTree::DoSetOffsetXY(TPoint value, TScrollUpdateOptions options, const TRect* clipRect) {
  return FParts->Scroller.SetOffset(value, options, clipRect);
}

void TBaseTree::ResetOffsets() {
  FParts->Scroller.ResetOffset();
}

int TBaseTree::GetEffectiveOffsetX() const {
  return FParts->Scroller.GetEffectiveOffsetX();
}

int TBaseTree::GetRangeX() const {
  return FParts->Scroller.GetRangeX();
}

int TBaseTree::GetRangeY() const {
  return FParts->Scroller.GetRangeY();
}

TRect TBaseTree::GetTreeRect() const {
  const TRect client = GetClientRect();
  return {0, 0, std::max(GetRangeX(), client.Width()), std::max(GetRangeY(), client.Height())};
}

bool TBaseTree::ScrollIntoView(TTreeNode* node, bool center, bool horizontally) {
  return FParts->Scroller.ScrollIntoView(node, center, horizontally);
}

TTreeNode* TBaseTree::GetTopNode() {
  return GetNodeAt(0, 0);
}

void TBaseTree::SetTopNode(TTreeNode* node) {
  FParts->Scroller.SetTopNode(node);
}

void TBaseTree::UpdateScrollBars(bool doRepaint) {
  FParts->Scroller.UpdateScrollBars(doRepaint);
}

void TBaseTree::UpdateHorizontalScrollBar(bool doRepaint) {
  FParts->Scroller.UpdateHorizontalScrollBar(doRepaint);
}

void TBaseTree::UpdateVerticalScrollBar(bool doRepaint) {
  FParts->Scroller.UpdateVerticalScrollBar(doRepaint);
}

void TBaseTree::DoScroll(int deltaX, int deltaY) {
  OnScroll(this, deltaX, deltaY);
}

void TBaseTree::DoShowScrollbar(int bar, bool show) {
  ::ShowScrollBar(GetWindowHandle(), bar, show);
  OnShowScrollbar(this, bar, show);
}

}  // namespace tamsenvue
