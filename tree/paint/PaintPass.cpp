#include "tree/paint/PaintPass.h"

#include "framework/core/Numbers.h"
#include "framework/graphics/Guards.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/paint/Images.h"
#include "tree/paint/NodeGeometry.h"

namespace tamsenvue {
namespace {

TTreeInternalPaintOptions WithoutHiddenMarks(TTreeInternalPaintOptions options, const TBaseTree& tree) {
  if (tree.HasOption(toAlwaysHideSelection) || (tree.HasOption(toHideSelection) && !tree.Focused())) {
    options.Exclude(poDrawSelection);
  }
  if (tree.HasOption(toHideFocusRect)) {
    options.Exclude(poDrawFocusRect);
  }
  return options;
}

// With fixed columns a paint has two passes, each with its own window origin.
constexpr std::uint64_t kCellClipPasses = 2;

}  // namespace

void TPaintKeep::Clear() {
  Background.Forget();
  Strip.reset();
  StripFill.reset();
  StripMapMode.reset();
  StripOriginX.reset();
  StripBrushOrigin.reset();
  CellClips.clear();
}

TPaintPass::TPaintPass(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks, TTreeLines& lines,
                       TTreeImages& images, TPaintKeep& keep, TCanvas& targetCanvas, const TPaintRequest& request)
    : FTree(tree),
      FPaintHooks(paintHooks),
      FLines(lines),
      FImages(images),
      FTargetCanvas(targetCanvas),
      FWindow(request.Window),
      FTarget(request.Target),
      FOptions(WithoutHiddenMarks(request.Options, tree)),
      FKeep(keep),
      FBackground(keep.Background),
      FUseBackground(FOptions.Has(poBackground) && tree.ShowsBackground()),
      FRubberBand(tree.IsMouseSelecting() ? NormalizeRect(tree.GetSelectionRect()) : TRect()),
      FBitmap(GetStrip(keep, FWindow.Width(), tree.GetDefaultNodeHeight(),
                       FBackground.NeedsBlending() ? pf32bit : request.PixelFormat)),
      FTreeWidth(tree.GetTreeRect().Width()),
      // The target takes only copies of the strip, for which it needs none of its canvas's objects or colours.
      FMapMode(::GetMapMode(targetCanvas.GetHandleAsIs())),
      FTop(FWindow.top) {
  FInfo.Canvas = &FBitmap.GetCanvas();
  PrepareStrip();
}

TBitmap& TPaintPass::GetStrip(TPaintKeep& keep, int width, int height, TPixelFormat format) {
  if (!keep.Strip || keep.Strip->GetWidth() != width || keep.Strip->GetPixelFormat() != format) {
    keep.Strip = std::make_unique<TBitmap>(width, height, format);
    keep.StripMapMode.reset();
    keep.StripOriginX.reset();
    keep.StripBrushOrigin.reset();
    // Made now, so that the objects that a tree keeps are all there after its first paint.
    keep.StripFill = std::make_unique<TBrush>();
    keep.StripFill->SetColor(clWhite);
    keep.StripFill->GetHandle();
  } else {
    // For a first row whose owner erases nothing.
    const TRect bounds = keep.Strip->GetBounds();
    ::FillRect(keep.Strip->GetCanvas().GetHandleAsIs(), &bounds, keep.StripFill->GetHandle());
  }
  return *keep.Strip;
}

void TPaintPass::PrepareStrip() {
  const HDC dc = FInfo.Canvas->GetHandle();
  if (FKeep.StripMapMode != FMapMode) {
    ::SetMapMode(dc, FMapMode);
    FKeep.StripMapMode = FMapMode;
  }
  // The DC keeps its origin through every change of the bitmap's size.
  SetStripOrigin(FWindow.left);
  // As a new bitmap would, whatever an owner left on it; so each row's cells can put back no clip without asking.
  ::SelectClipRgn(dc, nullptr);
  ++FKeep.Passes;
  std::erase_if(FKeep.CellClips,
                [&](const TPaintKeep::TCellClip& clip) { return FKeep.Passes - clip.LastPass > kCellClipPasses; });
}

void TPaintPass::SetStripOrigin(int x) {
  if (FKeep.StripOriginX != x) {
    ::SetWindowOrgEx(FInfo.Canvas->GetHandle(), x, 0, nullptr);
    FKeep.StripOriginX = x;
  }
}

const TTreeColumns& TPaintPass::GetColumns() const {
  return FTree.GetHeader().GetColumns();
}

void TPaintPass::Run() {
  TTreeNode* node = FTree.GetNodeAtPosition(std::max<int>(FWindow.top, 0), FTop);
  while (node != nullptr) {
    FTree.EnsureInitialized(node);
    if (!FAbandoned) {
      FTree.MeasureItemHeight(*FInfo.Canvas, node);
    }
    if (FAbandoned) {
      return;
    }
    const int height = node->NodeHeight;
    PaintRow(node, FLines.InitializeLineImageAndSelectLevel(node, FLineImage) > 0);
    FTop = CheckedAdd(FTop, height);
    if (FAbandoned || FTop >= FWindow.bottom) {
      return;
    }
    node = FTree.GetNextVisible(node);
  }
  PaintBelowLastRow();
}

// --- Strips ----------------------------------------------------------------------------------------------------------

void TPaintPass::BeginStrip(int height) {
  const HDC dc = FInfo.Canvas->GetHandle();
  if (FBitmap.GetHeight() != height) {
    // Through no height at all, so that the old pixels are not copied.
    FBitmap.SetHeight(0);
    FBitmap.SetHeight(height);
  }
  FInfo.BrushOrigin = {FWindow.left & 1, FTop & 1};
  if (FKeep.StripBrushOrigin != FInfo.BrushOrigin) {
    ::SetBrushOrgEx(dc, FInfo.BrushOrigin.x, FInfo.BrushOrigin.y, nullptr);
    FKeep.StripBrushOrigin = FInfo.BrushOrigin;
  }
}

void TPaintPass::EndStrip() {
  TCanvas& canvas = *FInfo.Canvas;
  if (!FRubberBand.IsEmpty()) {
    FBackground.PaintSelectionRectangle(canvas, FWindow.left, FRubberBand.Moved({0, -FTop}), FBitmap.GetBounds());
  }
  ::BitBlt(FTargetCanvas.GetHandleAsIs(), FTarget.x, GetTargetTop(), FBitmap.GetWidth(), FBitmap.GetHeight(),
           canvas.GetHandle(), FWindow.left, 0, SRCCOPY);
}

void TPaintPass::ClipToCell(const TRect& cell) {
  const HDC dc = FInfo.Canvas->GetHandle();
  auto found = std::ranges::find_if(FKeep.CellClips, [&](const TPaintKeep::TCellClip& clip) {
    return clip.Bounds == cell && clip.OriginX == FWindow.left && clip.MapMode == FMapMode;
  });
  if (found == FKeep.CellClips.end()) {
    POINT corners[] = {cell.TopLeft(), cell.BottomRight()};
    ::LPtoDP(dc, corners, CountOf(corners));
    TRegionHandle region(GdiCheck(::CreateRectRgn(corners[0].x, corners[0].y, corners[1].x, corners[1].y)));
    found = FKeep.CellClips.insert(FKeep.CellClips.end(), {cell, FWindow.left, FMapMode, std::move(region), 0});
  }
  found->LastPass = FKeep.Passes;
  ::SelectClipRgn(dc, found->Region.get());
}

// --- Rows ------------------------------------------------------------------------------------------------------------

void TPaintPass::PaintRow(TTreeNode* node, bool hasSelectedAncestor) {
  const bool leftOut = FOptions.Has(poSelectedOnly) && !hasSelectedAncestor && !node->Has(vsSelected);
  if (leftOut || node->NodeHeight == 0) {
    return;
  }
  BeginStrip(node->NodeHeight);
  FInfo.Node = node;
  FPaintHooks.CalculateVerticalAlignments(FTree.GetImages() != nullptr, FTree.GetStateImages() != nullptr, node,
                                          FVAlign, FVButtonAlign);
  const TRect itemRect(0, 0, FTreeWidth, node->NodeHeight);
  if (!FPaintHooks.DoBeforeItemPaint(*FInfo.Canvas, node, itemRect) && !FAbandoned) {
    PaintRowContent(itemRect);
  }
  EndStrip();
}

void TPaintPass::PaintRowContent(const TRect& itemRect) {
  FInfo.PaintOptions = FOptions;
  FBackground.ClearNodeBackground(FInfo, FUseBackground, {FWindow.left, 0, FWindow.right, itemRect.bottom},
                                  {FTarget.x - FWindow.left, GetTargetTop()});
  if (FTree.GetHeader().GetUseColumns()) {
    PaintColumns(itemRect.bottom);
  } else if (!FAbandoned) {
    PaintCell(NoColumn, itemRect);
  }
  if (FAbandoned) {
    return;
  }
  FPaintHooks.DoAfterItemPaint(*FInfo.Canvas, FInfo.Node, itemRect);
  if (FInfo.Node == FTree.GetDropTargetNode() && FTree.HasOption(toShowDropmark) && FOptions.Has(poDrawDropMark)) {
    FPaintHooks.DoPaintDropMark(*FInfo.Canvas, FInfo.Node, itemRect);
  }
}

void TPaintPass::PaintColumns(int rowHeight) {
  const TTreeColumns& columns = GetColumns();
  const TClipGuard clip = TClipGuard::Restoring(FInfo.Canvas->GetHandle(), nullptr);
  TColumnIndex column = columns.GetFirstVisibleColumn();
  while (columns.IsValidColumn(column) && !FAbandoned) {
    int left = 0;
    int right = 0;
    columns[column].GetAbsoluteBounds(left, right);
    if (left >= FWindow.right) {
      break;
    }
    if (FOptions.Has(poMainOnly) && column != FTree.GetHeader().GetMainColumn()) {
      column = columns.GetNextVisibleColumn(column);
    } else {
      FInfo.Position = columns[column].GetPosition();
      column = PaintCell(column, {left, 0, right, rowHeight});
    }
  }
}

// --- Cells -----------------------------------------------------------------------------------------------------------

TColumnIndex TPaintPass::PaintCell(TColumnIndex column, const TRect& bounds) {
  const TCellDirection direction = GetCellDirection(FTree, column);
  FInfo.Column = column;
  FInfo.BidiMode = direction.BidiMode;
  FInfo.Alignment = direction.Alignment;
  FInfo.CellRect = bounds;
  FInfo.PaintOptions = GetCellOptions();
  TColumnIndex next = InvalidColumn;
  FPaintHooks.AdjustPaintCellRect(FInfo, next);
  if (FInfo.CellRect.right <= FWindow.left) {
    return next;
  }

  TCanvas& canvas = *FInfo.Canvas;
  const bool isMainColumn = column == FTree.GetHeader().GetMainColumn();
  LayOutCell(isMainColumn);
  if (column != NoColumn) {
    ClipToCell(FInfo.CellRect);
  }
  if (FOptions.Has(poGridLines)) {
    PaintHorizontalGridLine(isMainColumn);
    PaintVerticalGridLine();
  }
  FBackground.PrepareCell(FInfo, FWindow.left);
  if (FAbandoned) {
    return next;
  }
  if (isMainColumn) {
    PaintMainColumnParts();
  }
  for (const TTreeImageInfoIndex image : {iiState, iiNormal}) {
    if (FInfo.Image(image).Index > kNoImage) {
      FPaintHooks.PaintImage(FInfo, image, image == iiNormal);
    }
  }
  if (!FAbandoned && !IsEditedCell()) {
    FPaintHooks.DoPaintNode(FInfo);
  }
  if (!FAbandoned) {
    FPaintHooks.DoAfterCellPaint(canvas, FInfo.Node, column, FInfo.CellRect);
  }
  return next;
}

bool TPaintPass::IsEditedCell() const {
  return FTree.IsEditing() && FInfo.Node == FTree.GetFocusedNode() &&
         (FInfo.Column == NoColumn || FInfo.Column == FTree.GetEditColumn());
}

TTreeInternalPaintOptions TPaintPass::GetCellOptions() const {
  TTreeInternalPaintOptions options = FOptions;
  if (IsEditedCell()) {
    options.Exclude(poDrawSelection);
  }
  const bool rowSelected =
      options.Has(poDrawSelection) && FInfo.Node->Has(vsSelected) && FTree.HasOption(toFullRowSelect);
  if (FInfo.Column == NoColumn || rowSelected || GetColumns()[FInfo.Column].GetOptions().Has(coParentColor)) {
    options.Exclude(poColumnColor);
  }
  return options;
}

void TPaintPass::LayOutCell(bool isMainColumn) {
  FInfo.NodeWidth = FPaintHooks.DoGetNodeWidth(FInfo.Node, FInfo.Column, FInfo.Canvas);
  FInfo.ContentRect = FInfo.CellRect;
  if (FInfo.IsLeftToRight()) {
    FInfo.ContentRect.left = CheckedAdd(FInfo.ContentRect.left, FTree.GetMargin());
  } else {
    FInfo.ContentRect.right = CheckedSub(FInfo.ContentRect.right, FTree.GetMargin());
  }
  if (isMainColumn) {
    AdjustCoordinatesByIndent();
  }
  FImages.PlaceImages(FInfo, isMainColumn, FVAlign);
}

void TPaintPass::AdjustCoordinatesByIndent() {
  TRect& content = FInfo.ContentRect;
  if (FInfo.IsLeftToRight()) {
    content.left = CheckedAdd(content.left, GetIndentation());
  } else {
    content.right = CheckedSub(content.right, GetIndentation());
  }
}

int TPaintPass::GetIndentation() const {
  return CheckedMul(FTree.GetIndent(), FLineImage.size());
}

void TPaintPass::PaintHorizontalGridLine(bool isMainColumn) {
  if (!FTree.HasOption(toShowHorzGridLines)) {
    return;
  }
  int left = FInfo.CellRect.left;
  int right = FInfo.CellRect.right;
  if (isMainColumn && FTree.GetLineMode() == lmBands) {
    left += FInfo.IsLeftToRight() ? GetIndentation() : 0;
    right -= FInfo.IsLeftToRight() ? 1 : GetIndentation() + 1;
  }
  --FInfo.ContentRect.bottom;
  FInfo.Canvas->GetFont().SetColor(FTree.GetColors().GetGridLineColor());
  FPaintHooks.DrawDottedHLine(FInfo, left, right, FInfo.CellRect.bottom - 1);
  --FInfo.CellRect.bottom;
}

void TPaintPass::PaintVerticalGridLine() {
  if (FInfo.Column == NoColumn || !FTree.HasOption(toShowVertGridLines)) {
    return;
  }
  const bool isLast = std::cmp_equal(FInfo.Position + 1, GetColumns().GetCount());
  if (isLast && FTree.GetHeader().GetOptions().Has(hoAutoResize)) {
    return;
  }
  if (FInfo.IsLeftToRight() || !FPaintHooks.ColumnIsEmpty(FInfo.Node, FInfo.Column)) {
    FInfo.Canvas->GetFont().SetColor(FTree.GetColors().GetGridLineColor());
    FPaintHooks.DrawDottedVLine(FInfo, FInfo.CellRect.top, FInfo.CellRect.bottom, FInfo.CellRect.right - 1);
  }
  --FInfo.CellRect.right;
  --FInfo.ContentRect.right;
}

void TPaintPass::PaintMainColumnParts() {
  TTreeNode* node = FInfo.Node;
  if (FTree.HasOption(toShowTreeLines)) {
    FLines.PaintTreeLines(FInfo, FVAlign, FLineImage);
  }
  const bool buttonHidden = node->Has(vsAllChildrenHidden) && FTree.HasOption(toAutoHideButtons);
  if (FTree.HasOption(toShowButtons) && node->Has(vsHasChildren) && !buttonHidden) {
    // Centred in the innermost level.
    const int indent = FTree.GetIndent();
    const int buttonX = GetIndentation() - indent + Round((indent - kExpandButtonSize) / 2.0);
    FPaintHooks.PaintNodeButton(*FInfo.Canvas, node, FInfo.CellRect, buttonX, FVButtonAlign, FInfo.BidiMode);
  }
  if (FInfo.Image(iiCheck).Index > kNoImage) {
    FPaintHooks.PaintCheckImage(FInfo);
  }
}

// --- Below the last row ----------------------------------------------------------------------------------------------

void TPaintPass::PaintBelowLastRow() {
  const int height = FWindow.bottom - FTop;
  FBitmap.SetHeight(0);
  FBitmap.SetPixelFormat(pf32bit);
  BeginStrip(height);
  TCanvas& canvas = *FInfo.Canvas;

  // The owner and the picture see the x coordinates of the target.
  const TRect area = TRect::FromBounds(FTarget.x, 0, FWindow.Width(), height);
  SetStripOrigin(area.left);
  const bool handled = FPaintHooks.DoPaintBackground(canvas, area);
  if (!handled && FUseBackground) {
    FBackground.PaintPicture(canvas, area, {0, GetTargetTop()});
  }
  SetStripOrigin(FWindow.left);
  if (!handled && !FUseBackground) {
    PaintEmptyColumns(height);
  }
  EndStrip();
}

void TPaintPass::PaintEmptyColumns(int height) {
  TCanvas& canvas = *FInfo.Canvas;
  FillWithColor(canvas, {FWindow.left, 0, FWindow.right, height}, FTree.GetColor());
  canvas.GetFont().SetColor(FTree.GetColors().GetGridLineColor());
  const bool showLines =
      FOptions.Has(poGridLines) && FTree.HasOption(toFullVertGridLines) && FTree.HasOption(toShowVertGridLines);
  const bool autoResize = FTree.GetHeader().GetOptions().Has(hoAutoResize);
  for (const TTreeColumn* column : GetColumns().GetVisibleColumns()) {
    int left = 0;
    int right = 0;
    column->GetAbsoluteBounds(left, right);
    if (FOptions.Has(poColumnColor) && !column->GetOptions().Has(coParentColor)) {
      FillWithColor(canvas, {left, 0, right, height}, column->GetColor());
    }
    const bool isLast = std::cmp_equal(column->GetPosition() + 1, GetColumns().GetCount());
    if (showLines && !(isLast && autoResize)) {
      FPaintHooks.DrawDottedVLine(FInfo, 0, height, right - 1);
    }
  }
}

}  // namespace tamsenvue
