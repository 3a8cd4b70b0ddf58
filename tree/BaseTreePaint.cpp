// The tree's face for painting: its settings, its hooks, and the way to the parts that do the work.
#include "framework/core/Numbers.h"
#include "framework/graphics/Guards.h"
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
#include "tree/columns/Header.h"
#include "tree/paint/Images.h"
#include "tree/paint/NodeGeometry.h"
#include "tree/paint/NodeInvalidator.h"
#include "tree/paint/NonClientArea.h"
#include "tree/paint/Painter.h"
#include "tree/paint/Scroller.h"

namespace tamsenvue {
namespace {

constexpr std::uint8_t kFullAlign = 100;

}  // namespace

// --- The look --------------------------------------------------------------------------------------------------------

template <class T>
bool TBaseTree::ChangeLook(T& setting, T value) {
  const bool changed = Store(setting, value);
  if (changed && IsLive()) {
    Invalidate();
  }
  return changed;
}

void TBaseTree::SetBackgroundOffsetX(int value) {
  ChangeLook(FLook.BackgroundOffsetX, value);
}

void TBaseTree::SetBackgroundOffsetY(int value) {
  ChangeLook(FLook.BackgroundOffsetY, value);
}

void TBaseTree::SetButtonFillMode(TTreeButtonFillMode value) {
  PrepareBitmaps(ChangeLook(FLook.ButtonFillMode, value), false);
}

void TBaseTree::SetButtonStyle(TTreeButtonStyle value) {
  PrepareBitmaps(ChangeLook(FLook.ButtonStyle, value), false);
}

void TBaseTree::SetIndent(int value) {
  if (value < 0) {
    RaiseRangeError();
  }
  if (ChangeLook(FLook.Indent, value) && IsLive() && !IsUpdating()) {
    UpdateScrollBars(true);
  }
}

void TBaseTree::SetLineMode(TTreeLineMode value) {
  ChangeLook(FLook.LineMode, value);
}

void TBaseTree::SetLineStyle(TTreeLineStyle value) {
  PrepareBitmaps(false, ChangeLook(FLook.LineStyle, value));
}

void TBaseTree::SetMargin(int value) {
  ChangeLook(FLook.Margin, value);
}

void TBaseTree::SetTextMargin(int value) {
  ChangeLook(FLook.TextMargin, value);
}

void TBaseTree::SetNodeAlignment(TTreeNodeAlignment value) {
  ChangeLook(FLook.NodeAlignment, value);
}

void TBaseTree::SetSelectionCurveRadius(std::uint32_t value) {
  ChangeLook(FLook.SelectionCurveRadius, value);
}

void TBaseTree::SetVerticalAlignment(TTreeNode* node, std::uint8_t value) {
  if (Store(node->Align, std::min(value, kFullAlign)) && GetFullyVisible(node) && !IsUpdating()) {
    InvalidateNode(node);
  }
}

void TBaseTree::CalculateVerticalAlignments(bool showImages, bool showStateImages, const TTreeNode* node, int& vAlign,
                                            int& vButtonAlign) const {
  if (GetNodeAlignment() == naFromBottom) {
    vAlign = std::max(node->NodeHeight - node->Align, 0);
  } else if (GetNodeAlignment() == naFromTop) {
    vAlign = node->Align;
  } else {
    // The share is of the room that the tallest fixture leaves, so that it stays inside the row.
    int height = HasOption(toShowButtons) ? kExpandButtonSize : 0;
    if (showImages || showStateImages) {
      height = (showImages ? GetImages() : GetStateImages())->GetHeight();
    }
    vAlign = ::MulDiv(node->NodeHeight - height, node->Align, kFullAlign) + height / 2;
  }
  vButtonAlign = vAlign - kExpandButtonSize / 2;
}

// --- Painting --------------------------------------------------------------------------------------------------------

void TBaseTree::Paint() {
  FParts->Painter.Paint();
}

void TBaseTree::PaintTree(TCanvas& targetCanvas, const TRect& window, TPoint target,
                          TTreeInternalPaintOptions paintOptions, TPixelFormat pixelFormat) {
  FParts->Painter.PaintTree(targetCanvas, {window, target, paintOptions, pixelFormat});
}

void TBaseTree::LimitPaintingToArea(TCanvas& canvas, TRect clipRect, HRGN visibleRegion) {
  const HDC dc = canvas.GetHandle();
  POINT corners[] = {clipRect.TopLeft(), clipRect.BottomRight()};
  ::LPtoDP(dc, corners, CountOf(corners));
  const TRegionHandle region(GdiCheck(::CreateRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y)));
  if (visibleRegion != nullptr) {
    ::CombineRgn(region.get(), region.get(), visibleRegion, RGN_AND);
  }
  ::SelectClipRgn(dc, region.get());
}

