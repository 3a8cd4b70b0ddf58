#include "tree/paint/CellBackground.h"

#include "framework/core/Numbers.h"
#include "tree/BaseTree.h"
#include "tree/Platform.h"
#include "tree/columns/Header.h"
#include "tree/paint/AlphaBlend.h"
#include "tree/paint/NodeGeometry.h"

namespace tamsenvue {
namespace {

// The system inverts through the DC's two colours; black and white give even dots.
void DrawDottedFrame(TCanvas& canvas, const TRect& bounds) {
  const HDC dc = canvas.GetHandle();
  const COLORREF text = ::SetTextColor(dc, ColorToRGB(clWhite));
  const COLORREF background = ::SetBkColor(dc, ColorToRGB(clBlack));
  ::DrawFocusRect(dc, &bounds);
  ::SetTextColor(dc, text);
  ::SetBkColor(dc, background);
}

// Never negative.
int Wrap(std::int64_t position, int period) {
  return static_cast<int>((position % period + period) % period);
}

}  // namespace

void FillWithColor(TCanvas& canvas, const TRect& area, TColor color) {
  canvas.GetBrush().SetColor(color);
  canvas.FillRect(area);
}

// --- The row ---------------------------------------------------------------------------------------------------------

void TCellBackground::ClearNodeBackground(const TTreePaintInfo& paintInfo, bool useBackground, const TRect& row,
                                          TPoint offset) const {
  TCanvas& canvas = *paintInfo.Canvas;
  TColor color = FTree.GetColor();
  TItemEraseAction action = eaDefault;
  FPaintHooks.DoBeforeItemErase(canvas, paintInfo.Node, row, color, action);
  if (action == eaColor) {
    FillWithColor(canvas, row, color);
  } else if (action == eaDefault && useBackground) {
    PaintPicture(canvas, row, offset);
  } else if (action == eaDefault) {
    EraseByDefault(paintInfo, row);
  }
  FPaintHooks.DoAfterItemErase(canvas, paintInfo.Node, row);
}

void TCellBackground::EraseByDefault(const TTreePaintInfo& paintInfo, const TRect& row) const {
  TCanvas& canvas = *paintInfo.Canvas;
  // Also under a selection, whose rounded corners would otherwise show the previous row.
  FillWithColor(canvas, row, FTree.GetColor());
  if (paintInfo.PaintOptions.Has(poDrawSelection) && paintInfo.Node->Has(vsSelected) &&
      FTree.HasOption(toFullRowSelect) && !FTree.HasOption(toUseBlendedSelection)) {
    TRect bounds = row;
    bounds.bottom -= FTree.HasOption(toShowHorzGridLines) ? 1 : 0;
    UseSelectionColors(canvas);
    DrawSelectionShape(canvas, bounds);
  }
}

// --- The cell --------------------------------------------------------------------------------------------------------

void TCellBackground::PrepareCell(const TTreePaintInfo& paintInfo, int windowOrgX) const {
  TCanvas& canvas = *paintInfo.Canvas;
  if (paintInfo.PaintOptions.Has(poColumnColor)) {
    FillWithColor(canvas, paintInfo.CellRect, FTree.GetHeader().GetColumns()[paintInfo.Column].GetColor());
  }
  FPaintHooks.DoBeforeCellPaint(canvas, paintInfo.Node, paintInfo.Column, paintInfo.CellRect);

  const bool focusedColumn = paintInfo.Column == FTree.GetFocusedColumn();
  const bool fullRow = FTree.HasOption(toFullRowSelect);
  if (!focusedColumn && !fullRow) {
    return;
  }
  TRect inner = paintInfo.ContentRect;
  if (FTree.HasOption(toGridExtensions)) {
    inner = paintInfo.CellRect;
  } else if (paintInfo.NodeWidth < inner.Width()) {
    inner = AlignWithin(inner, paintInfo.NodeWidth, paintInfo.Alignment);
  }

  if (paintInfo.PaintOptions.Has(poDrawSelection) && UseMarkColors(canvas, paintInfo.Node)) {
    inner = fullRow ? paintInfo.CellRect : inner;
    if (BlendsSelection()) {
      Wash(canvas, inner.Moved({-windowOrgX, 0}), canvas.GetBrush().GetColor());
    } else if (!inner.IsEmpty()) {
      DrawSelectionShape(canvas, inner);
    }
  }
  if (paintInfo.PaintOptions.Has(poDrawFocusRect) && focusedColumn && paintInfo.Node == FTree.GetFocusedNode() &&
      FTree.HasFocusedLook()) {
    DrawDottedFrame(canvas, inner);
  }
}

void TCellBackground::UseSelectionColors(TCanvas& canvas) const {
  const TTreeColors& colors = FTree.GetColors();
  const bool focused = FTree.HasFocusedLook();
  canvas.GetBrush().SetColor(focused ? colors.GetFocusedSelectionColor() : colors.GetUnfocusedSelectionColor());
  canvas.GetPen().SetColor(focused ? colors.GetFocusedSelectionBorderColor()
                                   : colors.GetUnfocusedSelectionBorderColor());
}

bool TCellBackground::UseMarkColors(TCanvas& canvas, const TTreeNode* node) const {
  const bool selected = node->Has(vsSelected);
  if (node != FTree.GetDropTargetNode()) {
    if (selected) {
      UseSelectionColors(canvas);
    }
    return selected;
  }
  if (!selected && FTree.GetLastDropMode() != dmOnNode) {
    canvas.GetBrush().SetStyle(bsClear);
    return false;
  }
  canvas.GetBrush().SetColor(FTree.GetColors().GetDropTargetColor());
  canvas.GetPen().SetColor(FTree.GetColors().GetDropTargetBorderColor());
  return true;
}

void TCellBackground::DrawSelectionShape(TCanvas& canvas, const TRect& bounds) const {
  const int radius = CheckedCast<int>(FTree.GetSelectionCurveRadius());
  canvas.RoundRect(bounds, radius, radius);
}

// --- Blending --------------------------------------------------------------------------------------------------------

bool TCellBackground::BlendsSelection() const {
  return Platform().MMXAvailable && FTree.HasOption(toUseBlendedSelection);
}

bool TCellBackground::BlendsRubberBand() const {
  return Platform().MMXAvailable && (FTree.GetDrawSelectionMode() == smBlendedRectangle || FTree.HasState(tsUseThemes));
}

void TCellBackground::Wash(TCanvas& canvas, const TRect& pixels, TColor color) const {
  AlphaBlend(nullptr, canvas.GetHandle(), pixels, {}, bmConstantAlphaAndColor, FTree.GetSelectionBlendFactor(),
             static_cast<int>(ColorToRGB(color)));
}

void TCellBackground::PaintSelectionRectangle(TCanvas& canvas, int windowOrgX, const TRect& selection,
                                              const TRect& bitmapBounds) const {
  if (!BlendsRubberBand()) {
    DrawDottedFrame(canvas, selection);
    return;
  }
  const TRect pixels = selection.Moved({-windowOrgX, 0}).Intersection(bitmapBounds);
  if (!pixels.IsEmpty()) {
    Wash(canvas, pixels, FTree.GetColors().GetSelectionRectangleBlendColor());
    canvas.GetBrush().SetColor(FTree.GetColors().GetSelectionRectangleBorderColor());
    canvas.FrameRect(selection);
  }
}

// --- The picture -----------------------------------------------------------------------------------------------------

void TCellBackground::PaintPicture(TCanvas& canvas, const TRect& area, TPoint offset) const {
  const auto* picture = dynamic_cast<const TBitmap*>(FTree.GetBackground().GetGraphic());
  if (picture == nullptr || picture->GetEmpty()) {
    FillWithColor(canvas, area, FTree.GetColor());
  } else if (FTree.HasOption(toStaticBackground)) {
    StaticBackground(*picture, canvas, offset, area);
  } else {
    TileBackground(*picture, canvas, offset, area);
  }
}

void TCellBackground::StaticBackground(const TBitmap& source, TCanvas& target, TPoint offset, const TRect& area) const {
  FillWithColor(target, area, FTree.GetColor());
  const TRect placed = source.GetBounds().Moved(
      {CheckedSub(FTree.GetBackgroundOffsetX(), offset.x), CheckedSub(FTree.GetBackgroundOffsetY(), offset.y)});
  const TRect shown = placed.Intersection(area);
  if (shown.IsEmpty()) {
    return;
  }
  // Only the part that shows is copied, so that a large transparent picture is not masked anew for each row.
  TBitmap part(shown.Width(), shown.Height(), pf24bit);
  part.GetCanvas().CopyRect(part.GetBounds(), source.GetCanvas(), shown.Moved(-placed.TopLeft()));
  if (source.GetTransparent()) {
    part.SetTransparent(true);
    part.SetTransparentColor(source.GetTransparentColor());
  }
  target.Draw(shown.left, shown.top, part);
}

void TCellBackground::TileBackground(const TBitmap& source, TCanvas& target, TPoint offset, const TRect& area) const {
  const TSize tile = source.GetBounds().Size();
  const TPoint phase(Wrap(std::int64_t{area.left} + offset.x + FTree.GetBackgroundOffsetX(), tile.cx),
                     Wrap(std::int64_t{area.top} + offset.y + FTree.GetBackgroundOffsetY(), tile.cy));
  // A monochrome picture takes the colours of the DC that it is copied to.
  if (source.GetMonochrome()) {
    TileOneByOne(source, target, area.TopLeft() - phase, area);
    return;
  }
  const TBitmap& tiles = GetTiles(source, {CheckedAdd(area.Width(), tile.cx), CheckedAdd(area.Height(), tile.cy)});
  ::BitBlt(target.GetHandle(), area.left, area.top, area.Width(), area.Height(), tiles.GetCanvas().GetHandleAsIs(),
           phase.x, phase.y, SRCCOPY);
}

void TCellBackground::TileOneByOne(const TBitmap& source, TCanvas& target, TPoint first, const TRect& area) const {
  const TSize tile = source.GetBounds().Size();
  const HDC from = source.GetCanvas().GetHandle();
  const HDC to = target.GetHandle();
  for (int y = first.y; y < area.bottom; y += tile.cy) {
    for (int x = first.x; x < area.right; x += tile.cx) {
      const TRect shown = TRect({x, y}, tile).Intersection(area);
      ::BitBlt(to, shown.left, shown.top, shown.Width(), shown.Height(), from, shown.left - x, shown.top - y, SRCCOPY);
    }
  }
}

const TBitmap& TCellBackground::GetTiles(const TBitmap& source, TSize size) const {
  if (FTiles && FTiledRevision == source.GetRevision() && FTiles->GetWidth() >= size.cx &&
      FTiles->GetHeight() >= size.cy) {
    return *FTiles;
  }
  // 32 bits hold every pixel of the picture, so the copy to the row converts as a copy of the picture itself would.
  FTiles = std::make_unique<TBitmap>(size.cx, size.cy, pf32bit);
  FTiledRevision = source.GetRevision();
  // Copies between colour bitmaps use none of the DCs' colours or objects.
  const HDC dc = FTiles->GetCanvas().GetHandleAsIs();
  const TSize tile = source.GetBounds().Size();
  ::BitBlt(dc, 0, 0, tile.cx, tile.cy, source.GetCanvas().GetHandleAsIs(), 0, 0, SRCCOPY);
  // Each copy doubles what is covered.
  for (int width = tile.cx; width < size.cx; width *= 2) {
    ::BitBlt(dc, width, 0, std::min<int>(width, size.cx - width), tile.cy, dc, 0, 0, SRCCOPY);
  }
  for (int height = tile.cy; height < size.cy; height *= 2) {
    ::BitBlt(dc, 0, height, size.cx, std::min<int>(height, size.cy - height), dc, 0, 0, SRCCOPY);
  }
  return *FTiles;
}

}  // namespace tamsenvue
