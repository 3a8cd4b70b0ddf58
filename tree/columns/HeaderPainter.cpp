#include "tree/columns/HeaderPainter.h"

#include <algorithm>

#include "framework/graphics/Guards.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/columns/XPButton.h"
#include "tree/paint/SharedImages.h"
#include "tree/paint/TextRoutines.h"
#include "tree/theme/ThemeSrv.h"

namespace tamsenvue {
namespace {

// The arguments of DrawEdge.
struct TEdge {
  UINT Kind;
  UINT Flags;
};

constexpr UINT kOpenButton = BF_LEFT | BF_TOP | BF_BOTTOM | BF_MIDDLE | BF_ADJUST;
constexpr UINT kClosedButton = kOpenButton | BF_RIGHT;
constexpr TEdge kRaisedPlate{BDR_RAISEDINNER, kOpenButton};
// Between a button's edge and its content.
constexpr int kButtonBorder = 2;

TEdge GetNormalEdge(TTreeHeaderStyle style) {
  switch (style) {
    case hsThickButtons:
      return {EDGE_RAISED, kOpenButton | BF_SOFT};
    case hsFlatButtons:
      return {BDR_RAISEDINNER, kOpenButton};
    default:
      return {BDR_RAISEDINNER, kClosedButton | BF_SOFT};
  }
}

TEdge GetPressedEdge(TTreeHeaderStyle style) {
  return style == hsThickButtons ? TEdge{EDGE_RAISED, kClosedButton | BF_SOFT | BF_FLAT}
                                 : TEdge{BDR_SUNKENOUTER, kClosedButton};
}

// A face takes time by its size, also where it is clipped, and a stored column may be millions of pixels wide, or a
// stored header millions high.
TRect CutFarEnds(HDC dc, const TRect& bounds) {
  constexpr int kReach = 4096;
  TRect visible;
  ::GetClipBox(dc, &visible);
  return {std::max(bounds.left, visible.left - kReach), std::max(bounds.top, visible.top - kReach),
          std::min(bounds.right, visible.right + kReach), std::min(bounds.bottom, visible.bottom + kReach)};
}

void DrawThemed(HDC dc, TThemedHeader part, const TRect& bounds) {
  ThemeServices().DrawElement(dc, TThemeServices::GetElementDetails(part), bounds, &bounds);
}

}  // namespace

THeaderPainter::THeaderPainter(TTreeHeader& header, const THeaderPartHooks& hooks, TCanvas& canvas)
    : FHeader(header), FHooks(hooks), FTree(header.GetTree()), FCanvas(canvas), FThemed(FTree.HasState(tsUseThemes)) {
  const bool ownerMayDraw = header.GetOptions().Has(hoOwnerDraw) && !FTree.IsDesigning();
  FAdvancedOwnerDraw = ownerMayDraw && FTree.OnAdvancedHeaderDraw && FTree.OnHeaderDrawQueryElements;
  FOwnerDraw = ownerMayDraw && FTree.OnHeaderDraw && !FAdvancedOwnerDraw;
  FInfo.TargetCanvas = &canvas;
  FInfo.ShowRightBorder = header.GetStyle() == hsThickButtons || !header.GetOptions().Has(hoAutoResize) ||
                          FTree.GetBevelSettings().Kind == bkNone;
}

void THeaderPainter::Paint(const TRect& area, int hOffset) {
  FCanvas.GetFont().Assign(&FHeader.GetFont());
  PaintBackground(area);
  if (FTree.UseRightToLeftAlignment()) {
    hOffset += FTree.ComputeRTLOffset();
  }

  const TTreeColumns& columns = FHeader.GetColumns();
  int left = area.left;
  // No column paints over an earlier one, so those that scroll vanish behind the fixed ones.
  int paintedTo = area.left;
  for (int position = 0; position < columns.GetCount(); ++position) {
    TTreeColumn& column = columns[columns.ColumnFromPosition(position)];
    if (!column.IsVisible()) {
      continue;
    }
    if (!column.GetOptions().Has(coFixed)) {
      left += std::exchange(hOffset, 0);
    }
    if (left > area.right) {
      break;
    }
    const TRect bounds(left, area.top, left + column.GetWidth(), area.bottom);
    left = bounds.right;
    if (bounds.right > paintedTo) {
      const TClipGuard clip(FCanvas.GetHandle(), TRect(paintedTo, area.top, left, area.bottom).Intersection(area));
      PaintColumn(column, bounds);
      paintedTo = bounds.right;
    }
  }
}

THeaderPaintElements THeaderPainter::QueryOwnerElements() {
  THeaderPaintElements elements;
  if (FAdvancedOwnerDraw) {
    FHooks.Tree().DoHeaderDrawQueryElements(FInfo, elements);
  }
  return elements;
}

void THeaderPainter::PaintBackground(const TRect& area) {
  FInfo.PaintRectangle = area;
  if (QueryOwnerElements().Has(hpeBackground)) {
    FHooks.Tree().DoAdvancedHeaderDraw(FInfo, {hpeBackground});
  } else if (FThemed) {
    DrawThemed(FCanvas.GetHandle(), thHeaderItemRightNormal, area);
  } else if (FHeader.GetStyle() == hsXPStyle) {
    DrawXPButton(FCanvas.GetHandle(), area, false, false, false);
  } else {
    FCanvas.GetBrush().SetColor(FHeader.GetBackground());
    FCanvas.FillRect(area);
  }
}

void THeaderPainter::PaintColumn(TTreeColumn& column, const TRect& bounds) {
  DescribeColumn(column, bounds);
  if (FOwnerDraw && column.GetStyle() == vsOwnerDraw) {
    FHooks.Tree().DoHeaderDraw(FCanvas, &column, bounds, FInfo.IsHoverIndex, FInfo.IsDownIndex, FInfo.DropMark);
    return;
  }
  const THeaderPaintElements ownerElements = QueryOwnerElements();
  if (ownerElements.Has(hpeBackground)) {
    FHooks.Tree().DoAdvancedHeaderDraw(FInfo, {hpeBackground});
  } else {
    FInfo.PaintRectangle = CutFarEnds(FCanvas.GetHandle(), bounds);
    PaintButton(column);
  }
  LayOutContent(column, bounds);
  PaintContent(column, THeaderPaintElements::All() - ownerElements);
  if (const THeaderPaintElements ownerContent = ownerElements - hpeBackground; !ownerContent.IsEmpty()) {
    const TDCStateGuard state(FCanvas);
    FHooks.Tree().DoAdvancedHeaderDraw(FInfo, ownerContent);
  }
}

void THeaderPainter::DescribeColumn(TTreeColumn& column, const TRect& bounds) {
  const TColumnMarks& marks = FHeader.GetColumns().GetMarks();
  const TTreeHeaderOptions options = FHeader.GetOptions();
  const TColumnIndex index = column.GetIndex();
  const bool enabled = column.GetOptions().Has(coEnabled);
  FInfo.Column = &column;
  FInfo.PaintRectangle = bounds;
  FInfo.IsHoverIndex = index == marks.HoverIndex && options.Has(hoHotTrack) && enabled;
  FInfo.IsDownIndex = index == marks.DownIndex;
  FInfo.IsEnabled = enabled && FTree.GetEnabled();
  FInfo.ShowHeaderGlyph = options.Has(hoShowImages) && FHeader.GetImages() != nullptr && column.GetImageIndex() >= 0;
  FInfo.ShowSortGlyph = index == FHeader.GetSortColumn() && options.Has(hoShowSortGlyphs);
  FInfo.DropMark = dmmNone;
  if (column.GetOptions().Has(coShowDropMark) && index == marks.DropTarget && index != marks.DragIndex) {
    FInfo.DropMark = marks.DropBefore ? dmmLeft : dmmRight;
  }
}

void THeaderPainter::PaintButton(const TTreeColumn& column) {
  const bool isLast = FHeader.GetColumns().GetNextColumn(column.GetIndex()) == InvalidColumn;
  const bool rightBorder = FInfo.ShowRightBorder || !isLast;
  if (FThemed) {
    const TThemedHeader released = FInfo.IsHoverIndex ? thHeaderItemHot : thHeaderItemNormal;
    DrawThemed(FCanvas.GetHandle(), FInfo.IsDownIndex ? thHeaderItemPressed : released, FInfo.PaintRectangle);
  } else if (FHeader.GetStyle() == hsXPStyle) {
    DrawXPButton(FCanvas.GetHandle(), FInfo.PaintRectangle, rightBorder, FInfo.IsDownIndex, FInfo.IsHoverIndex);
  } else {
    PaintEdges(column, rightBorder);
  }
}

void THeaderPainter::PaintEdges(const TTreeColumn& column, bool rightBorder) {
  const TTreeHeaderStyle style = FHeader.GetStyle();
  TEdge edge = GetNormalEdge(style);
  if (FInfo.IsDownIndex) {
    edge = GetPressedEdge(style);
  } else if (style == hsPlates && FInfo.IsHoverIndex && column.GetOptions().HasAll({coAllowClick, coEnabled})) {
    edge = kRaisedPlate;
  }
  ::DrawEdge(FCanvas.GetHandle(), &FInfo.PaintRectangle, edge.Kind, edge.Flags | (rightBorder ? BF_RIGHT : 0));
}

void THeaderPainter::LayOutContent(const TTreeColumn& column, const TRect& bounds) {
  FInfo.PaintRectangle = bounds.Inflated(-kButtonBorder, -kButtonBorder);
  const TRect client = FInfo.PaintRectangle.Moved(FInfo.IsDownIndex ? TPoint(1, 1) : TPoint());
  column.ComputeHeaderLayout(FCanvas.GetHandle(), client, FInfo.ShowHeaderGlyph, FInfo.ShowSortGlyph, FInfo.GlyphPos,
                             FInfo.SortGlyphPos, FInfo.TextRectangle);
}

void THeaderPainter::PaintContent(const TTreeColumn& column, THeaderPaintElements elements) {
  const TCustomImageList* images = FHeader.GetImages();
  if (elements.Has(hpeHeaderGlyph) && FInfo.ShowHeaderGlyph && images != nullptr) {
    const bool coversSortGlyph = FInfo.ShowSortGlyph && !column.UseRightToLeftReading() &&
                                 FInfo.GlyphPos.x + images->GetWidth() > FInfo.SortGlyphPos.x;
    if (!coversSortGlyph) {
      images->Draw(FCanvas, FInfo.GlyphPos.x, FInfo.GlyphPos.y, column.GetImageIndex(), FInfo.IsEnabled);
    }
  }
  if (elements.Has(hpeText) && !column.GetText().empty()) {
    const UINT format = DT_LEFT | DT_TOP | DT_NOPREFIX | (column.UseRightToLeftReading() ? DT_RTLREADING : 0);
    DrawButtonText(column.GetText(), FInfo.TextRectangle, FInfo.IsEnabled, FInfo.IsHoverIndex && !FThemed, format);
  }
  if (elements.Has(hpeSortGlyph) && FInfo.ShowSortGlyph) {
    DrawSortGlyph();
  }
  if (elements.Has(hpeDropMark) && FInfo.DropMark != dmmNone) {
    DrawDropMark();
  }
}

void THeaderPainter::DrawButtonText(WideString caption, TRect bounds, bool enabled, bool hot, UINT drawFormat) {
  const TDCStateGuard state(FCanvas);
  const HDC dc = FCanvas.GetHandle();
  if (MeasureTextWidth(dc, caption) > bounds.Width()) {
    caption = ShortenString(dc, caption, bounds.Width());
  }
  ::SetBkMode(dc, TRANSPARENT);
  const auto draw = [&](TColor color, TRect place) {
    ::SetTextColor(dc, ColorToRGB(color));
    DrawWideText(dc, caption, place, drawFormat);
  };
  if (enabled) {
    draw(hot ? FTree.GetColors().GetHeaderHotColor() : FHeader.GetFont().GetColor(), bounds);
  } else {
    draw(clBtnHighlight, bounds.Moved({1, 1}));
    draw(clBtnShadow, bounds);
  }
}

void THeaderPainter::DrawSortGlyph() {
  const int ascending = FThemed ? kThemedSortAscendingImage : kSortAscendingImage;
  const int descending = FThemed ? kThemedSortDescendingImage : kSortDescendingImage;
  SharedImages().GetUtilityImages().Draw(FCanvas, FInfo.SortGlyphPos.x, FInfo.SortGlyphPos.y,
                                         FHeader.GetSortDirection() == sdAscending ? ascending : descending);
}

void THeaderPainter::DrawDropMark() {
  const TCustomImageList& images = SharedImages().GetUtilityImages();
  const TRect& bounds = FInfo.PaintRectangle;
  const int y = (bounds.top + bounds.bottom - images.GetHeight()) / 2;
  if (FInfo.DropMark == dmmLeft) {
    images.Draw(FCanvas, bounds.left, y, kDropMarkLeftImage);
  } else {
    images.Draw(FCanvas, bounds.right - images.GetWidth(), y, kDropMarkRightImage);
  }
}

}  // namespace tamsenvue
