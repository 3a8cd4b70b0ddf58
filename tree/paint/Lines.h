#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "tree/TreeViewPart.h"
#include "tree/paint/PaintHooks.h"
#include "tree/paint/PaintTypes.h"

namespace tamsenvue {

// The lines in a row's indentation, one entry for each level from the outermost.
using TLineImage = std::vector<TTreeLineType>;

// Draws the lines that join the nodes, the grid lines and the expand buttons, and keeps what they are drawn with.
class TTreeLines : public TTreeViewPart {
 public:
  TTreeLines(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks)
      : TTreeViewPart(tree), FPaintHooks(paintHooks) {}

  bool HandleMessage(TMessage& message) override;
  void WindowDestroying() override { FPatternBrushes.clear(); }

  void PrepareBitmaps(bool needButtons, bool needLines);
  // Builds the node's line image, and returns how many of its ancestors are selected.
  int InitializeLineImageAndSelectLevel(const TTreeNode* node, TLineImage& lineImage) const;
  void PaintTreeLines(const TTreePaintInfo& paintInfo, int vAlign, const TLineImage& lineImage);
  // In the colour of the canvas's font on the tree's colour.
  void FillWithPattern(TCanvas& canvas, const TRect& area);
  const TBitmap& GetButton(bool expanded);

 private:
  const TBaseTree::TPaintHooks FPaintHooks;
  TTreeLineType GetOwnLine(const TTreeNode* node) const;
  void DrawSlots(const TTreePaintInfo& paintInfo, std::span<const TTreeLineType> slots, int height, int vAlign);
  void DrawLineImage(const TTreePaintInfo& paintInfo, TPoint origin, int height, int vAlign, TTreeLineType type);
  // Reads the pattern of the line style.
  void MakePattern();
  HBRUSH GetPatternBrush(TColor line, TColor background);
  void MakeButton(TBitmap& bitmap, bool expanded);
  void DrawBoxButton(TCanvas& canvas, bool expanded);

  // A row of pixels a byte, the top row first; a 0 bit is a pixel of the line.
  std::optional<std::array<std::uint8_t, 8>> FPattern;
  // The pattern in the colours of the most recent uses, the latest last: so that tree lines and grid lines do not make
  // a brush each time they take turns.
  struct TPatternBrush {
    TColor Line;
    TColor Background;
    TBrushHandle Brush;
  };
  std::vector<TPatternBrush> FPatternBrushes;
  // Drawn when they are next needed.
  bool FButtonsStale = true;
  TBitmap FPlusBitmap;
  TBitmap FMinusBitmap;
};

}  // namespace tamsenvue
