#include "controls/lists/ListBoxPainter.h"

#include "controls/base/Common.h"
#include "framework/graphics/Guards.h"
#include "support/drawing/Frames.h"
#include "support/drawing/Text3D.h"
#include "support/system/Themes.h"

namespace tamsenvue {

void OdcDrawLines(TCanvas& canvas, std::initializer_list<TPoint> points, TColor color, TPenStyle style) {
  canvas.GetBrush().SetStyle(bsClear);
  canvas.GetPen().SetWidth(1);
  canvas.GetPen().SetStyle(style);
  canvas.GetPen().SetColor(color);
  canvas.Polyline({points.begin(), points.size()});
}

void TListBoxPainter::PaintRow(const DRAWITEMSTRUCT& item) {
  const int index = FList.GetCount() > 0 ? static_cast<int>(item.itemID) : -1;
  const auto state = TOwnerDrawState::FromBits(item.itemState);
  const bool showsSelection = FList.GetEnabled() && (FList.Focused() || !FList.GetHideSelection());
  TRect bounds = item.rcItem;
  FCanvas.PaintOn(item.hDC, [&] {
    FCanvas.GetFont().Assign(&FList.GetFont());
    PaintRowBackground(bounds, index >= 0 && state.Has(odSelected) && showsSelection);
    if (index >= 0) {
      if (FList.FExtent > FList.GetWidth()) {
        bounds.right = 2 * FLook.Margin + FList.FExtent;
      }
      FList.DrawItem(index, bounds, state);
    }
    if (FLook.HorzGridLine) {
      DrawGridLine(bounds);
    }
    if (state.Has(odFocused) && FList.GetEnabled() && !FLook.HideFocus) {
      DrawFocus(bounds);
    }
  });
}

bool TListBoxPainter::RestoreBack(TCanvas& canvas, const TRect& bounds) {
  return FList.CheckOptimized() && FList.BackDrawArea(canvas, bounds, bounds.TopLeft(), 0);
}

void TListBoxPainter::PaintRowBackground(const TRect& bounds, bool selected) {
  FCanvas.GetBrush().SetColor(selected ? FLook.SelectedColor : GetBackColor());
  if (selected) {
    FCanvas.GetFont().SetColor(FLook.SelectedFontColor);
    FCanvas.GetFont().SetStyle(FLook.SelectedFontStyle);
  }
  if (selected || !RestoreBack(FCanvas, bounds)) {
    FCanvas.FillRect(bounds);
  }
}

void TListBoxPainter::DrawRowText(const WideString& text, const TRect& bounds) {
  UINT format = DT_NOPREFIX | DT_VCENTER | (FList.GetMultiLine() ? DT_WORDBREAK : DT_SINGLELINE);
  format |= FList.GetLargeTextOptions() == lbltEndEllipsis ? DT_END_ELLIPSIS : 0;
  format |= FList.GetLargeTextOptions() == lbltPathEllipsis ? DT_PATH_ELLIPSIS : 0;
  OdcDrawTextExt(FCanvas, text, &FList.GetFont3D(), bounds, FList.DrawTextBiDiModeFlags(format),
                 {FList.GetEnabled() ? TOdcDrawTextStyle::dtEnabled : TOdcDrawTextStyle::dtDisabled});
}

void TListBoxPainter::DrawGridLine(const TRect& bounds) {
  const int y = bounds.bottom - 1;
  OdcDrawLines(FCanvas, {{bounds.left, y}, {bounds.right, y}}, FLook.HorzGridColor, FLook.HorzGridStyle);
}

void TListBoxPainter::DrawFocus(TRect bounds) {
  if (bounds.Height() == 0) {
    bounds.bottom = bounds.top + FList.GetItemHeight();
  }
  if (!FLook.BeveledFocus) {
    FCanvas.GetBrush().SetColor(GetBackColor());
    FCanvas.GetFont().SetColor(FList.GetFont().GetColor());
    FCanvas.DrawFocusRect(bounds);
    return;
  }
  const TPoint bottomLeft(bounds.left, bounds.bottom - 1);
  const TPoint topRight(bounds.right - 1, bounds.top);
  OdcDrawLines(FCanvas, {bottomLeft, bounds.TopLeft(), topRight}, FLook.BevelFocusShadowColor);
  OdcDrawLines(FCanvas, {topRight, {topRight.x, bottomLeft.y}, bottomLeft}, FLook.BevelFocusLightColor);
}

bool TListBoxPainter::Erase(HDC dc) {
  TCanvas canvas(dc);
  const TRect bounds = canvas.GetClipRect();
  if (!RestoreBack(canvas, bounds)) {
    OdcFillSolid(canvas, bounds, GetBackColor());
  }
  return true;
}

void TListBoxPainter::DrawBorder() {
  const TWindowDC dc = TWindowDC::Whole(FList.GetWindowHandle());
  TCanvas canvas(dc.get());
  TRect bounds(TPoint(), FList.GetBoundsRect().Size());
  const int width = FList.GetFrameWidth();
  const TClipGuard clip(dc.get());
  ::ExcludeClipRect(dc.get(), width, width, bounds.right - width, bounds.bottom - width);

  if (FList.UseXP()) {
    DrawThemedBorder(canvas, bounds);
  } else if (FList.Focused() || FList.FMouseOver) {
    OdcDrawStdFrame(canvas, bounds, TOdcBorderStyle::lsLoweredExt);
  } else if (!FList.CheckOptimized() || !FList.BackDrawArea(canvas, bounds, {-width, -width}, 0)) {
    OdcFillSolid(canvas, bounds, GetBackColor());
  }
}

void TListBoxPainter::DrawThemedBorder(TCanvas& canvas, const TRect& bounds) {
  int state = FList.Focused() ? ETS_FOCUSED : ETS_NORMAL;
  if (!FList.GetEnabled()) {
    state = ETS_DISABLED;
  } else if (FList.FMouseOver && !FList.Focused()) {
    state = ETS_HOT;
  }
  TOdcTheme(FList.GetWindowHandle(), VSCLASS_EDIT).DrawBackground(canvas.GetHandle(), EP_EDITTEXT, state, bounds);
}

}  // namespace tamsenvue