void TBaseTree::DoBeforePaint(TCanvas& canvas) {
  OnBeforePaint(this, canvas);
}

bool TBaseTree::DoBeforeItemPaint(TCanvas& canvas, TTreeNode* node, const TRect& itemRect) {
  bool customDraw = false;
  OnBeforeItemPaint(this, canvas, node, itemRect, customDraw);
  return customDraw;
}

void TBaseTree::DoBeforeItemErase(TCanvas& canvas, TTreeNode* node, const TRect& itemRect, TColor& color,
                                  TItemEraseAction& eraseAction) {
  OnBeforeItemErase(this, canvas, node, itemRect, color, eraseAction);
}

void TBaseTree::DoAfterItemErase(TCanvas& canvas, TTreeNode* node, const TRect& itemRect) {
  OnAfterItemErase(this, canvas, node, itemRect);
}

void TBaseTree::AdjustPaintCellRect(TTreePaintInfo& paintInfo, TColumnIndex& nextNonEmpty) {
  nextNonEmpty = GetHeader().GetColumns().GetNextVisibleColumn(paintInfo.Column);
}

void TBaseTree::DoBeforeCellPaint(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const TRect& cellRect) {
  OnBeforeCellPaint(this, canvas, node, column, cellRect);
}

void TBaseTree::DoAfterCellPaint(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const TRect& cellRect) {
  OnAfterCellPaint(this, canvas, node, column, cellRect);
}

void TBaseTree::DoAfterItemPaint(TCanvas& canvas, TTreeNode* node, const TRect& itemRect) {
  OnAfterItemPaint(this, canvas, node, itemRect);
}

bool TBaseTree::DoPaintBackground(TCanvas& canvas, const TRect& area) {
  bool handled = false;
  OnPaintBackground(this, canvas, area, handled);
  return handled;
}

void TBaseTree::DoAfterPaint(TCanvas& canvas) {
  OnAfterPaint(this, canvas);
}

void TBaseTree::OriginalWMNCPaint(HDC dc) {
  const TSize border = GetBorderDimensions();
  PaintBevelAndBorder(dc, TRect(0, 0, GetWidth(), GetHeight()).Inflated(border.cx, border.cy), *this);
}

// --- Lines -----------------------------------------------------------------------------------------------------------

void TBaseTree::PrepareBitmaps(bool needButtons, bool needLines) {
  FParts->Lines.PrepareBitmaps(needButtons, needLines);
}

void TBaseTree::DoGetLineStyle(const void*& bits) {
  OnGetLineStyle(this, bits);
}

void TBaseTree::DrawDottedHLine(const TTreePaintInfo& paintInfo, int left, int right, int top) {
  FParts->Lines.FillWithPattern(*paintInfo.Canvas, {std::min(left, right), top, std::max(left, right) + 1, top + 1});
}

void TBaseTree::DrawDottedVLine(const TTreePaintInfo& paintInfo, int top, int bottom, int left) {
  FParts->Lines.FillWithPattern(*paintInfo.Canvas, {left, std::min(top, bottom), left + 1, std::max(top, bottom) + 1});
}

void TBaseTree::PaintNodeButton(TCanvas& canvas, TTreeNode* node, const TRect& cellRect, int buttonX, int buttonY,
                                TBiDiMode bidiMode) {
  const TBitmap& button = FParts->Lines.GetButton(node->Has(vsExpanded));
  const int x = bidiMode == bdLeftToRight ? cellRect.left + buttonX : cellRect.right - buttonX - button.GetWidth();
  canvas.Draw(x, cellRect.top + buttonY, button);
}

// --- Images ----------------------------------------------------------------------------------------------------------

TCustomImageList* TBaseTree::GetImages() const {
  return FParts->Images.GetList(iiNormal);
}

void TBaseTree::SetImages(TCustomImageList* value) {
  FParts->Images.SetList(iiNormal, value);
}

TCustomImageList* TBaseTree::GetStateImages() const {
  return FParts->Images.GetList(iiState);
}

void TBaseTree::SetStateImages(TCustomImageList* value) {
  FParts->Images.SetList(iiState, value);
}

