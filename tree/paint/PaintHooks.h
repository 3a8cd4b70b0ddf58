#pragma once

#include "tree/BaseTree.h"

namespace tamsenvue {

// The hooks and helpers of painting and scrolling that the tree's parts call, besides its public face. Each one stands
// for the tree itself, and a descendant's overrides take part. Only the tree makes one, for the parts that it wires.
class TBaseTree::TPaintHooks {
 public:
  // What a cell shows, which the input and the header measure too.
  bool ColumnIsEmpty(TTreeNode* node, TColumnIndex column) const { return FTree.ColumnIsEmpty(node, column); }
  int DoGetNodeWidth(TTreeNode* node, TColumnIndex column, TCanvas* canvas = nullptr) const {
    return FTree.DoGetNodeWidth(node, column, canvas);
  }
  void DoPaintDropMark(TCanvas& canvas, TTreeNode* node, const TRect& bounds) const {
    FTree.DoPaintDropMark(canvas, node, bounds);
  }
  void DoBeforePaint(TCanvas& canvas) const { FTree.DoBeforePaint(canvas); }
  // Tells every part of an event of the view, in their order.
  template <class... Params, class... Args>
  void Tell(void (TTreePart::*event)(Params...), const Args&... args) const {
    FTree.TellParts(event, args...);
  }
  bool DoBeforeItemPaint(TCanvas& canvas, TTreeNode* node, const TRect& itemRect) const {
    return FTree.DoBeforeItemPaint(canvas, node, itemRect);
  }
  void DoBeforeItemErase(TCanvas& canvas, TTreeNode* node, const TRect& itemRect, TColor& color,
                         TItemEraseAction& eraseAction) const {
    FTree.DoBeforeItemErase(canvas, node, itemRect, color, eraseAction);
  }
  void DoAfterItemErase(TCanvas& canvas, TTreeNode* node, const TRect& itemRect) const {
    FTree.DoAfterItemErase(canvas, node, itemRect);
  }
  void AdjustPaintCellRect(TTreePaintInfo& paintInfo, TColumnIndex& nextNonEmpty) const {
    FTree.AdjustPaintCellRect(paintInfo, nextNonEmpty);
  }
  void DoBeforeCellPaint(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const TRect& cellRect) const {
    FTree.DoBeforeCellPaint(canvas, node, column, cellRect);
  }
  void PaintNodeButton(TCanvas& canvas, TTreeNode* node, const TRect& cellRect, int buttonX, int buttonY,
                       TBiDiMode bidiMode) const {
    FTree.PaintNodeButton(canvas, node, cellRect, buttonX, buttonY, bidiMode);
  }
  void PaintCheckImage(const TTreePaintInfo& paintInfo) const { FTree.PaintCheckImage(paintInfo); }
  void PaintImage(TTreePaintInfo& paintInfo, TTreeImageInfoIndex imageInfoIndex, bool doOverlay) const {
    FTree.PaintImage(paintInfo, imageInfoIndex, doOverlay);
  }
  void DoPaintNode(TTreePaintInfo& paintInfo) const { FTree.DoPaintNode(paintInfo); }
  void DoAfterCellPaint(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const TRect& cellRect) const {
    FTree.DoAfterCellPaint(canvas, node, column, cellRect);
  }
  void DoAfterItemPaint(TCanvas& canvas, TTreeNode* node, const TRect& itemRect) const {
    FTree.DoAfterItemPaint(canvas, node, itemRect);
  }
  bool DoPaintBackground(TCanvas& canvas, const TRect& area) const { return FTree.DoPaintBackground(canvas, area); }
  void DoAfterPaint(TCanvas& canvas) const { FTree.DoAfterPaint(canvas); }
  void OriginalWMNCPaint(HDC dc) const { FTree.OriginalWMNCPaint(dc); }
  void CalculateVerticalAlignments(bool showImages, bool showStateImages, const TTreeNode* node, int& vAlign,
                                   int& vButtonAlign) const {
    FTree.CalculateVerticalAlignments(showImages, showStateImages, node, vAlign, vButtonAlign);
  }
  void PrepareBitmaps(bool needButtons, bool needLines) const { FTree.PrepareBitmaps(needButtons, needLines); }
  void DoGetLineStyle(const void*& bits) const { FTree.DoGetLineStyle(bits); }
  void DrawDottedHLine(const TTreePaintInfo& paintInfo, int left, int right, int top) const {
    FTree.DrawDottedHLine(paintInfo, left, right, top);
  }
  void DrawDottedVLine(const TTreePaintInfo& paintInfo, int top, int bottom, int left) const {
    FTree.DrawDottedVLine(paintInfo, top, bottom, left);
  }
  TCustomImageList* DoGetImageIndex(TTreeNode* node, TTreeImageKind kind, TColumnIndex column, bool& ghosted,
                                    int& index) const {
    return FTree.DoGetImageIndex(node, kind, column, ghosted, index);
  }
  void GetImageIndex(TTreePaintInfo& paintInfo, TTreeImageKind kind, TTreeImageInfoIndex infoIndex,
                     TCustomImageList* defaultImages) const {
    FTree.GetImageIndex(paintInfo, kind, infoIndex, defaultImages);
  }
  bool HasImage(TTreeNode* node, TTreeImageKind kind, TColumnIndex column) const {
    return FTree.HasImage(node, kind, column);
  }
  int GetCheckImage(TTreeNode* node) const { return FTree.GetCheckImage(node); }
  bool DoSetOffsetXY(TPoint value, TScrollUpdateOptions options, const TRect* clipRect = nullptr) const {
    return FTree.DoSetOffsetXY(value, options, clipRect);
  }
  void DoScroll(int deltaX, int deltaY) const { FTree.DoScroll(deltaX, deltaY); }
  void DoShowScrollbar(int bar, bool show) const { FTree.DoShowScrollbar(bar, show); }
  void ResetOffsets() const { FTree.ResetOffsets(); }
  int GetMaxRightExtend() const { return FTree.GetMaxRightExtend(); }

 private:
  friend class TBaseTree;

  explicit TPaintHooks(TBaseTree& tree) : FTree(tree) {}

  TBaseTree& FTree;
};

}  // namespace tamsenvue
