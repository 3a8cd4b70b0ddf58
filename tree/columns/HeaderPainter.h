#pragma once

#include "tree/columns/HeaderPartHooks.h"

namespace tamsenvue {

// One painting of a header: the background, then each column's button, with the owner's share of either.
class THeaderPainter {
 public:
  THeaderPainter(TTreeHeader& header, const THeaderPartHooks& hooks, TCanvas& canvas);

  // The columns start at the area's left edge; `hOffset` moves those that are not fixed.
  void Paint(const TRect& area, int hOffset);

 private:
  void PaintBackground(const TRect& area);
  void PaintColumn(TTreeColumn& column, const TRect& bounds);
  void DescribeColumn(TTreeColumn& column, const TRect& bounds);
  THeaderPaintElements QueryOwnerElements();
  void PaintButton(const TTreeColumn& column);
  void PaintEdges(const TTreeColumn& column, bool rightBorder);
  void LayOutContent(const TTreeColumn& column, const TRect& bounds);
  void PaintContent(const TTreeColumn& column, THeaderPaintElements elements);
  void DrawButtonText(WideString caption, TRect bounds, bool enabled, bool hot, UINT drawFormat);
  void DrawSortGlyph();
  void DrawDropMark();

  TTreeHeader& FHeader;
  const THeaderPartHooks FHooks;
  TBaseTree& FTree;
  TCanvas& FCanvas;
  bool FThemed;
  // The owner draws the elements that it asks for, or else the whole of each vsOwnerDraw column.
  bool FAdvancedOwnerDraw;
  bool FOwnerDraw;
  THeaderPaintInfo FInfo;
};

}  // namespace tamsenvue
