// The vocabulary of the tree's columns and header.
#pragma once

#include <cstdint>

#include "framework/controls/ControlTypes.h"
#include "framework/core/Collection.h"

namespace tamsenvue {

// The cursor over a column's splitter.
inline constexpr TCursor crHeaderSplit{63};

class TBaseTree;
class TCanvas;
class TTreeColumn;
class TTreeColumns;
class TTreeHeader;

using TColumnIndex = int;
// No column; also the one column of a tree whose header has none.
inline constexpr TColumnIndex NoColumn = -1;
// What a search for a column answers when it finds nothing.
inline constexpr TColumnIndex InvalidColumn = -2;

// What a stored index becomes when a column is deleted.
constexpr TColumnIndex IndexAfterRemoval(TColumnIndex index, TColumnIndex removed) {
  if (index == removed) {
    return NoColumn;
  }
  return index > removed ? index - 1 : index;
}

// A place in display order.
using TColumnPosition = std::uint32_t;

// The widest that a column or either of its limits can be. A device context takes coordinates only within 2^27 of its
// origin, so no wider column could ever be drawn.
inline constexpr int kMaxColumnWidth = (1 << 27) - 1;
// How far the columns reach together at most: the positions and the total width stop there. So a column's width, a
// window's size or a scroll offset can be added to any of them without overflow, however many columns there are.
inline constexpr int kMaxColumnsWidth = 1 << 30;

DECLARE_ENUM(TSortDirection, sdAscending, sdDescending);

DECLARE_ENUM(TTreeColumnStyle, vsText, vsOwnerDraw);
DECLARE_ENUM(TTreeHeaderColumnLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom);
DECLARE_ENUM(TTreeColumnOption, coAllowClick, coDraggable, coEnabled, coParentBidiMode, coParentColor, coResizable,
             coShowDropMark, coVisible, coAutoSpring, coFixed);
using TTreeColumnOptions = TSet<TTreeColumnOption>;

DECLARE_ENUM(TTreeHeaderStyle, hsThickButtons, hsFlatButtons, hsPlates, hsXPStyle);
DECLARE_ENUM(TTreeHeaderOption, hoAutoResize, hoColumnResize, hoDblClickResize, hoDrag, hoHotTrack, hoOwnerDraw,
             hoRestrictDrag, hoShowHint, hoShowImages, hoShowSortGlyphs, hoVisible, hoAutoSpring);
using TTreeHeaderOptions = TSet<TTreeHeaderOption>;
DECLARE_ENUM(THeaderState, hsAutoSizing, hsDragging, hsDragPending, hsLoading, hsTracking, hsTrackPending);
using THeaderStates = TSet<THeaderState>;

DECLARE_ENUM(TTreeDropMarkMode, dmmNone, dmmLeft, dmmRight);
DECLARE_ENUM(THeaderPaintElement, hpeBackground, hpeDropMark, hpeHeaderGlyph, hpeSortGlyph, hpeText);
// The parts of the header that the owner draws itself.
using THeaderPaintElements = TSet<THeaderPaintElement>;

// What the owner is told when it draws a part of the header.
struct THeaderPaintInfo {
  TCanvas* TargetCanvas = nullptr;
  // Null for the background.
  TTreeColumn* Column = nullptr;
  TRect PaintRectangle;
  TRect TextRectangle;
  bool IsHoverIndex = false;
  bool IsDownIndex = false;
  bool IsEnabled = false;
  bool ShowHeaderGlyph = false;
  bool ShowSortGlyph = false;
  bool ShowRightBorder = false;
  TTreeDropMarkMode DropMark = dmmNone;
  TPoint GlyphPos;
  TPoint SortGlyphPos;
};

// How a tree names the classes of its header, its column list and its columns. For a class T they are
// `&TTreeHeader::Make<T>`, `&TTreeColumns::Make<T>` and `TCollection::ItemsOf<T>()`.
using TTreeHeaderClass = TOwned<TTreeHeader> (*)(TBaseTree* tree);
using TTreeColumnsClass = TOwned<TTreeColumns> (*)(TTreeHeader* header);
using TTreeColumnClass = TCollection::TItemFactory;

// The points of these events are in header coordinates: client coordinates with the header's top at y = 0.
using TTreeColumnClickEvent = TEvent<void(TBaseTree* sender, TColumnIndex column, TShiftState shift)>;
using TTreeHeaderNotifyEvent = TEvent<void(TTreeHeader* sender, TColumnIndex column)>;
using TTreeGetHeaderCursorEvent = TEvent<void(TTreeHeader* sender, HCURSOR& cursor)>;
using TTreeHeaderClickEvent =
    TEvent<void(TTreeHeader* sender, TColumnIndex column, TMouseButton button, TShiftState shift, int x, int y)>;
using TTreeHeaderMouseEvent = TEvent<void(TTreeHeader* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TTreeHeaderMouseMoveEvent = TEvent<void(TTreeHeader* sender, TShiftState shift, int x, int y)>;
using TTreeHeaderDraggingEvent = TEvent<void(TTreeHeader* sender, TColumnIndex column, bool& allowed)>;
using TTreeHeaderDraggedEvent = TEvent<void(TTreeHeader* sender, TColumnIndex column, TColumnPosition oldPosition)>;
// The drop position is in screen coordinates.
using TTreeHeaderDraggedOutEvent = TEvent<void(TTreeHeader* sender, TColumnIndex column, TPoint dropPosition)>;
using TTreeHeaderPaintEvent = TEvent<void(TTreeHeader* sender, TCanvas& canvas, TTreeColumn* column,
                                          const TRect& bounds, bool hover, bool pressed, TTreeDropMarkMode dropMark)>;
using TTreeHeaderPaintQueryElementsEvent =
    TEvent<void(TTreeHeader* sender, THeaderPaintInfo& paintInfo, THeaderPaintElements& elements)>;
using TTreeAdvancedHeaderPaintEvent =
    TEvent<void(TTreeHeader* sender, THeaderPaintInfo& paintInfo, THeaderPaintElements elements)>;

}  // namespace tamsenvue
