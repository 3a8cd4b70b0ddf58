#include "controls/lists/ColumnPainter.h"

#include "controls/base/Common.h"
#include "controls/lists/ColumnRows.h"
#include "controls/lists/ListBoxPainter.h"

namespace tamsenvue {
namespace {

constexpr int kPlainTextIndent = 2;
// A vertical line that would lie this near the list's edge is left out.
constexpr int kEdgeTolerance = 1;

}  // namespace

void TColumnPainter::PaintRow(int index, const TRect& bounds, TOwnerDrawState state) {
  if (FBox.GetStyle() != lbStandard && FBox.OnDrawItem) {
    FBox.OnDrawItem(&FBox, index, bounds, state);
    return;
  }
  PaintBackground(index, bounds, state);
  FBox.OnPrepareDrawItem(&FBox, index, bounds, state);

  const WideString row(TrimRow(FBox.GetList().GetStringValue(index), FLook.Delimiter));
  if (row.empty()) {
    return;
  }
  DrawColumns(row, bounds);
  if (FLook.GridLines == glVertical || FLook.GridLines == glBoth) {
    DrawVerticalLines(bounds.left);
  }
  if (FLook.GridLines == glHorizontal || FLook.GridLines == glBoth) {
    const int y = bounds.bottom - 1;
    OdcDrawLines(FCanvas, {{bounds.left, y}, {bounds.right, y}}, FLook.GridHorzColor, FLook.GridHorzStyle);
  }
}

void TColumnPainter::PaintBackground(int index, const TRect& bounds, TOwnerDrawState state) {
  const TOdcMyListBox& list = FBox.GetList();
  TFont& font = FCanvas.GetFont();
  font.Assign(&list.GetFont());
  TColor backColor = list.GetColor();
  if (state.Has(odSelected)) {
    backColor = FLook.SelectedColor;
    font.SetColor(FLook.SelectedFontColor);
    font.SetStyle(FLook.SelectedFontStyle);
  } else if (FLook.AlternateColors && index % 2 != 0) {
    backColor = FLook.AltLineColor;
    font.SetColor(FLook.AltFontColor);
  }
  if (!state.Has(odSelected) && !list.GetEnabled()) {
    font.SetColor(clGrayText);
  }
  FBox.OnGetLineSettings(&FBox, index, state, backColor, font);
  if (!FBox.GetTransparent()) {
    OdcFillSolid(FCanvas, bounds, backColor);
  }
  FCanvas.GetBrush().SetStyle(bsClear);
}

UINT TColumnPainter::GetTextFormat() const {
  UINT format = DT_NOPREFIX | FBox.DrawTextBiDiModeFlagsReadingOnly();
  format |= FLook.ColumnOptions.Has(loPathEllipsis) ? DT_PATH_ELLIPSIS : 0;
  format |= FLook.ColumnOptions.Has(loEndEllipsis) ? DT_END_ELLIPSIS : 0;
  format |= FLook.ColumnOptions.Has(loEditControl) ? DT_EDITCONTROL : 0;
  return format;
}

void TColumnPainter::DrawColumns(const WideString& row, const TRect& bounds) {
  const THeaderSections& sections = FBox.GetHeaderSections();
  if (sections.GetCount() == 0) {
    TRect text(bounds.left + kPlainTextIndent, bounds.top, bounds.right, bounds.bottom);
    FCanvas.DrawText(row, text, GetTextFormat());
    return;
  }
  const int rightLimit = FBox.GetList().GetClientWidth() - 1;
  int left = bounds.left;
  for (int column = 0; column < sections.GetCount(); ++column) {
    const THeaderSection& section = *sections.GetItem(column);
    const int right = std::min(left + section.GetWidth() - 1, rightLimit);
    if (TRect cell(left + 1, bounds.top, right, bounds.bottom); !cell.IsEmpty()) {
      FCanvas.DrawText(FBox.GetPartString(row, column), cell, GetTextFormat() | AlignmentFlags(section.GetAlignment()));
    }
    left = right + 1;
  }
}

void TColumnPainter::DrawVerticalLines(int left) {
  const TRect client = FBox.GetList().GetClientRect();
  int x = left;
  for (int column = 0; column < FBox.GetHeaderSections().GetCount(); ++column) {
    x += FBox.GetHeader().GetSectionWidth(column);
    if (std::abs(x - client.right) > kEdgeTolerance) {
      OdcDrawLines(FCanvas, {{x - 1, client.top}, {x - 1, client.bottom}}, FLook.GridVertColor, FLook.GridVertStyle);
    }
  }
}

}  // namespace tamsenvue
