#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// The hooks and helpers of the clipboard, dragging and dropping that the tree's parts call, besides its public face.
// Each one stands for the tree itself, and a descendant's overrides take part. Only the tree makes one, for the parts
// that it wires.
class TBaseTree::TExchangeHooks {
 public:
  void MarkCutCopyNodes() const { FTree.MarkCutCopyNodes(); }
  bool DoBeforeDrag(TTreeNode* node, TColumnIndex column) const { return FTree.DoBeforeDrag(node, column); }
  void DoDragging(TPoint point) const { FTree.DoDragging(point); }
  bool CanShowDragImage() const { return FTree.CanShowDragImage(); }
  void PrepareDragImage(TPoint hotSpot, IDataObject* dataObject) const { FTree.PrepareDragImage(hotSpot, dataObject); }
  void DragAndDrop(DWORD allowedEffects, IDataObject* dataObject, DWORD& dragEffect) const {
    FTree.DragAndDrop(allowedEffects, dataObject, dragEffect);
  }
  void DoStartDrag(TDragObject*& dragObject) const { FTree.DoStartDrag(dragObject); }
  void DoEndDrag(TObject* target, int x, int y) const { FTree.DoEndDrag(target, x, y); }
  TComPtr<ITreeDragManager> DoCreateDragManager() const { return FTree.DoCreateDragManager(); }
  DWORD SuggestDropEffect(TObject* source, TShiftState shift, TPoint point, DWORD allowedEffects) const {
    return FTree.SuggestDropEffect(source, shift, point, allowedEffects);
  }
  bool DoDragOver(TObject* source, TShiftState shift, TDragState state, TPoint point, TDropMode mode,
                  DWORD& effect) const {
    return FTree.DoDragOver(source, shift, state, point, mode, effect);
  }
  void DoDragDrop(TObject* source, IDataObject* dataObject, const TFormatArray& formats, TShiftState shift,
                  TPoint point, DWORD& effect, TDropMode mode) const {
    FTree.DoDragDrop(source, dataObject, formats, shift, point, effect, mode);
  }
  void DoDragExpand() const { FTree.DoDragExpand(); }
  void UpdateWindowAndDragImage(TBaseTree& tree, const TRect& treeRect, bool updateNCArea, bool reshowDragImage) const {
    FTree.UpdateWindowAndDragImage(tree, treeRect, updateNCArea, reshowDragImage);
  }

 private:
  friend class TBaseTree;

  explicit TExchangeHooks(TBaseTree& tree) : FTree(tree) {}

  TBaseTree& FTree;
};

}  // namespace tamsenvue
