#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// The hooks and helpers of the clipboard, dragging and dropping that the tree's parts call, besides its public face.
// Each one stands for the tree itself, and a descendant's overrides take part. Only the tree makes one, for the parts
// that it wires.
class TBaseTree::TExchangeHooks {
 public:
  void GetNativeClipboardFormats(TFormatEtcArray& formats) const { FTree.GetNativeClipboardFormats(formats); }
  TComPtr<IDataObject> DoCreateDataObject() const { return FTree.DoCreateDataObject(); }
  HRESULT RenderOLEData(const FORMATETC& format, STGMEDIUM& medium, bool forClipboard) const {
    return FTree.RenderOLEData(format, medium, forClipboard);
  }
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
  HRESULT DragEnter(DWORD keyState, TPoint point, DWORD& effect) const {
    return FTree.DragEnter(keyState, point, effect);
  }
  HRESULT DragOver(TObject* source, DWORD keyState, TDragState dragState, TPoint point, DWORD& effect) const {
    return FTree.DragOver(source, keyState, dragState, point, effect);
  }
  void DragLeave() const { FTree.DragLeave(); }
  HRESULT DragDrop(IDataObject* dataObject, DWORD keyState, TPoint point, DWORD& effect) const {
    return FTree.DragDrop(dataObject, keyState, point, effect);
  }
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
  void DoPaintDropMark(TCanvas& canvas, TTreeNode* node, const TRect& bounds) const {
    FTree.DoPaintDropMark(canvas, node, bounds);
  }
  void UpdateWindowAndDragImage(TBaseTree& tree, const TRect& treeRect, bool updateNCArea, bool reshowDragImage) const {
    FTree.UpdateWindowAndDragImage(tree, treeRect, updateNCArea, reshowDragImage);
  }
  void UpdateDropTarget() const { FTree.UpdateDropTarget(); }

 private:
  friend class TBaseTree;

  explicit TExchangeHooks(TBaseTree& tree) : FTree(tree) {}

  TBaseTree& FTree;
};

}  // namespace tamsenvue
