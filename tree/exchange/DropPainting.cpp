#include "tree/exchange/DropPainting.h"

#include <array>

#include "framework/graphics/Guards.h"
#include "tree/BaseTree.h"
#include "tree/Platform.h"
#include "tree/paint/DragImage.h"

namespace tamsenvue {
namespace {

TRegionHandle RegionOf(const TRect& area) {
  return TRegionHandle(GdiCheck(::CreateRectRgnIndirect(&area)));
}

TRegionHandle Without(TRegionHandle region, const TRect& hole) {
  ::CombineRgn(region.get(), region.get(), RegionOf(hole).get(), RGN_DIFF);
  return region;
}

// The part of the screen in which the tree's window is not covered.
TRegionHandle VisibleRegionOf(TBaseTree& tree) {
  HWND window = tree.GetHandle();
  const TWindowDC dc(window, ::GetDCEx(window, nullptr, DCX_WINDOW | DCX_CACHE | DCX_CLIPCHILDREN | DCX_CLIPSIBLINGS));
  TRegionHandle region = RegionOf({});
  ::GetRandomRgn(dc.get(), region.get(), SYSRGN);
  if (!Platform().IsWinNT) {
    const TPoint origin = tree.GetClientOrigin();
    ::OffsetRgn(region.get(), origin.x, origin.y);
  }
  return region;
}

}  // namespace

void PaintDropMark(TCanvas& canvas, const TRect& row, TDropMode mode, TColor color) {
  if (mode != dmAbove && mode != dmBelow) {
    return;
  }
  const TPenGuard pen(canvas);
  const TBrushGuard brush(canvas);
  canvas.GetPen().SetStyle(psClear);
  canvas.GetBrush().SetColor(color);

  // A bar along one edge of the row, with a tooth at each end that points into the row.
  const int left = row.left;
  const int right = row.right;
  const int top = row.top;
  const int bottom = row.bottom;
  const std::array<TPoint, 6> above{{{left + 2, top},
                                     {right - 2, top},
                                     {right - 2, top + 6},
                                     {right - 6, top + 2},
                                     {left + 6, top + 2},
                                     {left + 2, top + 6}}};
  const std::array<TPoint, 6> below{{{left + 2, bottom - 1},
                                     {right - 2, bottom - 1},
                                     {right - 2, bottom - 8},
                                     {right - 7, bottom - 3},
                                     {left + 7, bottom - 3},
                                     {left + 2, bottom - 8}}};
  canvas.Polygon(mode == dmAbove ? above : below);
}

void RepaintAroundImage(TBaseTree& tree, TTreeDragImage& image, const TRect& area, bool updateNCArea,
                        bool reshowImage) {
  const TRect client = tree.GetClientRect();
  const TRect shown = area.Intersection(client);
  if (shown.IsEmpty()) {
    return;
  }
  image.RecaptureBackground(tree, shown, VisibleRegionOf(tree).get(), updateNCArea, reshowImage);

  constexpr UINT kAtOnce = RDW_INVALIDATE | RDW_NOERASE | RDW_NOCHILDREN | RDW_UPDATENOW;
  HWND window = tree.GetHandle();
  const TPoint toClient = -tree.GetClientOrigin();
  const TRect covered = image.GetDragImageRect().Moved(toClient);
  if (updateNCArea) {
    TRect bounds;
    ::GetWindowRect(window, &bounds);
    const TRegionHandle frame = Without(Without(RegionOf(bounds.Moved(toClient)), client), covered);
    ::RedrawWindow(window, nullptr, frame.get(), kAtOnce | RDW_FRAME);
  }
  ::RedrawWindow(window, nullptr, Without(RegionOf(shown), covered).get(), kAtOnce);
}

}  // namespace tamsenvue
