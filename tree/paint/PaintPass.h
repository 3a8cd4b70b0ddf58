#pragma once

#include "tree/exchange/ExchangeHooks.h"
#include "tree/input/InputHooks.h"
#include "tree/paint/CellBackground.h"
#include "tree/paint/Lines.h"
#include "tree/paint/PaintHooks.h"

namespace tamsenvue {

class TTreeImages;

// What one painting pass draws, and onto what.
struct TPaintRequest {
  // In tree coordinates.
  TRect Window;
  // Where the window's corner goes on the canvas.
  TPoint Target;
  TTreeInternalPaintOptions Options;
  TPixelFormat PixelFormat;
};

// One painting of an area of a tree. Each row is composed in a bitmap and copied to the canvas when it is finished.
class TPaintPass {
 public:
  TPaintPass(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks, const TBaseTree::TInputHooks& inputHooks,
             const TBaseTree::TExchangeHooks& exchangeHooks, TTreeLines& lines, TTreeImages& images,
             TCanvas& targetCanvas, const TPaintRequest& request);

  void Run();
  // For when a handler has deleted nodes: no further cell is painted.
  void Abandon() { FAbandoned = true; }

 private:
  void PaintRow(TTreeNode* node, bool hasSelectedAncestor);
  void PaintRowContent(const TRect& itemRect);
  void PaintColumns(int rowHeight);
  // Returns the column that comes next.
  TColumnIndex PaintCell(TColumnIndex column, const TRect& bounds);
  TTreeInternalPaintOptions GetCellOptions() const;
  bool IsEditedCell() const;
  void LayOutCell(bool isMainColumn);
  void AdjustCoordinatesByIndent();
  void PaintHorizontalGridLine(bool isMainColumn);
  void PaintVerticalGridLine();
  void PaintMainColumnParts();
  int GetIndentation() const;

  void PaintBelowLastRow();
  void PaintEmptyColumns(int height);

  // Readies the bitmap for the strip at FTop.
  void BeginStrip(int height);
  // Adds the rubber band and copies the strip to the canvas.
  void EndStrip();
  int GetTargetTop() const { return FTarget.y + FTop - FWindow.top; }
  // Clips the strip to the cell, as LimitPaintingToArea does, with a region made once a pass for each rectangle.
  void ClipToCell(const TRect& cell);
  const TTreeColumns& GetColumns() const;

  TBaseTree& FTree;
  const TBaseTree::TPaintHooks FPaintHooks;
  const TBaseTree::TInputHooks FInputHooks;
  const TBaseTree::TExchangeHooks FExchangeHooks;
  TTreeLines& FLines;
  TTreeImages& FImages;
  TCanvas& FTargetCanvas;
  const TRect FWindow;
  const TPoint FTarget;
  const TTreeInternalPaintOptions FOptions;
  const TCellBackground FBackground;
  const bool FUseBackground;
  // In tree coordinates; empty when there is none.
  const TRect FRubberBand;
  TBitmap FBitmap;
  bool FAbandoned = false;
  // The rows' width, taken when the pass begins.
  const int FTreeWidth;
  // In device coordinates, which stay the same from strip to strip.
  struct TCellClip {
    TRect Bounds;
    TRegionHandle Region;
  };
  std::vector<TCellClip> FCellClips;
  // Holds the strip's own clip while the cells of a row are clipped.
  const TRegionHandle FRowClip;

  // The row that is being painted. FTop is in tree coordinates.
  int FTop;
  TTreePaintInfo FInfo;
  // What the strip's DC has; each row sets only what differs.
  std::optional<TPoint> FStripBrushOrigin;
  TLineImage FLineImage;
  int FVAlign = 0;
  int FVButtonAlign = 0;
};

}  // namespace tamsenvue
