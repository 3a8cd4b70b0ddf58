// The vocabulary of the tree's painting and scrolling.
#pragma once

#include <array>
#include <cstdint>

#include "framework/graphics/Picture.h"
#include "tree/model/TreeTypes.h"
#include "tree/paint/SharedImages.h"

namespace tamsenvue {

// What one call of PaintTree includes. The first six allow what the tree's own options ask for.
DECLARE_ENUM(TTreeInternalPaintOption, poBackground, poColumnColor, poDrawFocusRect, poDrawSelection, poDrawDropMark,
             poGridLines, poMainOnly, poSelectedOnly);
using TTreeInternalPaintOptions = TSet<TTreeInternalPaintOption>;
// What the tree paints in its own window.
inline constexpr TTreeInternalPaintOptions kWindowPaintOptions{poBackground,    poColumnColor,  poDrawFocusRect,
                                                               poDrawSelection, poDrawDropMark, poGridLines};

// How a node's Align is read: as pixels from an edge of its row, or as a percentage of the row's height.
DECLARE_ENUM(TTreeNodeAlignment, naFromBottom, naFromTop, naProportional);
DECLARE_ENUM(TTreeDrawSelectionMode, smDottedRectangle, smBlendedRectangle);
DECLARE_ENUM(TItemEraseAction, eaColor, eaDefault, eaNone);

// The lines in one level of a row's indentation, named after the sides that they reach.
DECLARE_ENUM(TTreeLineType, ltNone, ltBottomRight, ltTopDown, ltTopDownRight, ltRight, ltTopRight, ltLeft,
             ltLeftBottom);
DECLARE_ENUM(TTreeLineStyle, lsCustomStyle, lsDotted, lsSolid);
DECLARE_ENUM(TTreeLineMode, lmNormal, lmBands);
DECLARE_ENUM(TTreeButtonStyle, bsRectangle, bsTriangle);
DECLARE_ENUM(TTreeButtonFillMode, fmTreeColor, fmWindowColor, fmShaded, fmTransparent);
// The width and the height of an expand button.
inline constexpr int kExpandButtonSize = 9;

DECLARE_ENUM(TTreeImageKind, ikNormal, ikSelected, ikState, ikOverlay);
DECLARE_ENUM(TTreeImageInfoIndex, iiNormal, iiState, iiCheck, iiOverlay);
inline constexpr int kNoImage = -1;
// The space after each image of a cell.
inline constexpr int kImageSpacing = 2;

DECLARE_ENUM(TScrollUpdateOption, suoRepaintHeader, suoRepaintScrollbars, suoScrollClientArea, suoUpdateNCArea);
using TScrollUpdateOptions = TSet<TScrollUpdateOption>;

// An image of a cell: which one, from which list, and where.
struct TTreeImageInfo {
  int Index = kNoImage;
  int XPos = 0;
  int YPos = 0;
  bool Ghosted = false;
  TCustomImageList* Images = nullptr;
};

// The cell that is being painted. On its canvas, x counts from the tree's left edge and y from the top of the row.
struct TTreePaintInfo {
  TTreeImageInfo& Image(TTreeImageInfoIndex index) { return ImageInfo[Ord(index)]; }
  const TTreeImageInfo& Image(TTreeImageInfoIndex index) const { return ImageInfo[Ord(index)]; }
  bool IsLeftToRight() const { return BidiMode == bdLeftToRight; }

  TCanvas* Canvas = nullptr;
  TTreeInternalPaintOptions PaintOptions;
  TTreeNode* Node = nullptr;
  TColumnIndex Column = NoColumn;
  TColumnPosition Position = 0;
  TRect CellRect;
  // The cell less the margin, the indentation and the images.
  TRect ContentRect;
  int NodeWidth = 0;
  TAlignment Alignment = taLeftJustify;
  TBiDiMode BidiMode = bdLeftToRight;
  // Keeps dotted lines in step from row to row.
  TPoint BrushOrigin;
  std::array<TTreeImageInfo, kEnumCount<TTreeImageInfoIndex>> ImageInfo;
};

// The values of the tree's plain painting properties, with their defaults.
struct TPaintSettings {
  int BackgroundOffsetX = 0;
  int BackgroundOffsetY = 0;
  TTreeButtonFillMode ButtonFillMode = fmTreeColor;
  TTreeButtonStyle ButtonStyle = bsRectangle;
  TTreeDrawSelectionMode DrawSelectionMode = smDottedRectangle;
  int Indent = 18;
  TTreeLineMode LineMode = lmNormal;
  TTreeLineStyle LineStyle = lsDotted;
  int Margin = 4;
  TTreeNodeAlignment NodeAlignment = naProportional;
  std::uint8_t SelectionBlendFactor = 128;
  std::uint32_t SelectionCurveRadius = 0;
  int TextMargin = 4;
};

using TTreePaintEvent = TEvent<void(TBaseTree* sender, TCanvas& canvas)>;
using TTreeBeforeItemPaintEvent =
    TEvent<void(TBaseTree* sender, TCanvas& canvas, TTreeNode* node, const TRect& itemRect, bool& customDraw)>;
using TTreeBeforeItemEraseEvent = TEvent<void(TBaseTree* sender, TCanvas& canvas, TTreeNode* node,
                                              const TRect& itemRect, TColor& itemColor, TItemEraseAction& eraseAction)>;
using TTreeItemPaintEvent = TEvent<void(TBaseTree* sender, TCanvas& canvas, TTreeNode* node, const TRect& itemRect)>;
using TTreeCellPaintEvent =
    TEvent<void(TBaseTree* sender, TCanvas& canvas, TTreeNode* node, TColumnIndex column, const TRect& cellRect)>;
using TTreeBackgroundPaintEvent = TEvent<void(TBaseTree* sender, TCanvas& canvas, const TRect& area, bool& handled)>;
// The handler may point `bits` at a pattern of its own: eight rows of 16 bits, of which the low eight count.
using TTreeGetLineStyleEvent = TEvent<void(TBaseTree* sender, const void*& bits)>;
using TTreeGetImageEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TTreeImageKind kind, TColumnIndex column,
                                       bool& ghosted, int& imageIndex)>;
using TTreeGetImageExEvent = TEvent<void(TBaseTree* sender, TTreeNode* node, TTreeImageKind kind, TColumnIndex column,
                                         bool& ghosted, int& imageIndex, TCustomImageList*& imageList)>;
using TTreeScrollEvent = TEvent<void(TBaseTree* sender, int deltaX, int deltaY)>;
// The bar is SB_HORZ or SB_VERT.
using TTreeScrollBarShowEvent = TEvent<void(TBaseTree* sender, int bar, bool show)>;

}  // namespace tamsenvue
