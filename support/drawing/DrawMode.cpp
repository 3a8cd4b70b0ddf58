#include "support/drawing/DrawMode.h"

#include "support/core/OdcApplication.h"
#include "support/system/SystemInfo.h"

namespace tamsenvue {
namespace {

TRect LogicalClipRect(HDC dc, const TRect& bounds, int clipOffset) {
  if (clipOffset == 0) {
    return bounds;
  }
  TPoint origin;
  ::LPtoDP(dc, &origin, 1);
  return bounds.Moved(TPoint::FromLParam(clipOffset) - origin);
}

}  // namespace

TOdcClipScope::TOdcClipScope(TCanvas& canvas, const TRect& bounds, int clipOffset)
    : FGuard(canvas.GetHandle(), LogicalClipRect(canvas.GetHandle(), bounds, clipOffset)) {}

TOdcPaletteScope::TOdcPaletteScope(TCanvas& canvas, HPALETTE palette) : FDC(canvas.GetHandle()) {
  if (palette != nullptr) {
    FPrevious = ::SelectPalette(FDC, palette, FALSE);
    ::RealizePalette(FDC);
  }
}

TOdcPaletteScope::~TOdcPaletteScope() {
  if (FPrevious != nullptr) {
    ::SelectPalette(FDC, FPrevious, TRUE);
  }
}

bool OdcUsesPalette(TOdcDrawMode mode) {
  constexpr int kMaxPaletteDepth = 8;
  if ((mode & kDrawPalette) == 0) {
    return false;
  }
  return !OdcApplication().GetOptions().Has(aoAutoRealizePalette) || OdcSIColorDepth() > kMaxPaletteDepth;
}

}  // namespace tamsenvue