TCustomImageList* TBaseTree::GetCustomCheckImages() const {
  return FParts->Images.GetList(iiCheck);
}

void TBaseTree::SetCustomCheckImages(TCustomImageList* value) {
  FParts->Images.SetList(iiCheck, value);
}

TCheckImageKind TBaseTree::GetCheckImageKind() const {
  return FParts->Images.GetCheckImageKind();
}

void TBaseTree::SetCheckImageKind(TCheckImageKind value) {
  FParts->Images.SetCheckImageKind(value);
}

TCustomImageList* TBaseTree::GetCheckImages() const {
  TCustomImageList* shared = GetCheckImageListFor(GetCheckImageKind());
  return shared != nullptr ? shared : GetCustomCheckImages();
}

TCustomImageList* TBaseTree::GetCheckImageListFor(TCheckImageKind kind) const {
  return SharedImages().GetCheckImages(kind);
}

TCustomImageList* TBaseTree::DoGetImageIndex(TTreeNode* node, TTreeImageKind kind, TColumnIndex column, bool& ghosted,
                                             int& index) {
  TCustomImageList* list = nullptr;
  if (OnGetImageIndexEx) {
    OnGetImageIndexEx(this, node, kind, column, ghosted, index, list);
  } else {
    OnGetImageIndex(this, node, kind, column, ghosted, index);
  }
  return list;
}

void TBaseTree::GetImageIndex(TTreePaintInfo& paintInfo, TTreeImageKind kind, TTreeImageInfoIndex infoIndex,
                              TCustomImageList* defaultImages) {
  TTreeImageInfo& image = paintInfo.Image(infoIndex);
  image.Index = kNoImage;
  image.Ghosted = false;
  TCustomImageList* list = DoGetImageIndex(paintInfo.Node, kind, paintInfo.Column, image.Ghosted, image.Index);
  image.Images = list != nullptr ? list : defaultImages;
}

bool TBaseTree::HasImage(TTreeNode* node, TTreeImageKind kind, TColumnIndex column) {
  bool ghosted = false;
  int index = kNoImage;
  DoGetImageIndex(node, kind, column, ghosted, index);
  return index > kNoImage;
}

int TBaseTree::GetCheckImage(TTreeNode* node) {
  return FParts->Images.GetCheckImage(node);
}

void TBaseTree::PaintCheckImage(const TTreePaintInfo& paintInfo) {
  FParts->Images.PaintCheckImage(paintInfo);
}

void TBaseTree::PaintImage(TTreePaintInfo& paintInfo, TTreeImageInfoIndex imageInfoIndex, bool doOverlay) {
  FParts->Images.PaintImage(paintInfo, imageInfoIndex, doOverlay);
}

// --- Rectangles ------------------------------------------------------------------------------------------------------

TRect TBaseTree::GetDisplayRect(TTreeNode* node, TColumnIndex column, bool textOnly, bool unclipped) {
  return TNodeGeometry(*this, FParts->Hooks.Paint).GetDisplayRect(node, column, textOnly, unclipped);
}

void TBaseTree::GetTextInfo(TTreeNode* /*node*/, TColumnIndex /*column*/, TFont& font, TRect& bounds,
                            WideString& text) {
  font.Assign(&GetFont());
  bounds = {};
  text.clear();
}

TRect TBaseTree::InvalidateNode(TTreeNode* node) {
  return FParts->Invalidator.InvalidateNode(node);
}

void TBaseTree::InvalidateChildren(TTreeNode* node, bool recursive) {
  FParts->Invalidator.InvalidateChildren(node, recursive);
}

void TBaseTree::InvalidateColumn(TColumnIndex column) {
  FParts->Invalidator.InvalidateColumn(column);
}

void TBaseTree::InvalidateToBottom(TTreeNode* node) {
  FParts->Invalidator.InvalidateToBottom(node);
}

void TBaseTree::RepaintNode(TTreeNode* node) {
  FParts->Invalidator.RepaintNode(node);
}

TSize TBaseTree::GetBorderDimensions() const {
  return GetWindowBorderDimensions(GetWindowHandle());
}

int TBaseTree::ComputeRTLOffset(bool excludeScrollBar) {
  return TNodeGeometry(*this, FParts->Hooks.Paint).ComputeRTLOffset(excludeScrollBar);
}

int TBaseTree::GetMaxRightExtend() {
  return TNodeGeometry(*this, FParts->Hooks.Paint).GetMaxRightExtend();
}

}  // namespace tamsenvue
