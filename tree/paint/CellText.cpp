#include "tree/paint/CellText.h"

#include <algorithm>

#include "framework/graphics/Guards.h"
#include "tree/columns/Header.h"
#include "tree/paint/FontWatch.h"
#include "tree/paint/NodeGeometry.h"
#include "tree/paint/TextRoutines.h"

namespace tamsenvue {
namespace {

constexpr UINT kSingleLineFormat = DT_NOPREFIX | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kMultilineFormat = DT_NOPREFIX | DT_WORDBREAK | DT_END_ELLIPSIS | DT_EDITCONTROL;

void ApplyBackgroundMode(TCanvas& canvas) {
  canvas.SetBackgroundMode((canvas.GetTextFlags() & ETO_OPAQUE) != 0 ? OPAQUE : TRANSPARENT);
}

}  // namespace

bool TCellText::HandleMessage(TMessage& message) {
  if (message.Msg != WM_SETFONT) {
    return false;
  }
  FTree.DispatchInherited(message);
  MeasureFont(message.WParamAs<HFONT>());
  ForgetAllWidths();
  return true;
}

// --- Measuring -------------------------------------------------------------------------------------------------------

void TCellText::MeasureFont(HFONT font) {
  const TMemoryDC dc(GdiCheck(::CreateCompatibleDC(nullptr)));
  const TSelectGuard selected(dc.get(), font);
  FTextHeight = MeasureLineHeight(dc.get());
  FEllipsisWidth = MeasureTextWidth(dc.get(), kEllipsis);
}

void TCellText::WithMeasuringCanvas(const std::function<void(TCanvas&)>& measure) {
  if (FTree.HandleAllocated()) {
    measure(FTree.GetCanvas());
    return;
  }
  const TWindowDC screen;
  TCanvas canvas(screen.get());
  measure(canvas);
}

std::uint32_t* TCellText::GetCachedWidth(const TTreeNode* node) const {
  return static_cast<std::uint32_t*>(Tree().InternalData(node));
}

void TCellText::ForgetWidth(const TTreeNode* node) {
  if (std::uint32_t* width = GetCachedWidth(node)) {
    *width = 0;
  }
}

void TCellText::ForgetAllWidths() {
  for (TTreeNode* node = FTree.GetFirstNoInit(); node != nullptr; node = FTree.GetNextNoInit(node)) {
    ForgetWidth(node);
  }
}

int TCellText::GetNodeWidth(TTreeNode* node, TColumnIndex column, TCanvas* canvas) {
  const auto measure = [&] {
    const WideString text = Tree().GetText(node, column);
    int width = 0;
    const auto measureOn = [&](TCanvas& target) { width = Tree().CalculateTextWidth(target, node, column, text); };
    canvas != nullptr ? measureOn(*canvas) : WithMeasuringCanvas(measureOn);
    return width;
  };

  if (column > NoColumn && FTree.GetMultiline(node)) {
    return FTree.GetHeader().GetColumns()[column].GetWidth();
  }
  if (column != FTree.GetHeader().GetMainColumn()) {
    return measure();
  }
  if (Store(FMeasuredTextMargin, FTree.GetTextMargin())) {
    ForgetAllWidths();
  }
  std::uint32_t* cached = GetCachedWidth(node);
  if (cached == nullptr) {
    return 0;
  }
  if (*cached != 0) {
    return static_cast<int>(*cached);
  }
  const int width = measure();
  // The owner may have deleted the node meanwhile.
  if (FTree.IsLiveNode(node)) {
    *cached = static_cast<std::uint32_t>(width);
  }
  return width;
}

int TCellText::ComputeNodeHeight(TCanvas& canvas, TTreeNode* node, TColumnIndex column, const WideString& text) {
  const TCellDirection direction = GetCellDirection(FTree, column);
  const int width = column > NoColumn ? FTree.GetHeader().GetColumns()[column].GetWidth() : FTree.GetClientWidth();
  TTreePaintInfo cell{.Canvas = &canvas,
                      .Node = node,
                      .Column = column,
                      .CellRect = {0, 0, width, 0},
                      .Alignment = direction.Alignment,
                      .BidiMode = direction.BidiMode};
  TColumnIndex next = InvalidColumn;
  Tree().AdjustPaintCellRect(cell, next);
  const UINT format = DT_NOPREFIX | DT_CALCRECT | DT_WORDBREAK | (cell.IsLeftToRight() ? 0 : DT_RTLREADING | DT_RIGHT);
  DrawWideText(canvas.GetHandle(), text, cell.CellRect, format);
  return cell.CellRect.Height();
}

int TCellText::ChooseFont(TTreeNode* node, TColumnIndex column, TFont& font) {
  int height = FTextHeight;
  WithMeasuringCanvas([&](TCanvas& canvas) {
    canvas.GetFont().Assign(&font);
    const TFontWatch watch(canvas);
    Tree().DoPaintText(node, canvas, column, ttNormal);
    if (watch.HasChanged() || !FTree.HandleAllocated()) {
      font.Assign(&canvas.GetFont());
      height = MeasureLineHeight(canvas.GetHandle());
    }
  });
  return height;
}

TColumnIndex TCellText::SpanEmptyColumns(TTreePaintInfo& paintInfo) {
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  TColumnIndex next = columns.GetNextVisibleColumn(paintInfo.Column);
  while (columns.IsValidColumn(next) && Tree().ColumnIsEmpty(paintInfo.Node, next) &&
         !columns[next].UseRightToLeftReading()) {
    paintInfo.CellRect.right = std::min<LONG>(paintInfo.CellRect.right + columns[next].GetWidth(), kMaxColumnsWidth);
    next = columns.GetNextVisibleColumn(next);
  }
  return next;
}

// --- Painting --------------------------------------------------------------------------------------------------------

void TCellText::Paint(TTreePaintInfo& paintInfo) {
  if (WideString text = Tree().GetText(paintInfo.Node, paintInfo.Column); !text.empty()) {
    PaintNormalText(paintInfo, std::move(text));
  }
  if (Tree().HasOption(toShowStaticText) && FTree.GetAlignment() != taCenter && !paintInfo.Node->Has(vsMultiline)) {
    WideString text;
    Tree().DoGetText(paintInfo.Node, paintInfo.Column, ttStatic, text);
    if (!text.empty()) {
      PaintStaticText(paintInfo, text);
    }
  }
}

bool TCellText::IsHighlighted(const TTreeNode* node) const {
  if (node == FTree.GetDropTargetNode()) {
    return node->Has(vsSelected) || FTree.GetLastDropMode() == dmOnNode;
  }
  return node->Has(vsSelected) && FTree.HasFocusedLook();
}

bool TCellText::FinishFont(const TTreePaintInfo& paintInfo, TStringTreeTextType textType) {
  TCanvas& canvas = *paintInfo.Canvas;
  canvas.SetTextFlags(0);
  const TFontWatch watch(canvas);
  Tree().DoPaintText(paintInfo.Node, canvas, paintInfo.Column, textType);
  const bool changedByOwner = watch.HasChanged();
  if (paintInfo.Node->Has(vsDisabled) || !FTree.GetEnabled()) {
    canvas.GetFont().SetColor(FTree.GetColors().GetDisabledColor());
  }
  return changedByOwner;
}

void TCellText::PaintNormalText(TTreePaintInfo& paintInfo, WideString text) {
  TCanvas& canvas = *paintInfo.Canvas;
  TFont& font = canvas.GetFont();
  font.Assign(&FTree.GetFont());
  if (FTree.HasOption(toHotTrack) && paintInfo.Node == FTree.GetHotNode()) {
    font.SetStyle(font.GetStyle() + fsUnderline);
    font.SetColor(FTree.GetColors().GetHotColor());
  }
  const bool markedColumn = paintInfo.Column == FTree.GetFocusedColumn() || FTree.HasOption(toFullRowSelect);
  if (paintInfo.PaintOptions.Has(poDrawSelection) && markedColumn && IsHighlighted(paintInfo.Node)) {
    font.SetColor(clHighlightText);
  }
  const bool ownFont = FinishFont(paintInfo, ttNormal);

  const int margin = FTree.GetTextMargin();
  const TRect bounds = paintInfo.ContentRect.Inflated(-margin, 0);
  const bool multiline = paintInfo.Node->Has(vsMultiline);
  TAlignment alignment = paintInfo.Alignment;
  if (!multiline && ownFont) {
    paintInfo.NodeWidth = MeasureTextWidth(canvas.GetHandle(), text) + 2 * margin;
  }
  if (!multiline && paintInfo.Column > NoColumn && paintInfo.NodeWidth - 2 * margin > bounds.Width()) {
    text = Tree().DoShortenString(canvas, paintInfo.Node, paintInfo.Column, text, bounds.Width(),
                                  ownFont ? 0 : FEllipsisWidth);
    alignment = alignment == taCenter ? taLeftJustify : alignment;
  }
  ApplyBackgroundMode(canvas);
  Tree().DoTextDrawing(paintInfo, text, bounds,
                       (multiline ? kMultilineFormat : kSingleLineFormat) | AlignmentFlags(alignment) |
                           (paintInfo.IsLeftToRight() ? 0 : DT_RTLREADING));
}

void TCellText::PaintStaticText(const TTreePaintInfo& paintInfo, const WideString& text) {
  TCanvas& canvas = *paintInfo.Canvas;
  canvas.GetFont().Assign(&FTree.GetFont());
  if (paintInfo.PaintOptions.Has(poDrawSelection) && FTree.HasOption(toFullRowSelect) &&
      IsHighlighted(paintInfo.Node)) {
    canvas.GetFont().SetColor(clHighlightText);
  }
  FinishFont(paintInfo, ttStatic);

  TRect bounds = paintInfo.ContentRect;
  const int taken = paintInfo.NodeWidth + FTree.GetTextMargin();
  if (paintInfo.Alignment == taRightJustify) {
    bounds.right -= taken;
  } else {
    bounds.left += taken;
  }
  if (!bounds.IsEmpty()) {
    ApplyBackgroundMode(canvas);
    DrawWideText(canvas.GetHandle(), text, bounds, kSingleLineFormat);
  }
}

}  // namespace tamsenvue
