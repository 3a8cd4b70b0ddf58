#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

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

// What one pass leaves for the next, since making it again costs calls into the system. Each thing is made again
// when what it was made from differs; the painter frees it all when the tree's window goes.
class TPaintKeep {
 public:
  TPaintKeep(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks) : Background(tree, paintHooks) {}

  void Clear();

  // Keeps the picture tiled while the picture, its revision and the rows' size stay the same.
  TCellBackground Background;

  // The bitmap of a row: made again when a pass is of another width or pixel format. What its DC has been given, so
  // that a pass sets only what differs.
  std::unique_ptr<TBitmap> Strip;
  std::optional<int> StripMapMode;
  std::optional<int> StripOriginX;
  std::optional<TPoint> StripBrushOrigin;
  // White, as a new bitmap is.
  std::unique_ptr<TBrush> StripFill;

  // A cell's clip in device coordinates depends on its rectangle, the strip's window origin and its mapping mode, so
  // a change of the columns' positions or widths, of a row's height, of the horizontal scroll or of the mapping mode
  // makes new ones. Those that two passes have not used are freed.
  struct TCellClip {
    TRect Bounds;
    int OriginX;
    int MapMode;
    TRegionHandle Region;
    std::uint64_t LastPass;
  };
  std::vector<TCellClip> CellClips;
  std::uint64_t Passes = 0;
};

// One painting of an area of a tree. Each row is composed in a bitmap and copied to the canvas when it is finished.
class TPaintPass {
 public:
  TPaintPass(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks, TTreeLines& lines, TTreeImages& images,
             TPaintKeep& keep, TCanvas& targetCanvas, const TPaintRequest& request);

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
  static TBitmap& GetStrip(TPaintKeep& keep, int width, int height, TPixelFormat format);
  void PrepareStrip();
  void SetStripOrigin(int x);
  int GetTargetTop() const { return FTarget.y + FTop - FWindow.top; }
  // Clips the strip to the cell, as LimitPaintingToArea does, with a region kept for each rectangle.
  void ClipToCell(const TRect& cell);
  const TTreeColumns& GetColumns() const;

  TBaseTree& FTree;
  const TBaseTree::TPaintHooks FPaintHooks;
  TTreeLines& FLines;
  TTreeImages& FImages;
  TCanvas& FTargetCanvas;
  const TRect FWindow;
  const TPoint FTarget;
  const TTreeInternalPaintOptions FOptions;
  TPaintKeep& FKeep;
  const TCellBackground& FBackground;
  const bool FUseBackground;
  // In tree coordinates; empty when there is none.
  const TRect FRubberBand;
  TBitmap& FBitmap;
  bool FAbandoned = false;
  // The rows' width, taken when the pass begins.
  const int FTreeWidth;
  const int FMapMode;

  // The row that is being painted. FTop is in tree coordinates.
  int FTop;
  TTreePaintInfo FInfo;
  TLineImage FLineImage;
  int FVAlign = 0;
  int FVButtonAlign = 0;
};

}  // namespace tamsenvue
