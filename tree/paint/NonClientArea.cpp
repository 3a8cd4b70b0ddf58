#include "tree/paint/NonClientArea.h"

#include "framework/graphics/Guards.h"
#include "tree/BaseTree.h"
#include "tree/Platform.h"
#include "tree/columns/Header.h"
#include "tree/theme/ThemeSrv.h"

namespace tamsenvue {
namespace {

// In place of a region, WM_NCPAINT passes this for the whole non-client area.
constexpr WPARAM kWholeFrame = 1;

bool HasClientEdge(HWND window) {
  return (::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
}

HDC GetFrameDC(HWND window, HRGN updateRegion) {
  constexpr DWORD kFlags = DCX_WINDOW | DCX_CACHE | DCX_CLIPSIBLINGS | DCX_VALIDATE;
  if (updateRegion == nullptr || !Platform().IsWinNT) {
    return ::GetDCEx(window, nullptr, kFlags);
  }
  // A DC takes its region over, and the message's is not ours to give.
  TRegionHandle copy(GdiCheck(::CreateRectRgn(0, 0, 0, 0)));
  ::CombineRgn(copy.get(), updateRegion, nullptr, RGN_COPY);
  return ::GetDCEx(window, copy.release(), kFlags | DCX_INTERSECTRGN);
}

UINT CutStyle(TBevelCut cut, UINT lowered, UINT raised) {
  return cut == TBevelCut::bvLowered ? lowered : cut == TBevelCut::bvRaised ? raised : 0;
}

// Returns what is left inside.
TRect PaintBevel(HDC dc, TRect bounds, const TBevelSettings& bevel, bool ctl3D) {
  const UINT style =
      CutStyle(bevel.Inner, BDR_SUNKENINNER, BDR_RAISEDINNER) | CutStyle(bevel.Outer, BDR_SUNKENOUTER, BDR_RAISEDOUTER);
  const UINT kind = bevel.Kind == bkSoft ? BF_SOFT : bevel.Kind == bkFlat ? BF_FLAT : 0;
  ::DrawEdge(dc, &bounds, style, bevel.Edges.ToBits() | kind | (ctl3D ? 0 : BF_MONO));

  const int size = bevel.Width * ((bevel.Inner != TBevelCut::bvNone) + (bevel.Outer != TBevelCut::bvNone));
  const auto inset = [&](TBevelEdge edge) { return bevel.Edges.Has(edge) ? size : 0; };
  return {bounds.left + inset(beLeft), bounds.top + inset(beTop), bounds.right - inset(beRight),
          bounds.bottom - inset(beBottom)};
}

}  // namespace

bool TNonClientArea::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      WMNCCalcSize(message);
      return true;
    case WM_NCPAINT:
      WMNCPaint(message);
      return true;
    case WM_PRINT:
      WMPrint(message);
      return true;
    default:
      return false;
  }
}

void TNonClientArea::WMNCCalcSize(TMessage& message) {
  FTree.DispatchInherited(message);
  const TTreeHeader& header = FTree.GetHeader();
  if (header.IsVisible()) {
    // Both forms of the message start with the proposed client rectangle.
    RECT& client = *message.LParamAs<RECT>();
    client.top = std::min(client.top + header.GetHeight(), client.bottom);
  }
}

// Once drawing is switched back on after an update, the system may ask for the frame with a region that lies in the
// client area, where nothing of the frame shows: painting it there would draw nothing, at the cost of its themed parts.
bool TNonClientArea::ReachesFrame(HRGN updateRegion) const {
  TRect asked;
  if (updateRegion == nullptr || ::GetRgnBox(updateRegion, &asked) == ERROR) {
    return true;
  }
  TRect client = FTree.GetClientRect();
  ::MapWindowPoints(FTree.GetWindowHandle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  return asked.Intersection(client) != asked;
}

void TNonClientArea::WMNCPaint(TMessage& message) {
  const HWND window = FTree.GetWindowHandle();
  const HRGN updateRegion = message.WParam == kWholeFrame ? nullptr : message.WParamAs<HRGN>();
  if (!ReachesFrame(updateRegion)) {
    return;
  }
  PaintSystemBorder(message, updateRegion);
  if (const TWindowDC dc(window, GetFrameDC(window, updateRegion)); dc.get() != nullptr) {
    PaintHeader(dc.get());
    FPaintHooks.OriginalWMNCPaint(dc.get());
  }
  if (FTree.HasState(tsUseThemes)) {
    ThemeServices().PaintBorder(FTree, false);
  }
}

// The scroll bars and the border, except for a client edge that the theme will paint.
void TNonClientArea::PaintSystemBorder(TMessage& message, HRGN updateRegion) {
  const HWND window = FTree.GetWindowHandle();
  if (!FTree.HasState(tsUseThemes) || !HasClientEdge(window)) {
    FTree.DefaultHandler(message);
    return;
  }
  TRect inside;
  ::GetWindowRect(window, &inside);
  inside.Inflate(-::GetSystemMetrics(SM_CXEDGE), -::GetSystemMetrics(SM_CYEDGE));
  const TRegionHandle region(GdiCheck(::CreateRectRgnIndirect(&inside)));
  if (updateRegion != nullptr) {
    ::CombineRgn(region.get(), region.get(), updateRegion, RGN_AND);
  }
  ::DefWindowProcW(window, WM_NCPAINT, ToWParam(region.get()), 0);
}

void TNonClientArea::WMPrint(TMessage& message) {
  if (IsPrintWanted(message, FTree.GetWindowHandle())) {
    PaintHeader(message.WParamAs<HDC>());
  }
  FTree.DefaultHandler(message);
}

void TNonClientArea::PaintHeader(HDC dc) {
  const TTreeHeader& header = FTree.GetHeader();
  if (header.IsVisible()) {
    header.GetColumns().PaintHeader(dc, header.GetHeaderRect(), -FTree.GetEffectiveOffsetX());
  }
}

TSize GetWindowBorderDimensions(HWND window) {
  const LONG style = ::GetWindowLongW(window, GWL_STYLE);
  const auto thickness = [&](int frameMetric, int edgeMetric) {
    return ((style & WS_BORDER) != 0 ? 1 : 0) + ((style & WS_THICKFRAME) != 0 ? ::GetSystemMetrics(frameMetric) : 0) +
           (HasClientEdge(window) ? ::GetSystemMetrics(edgeMetric) : 0);
  };
  return {-thickness(SM_CXDLGFRAME, SM_CXEDGE), -thickness(SM_CYDLGFRAME, SM_CYEDGE)};
}

void PaintBevelAndBorder(HDC dc, TRect bounds, const TBaseTree& tree) {
  const TBevelSettings& bevel = tree.GetBevelSettings();
  if (bevel.Kind != bkNone) {
    bounds = PaintBevel(dc, bounds, bevel, tree.GetCtl3D());
  }
  if (bevel.BorderWidth > 0) {
    const TClipGuard clip(dc);
    const TRect inside = bounds.Inflated(-bevel.BorderWidth, -bevel.BorderWidth);
    ::ExcludeClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    const TBrushHandle brush(GdiCheck(::CreateSolidBrush(ColorToRGB(tree.GetColors().GetBorderColor()))));
    ::FillRect(dc, &bounds, brush.get());
  }
}

bool IsPrintWanted(const TMessage& message, HWND window) {
  return (message.LParam & PRF_CHECKVISIBLE) == 0 || ::IsWindowVisible(window);
}

}  // namespace tamsenvue
