#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// The hooks and helpers of input that the tree's parts call, besides its public face. Each one stands
// for the tree itself, and a descendant's overrides take part. Only the tree makes one, for the parts that it wires.
class TBaseTree::TInputHooks {
 public:
  void DoColumnClick(TColumnIndex column, TShiftState shift) const { FTree.DoColumnClick(column, shift); }
  void DoColumnDblClick(TColumnIndex column, TShiftState shift) const { FTree.DoColumnDblClick(column, shift); }
  void DoHeaderDraw(TCanvas& canvas, TTreeColumn* column, const TRect& bounds, bool hover, bool pressed,
                    TTreeDropMarkMode dropMark) const {
    FTree.DoHeaderDraw(canvas, column, bounds, hover, pressed, dropMark);
  }
  void DetermineHitPositionLTR(THitInfo& hitInfo, int offset, int right, TAlignment alignment) const {
    FTree.DetermineHitPositionLTR(hitInfo, offset, right, alignment);
  }
  void DetermineHitPositionRTL(THitInfo& hitInfo, int offset, int right, TAlignment alignment) const {
    FTree.DetermineHitPositionRTL(hitInfo, offset, right, alignment);
  }
  void HandleMouseDown(TMessage& message, const THitInfo& hitInfo) const { FTree.HandleMouseDown(message, hitInfo); }
  void HandleMouseUp(TMessage& message, const THitInfo& hitInfo) const { FTree.HandleMouseUp(message, hitInfo); }
  void HandleMouseDblClick(TMessage& message, const THitInfo& hitInfo) const {
    FTree.HandleMouseDblClick(message, hitInfo);
  }
  void HandleHotTrack(int x, int y) const { FTree.HandleHotTrack(x, y); }
  void DoHotChange(TTreeNode* oldNode, TTreeNode* newNode) const { FTree.DoHotChange(oldNode, newNode); }
  void DoGetCursor(TCursor& cursor) const { FTree.DoGetCursor(cursor); }
  TPopupMenu* DoGetPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) const {
    return FTree.DoGetPopupMenu(node, column, position);
  }
  void DoPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) const {
    FTree.DoPopupMenu(node, column, position);
  }
  bool HasPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) const {
    return FTree.HasPopupMenu(node, column, position);
  }
  bool CalculateSelectionRect(int x, int y) const { return FTree.CalculateSelectionRect(x, y); }
  bool CanAutoScroll() const { return FTree.CanAutoScroll(); }
  TScrollDirections DetermineScrollDirections(int x, int y) const { return FTree.DetermineScrollDirections(x, y); }
  void DoAutoScroll(int x, int y) const { FTree.DoAutoScroll(x, y); }
  void DoTimerScroll() const { FTree.DoTimerScroll(); }
  void StartWheelPanning(TPoint position) const { FTree.StartWheelPanning(position); }
  void StopWheelPanning() const { FTree.StopWheelPanning(); }
  void AdjustPanningCursor(int x, int y) const { FTree.AdjustPanningCursor(x, y); }
  bool DoKeyAction(WORD& charCode, TShiftState& shift) const { return FTree.DoKeyAction(charCode, shift); }
  int DoIncrementalSearch(TTreeNode* node, const WideString& text) const {
    return FTree.DoIncrementalSearch(node, text);
  }
  void DoSearchFailed() const { FTree.DoSearchFailed(); }
  TComPtr<ITreeEditLink> DoCreateEditor(TTreeNode* node, TColumnIndex column) const {
    return FTree.DoCreateEditor(node, column);
  }
  void DoEdit() const { FTree.DoEdit(); }
  bool DoEndEdit() const { return FTree.DoEndEdit(); }
  bool DoCancelEdit() const { return FTree.DoCancelEdit(); }
  void UpdateEditBounds() const { FTree.UpdateEditBounds(); }
  // Sends the panning window's messages to PanningWindowProc.
  TWndMethod PanningWindowMethod() const { return TWndMethod(&FTree, &TBaseTree::PanningWindowProc); }

 private:
  friend class TBaseTree;

  explicit TInputHooks(TBaseTree& tree) : FTree(tree) {}

  TBaseTree& FTree;
};

}  // namespace tamsenvue
