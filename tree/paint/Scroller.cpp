#include "tree/paint/Scroller.h"

#include <cstdlib>

#include "framework/core/Numbers.h"
#include "framework/forms/Application.h"
#include "tree/columns/Header.h"
#include "tree/paint/DragImageHider.h"

namespace tamsenvue {
namespace {

int ClampOffset(int offset, int clientSize, int range) {
  return std::min(std::max(offset, clientSize - range), 0);
}

}  // namespace

// --- Messages --------------------------------------------------------------------------------------------------------

bool TTreeScroller::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_VSCROLL:
      WMVScroll(LOWORD(message.WParam));
      return true;
    case WM_HSCROLL:
      WMHScroll(LOWORD(message.WParam));
      return true;
    case WM_SIZE:
      FTree.DispatchInherited(message);
      WMSize();
      return true;
    case WM_SETREDRAW:
      FTree.DispatchInherited(message);
      WMSetRedraw(message.WParam != FALSE);
      return true;
    default:
      return false;
  }
}

void TTreeScroller::WMVScroll(int code) {
  const auto scrollBy = [this](int delta) { FTree.SetOffsetY(CheckedAdd(FOffset.y, delta)); };
  const int line = FTree.GetScrollBarOptions().GetVerticalIncrement();
  switch (code) {
    case SB_LINEUP:
      return scrollBy(line);
    case SB_LINEDOWN:
      return scrollBy(-line);
    case SB_PAGEUP:
      return scrollBy(FTree.GetClientHeight());
    case SB_PAGEDOWN:
      return scrollBy(-FTree.GetClientHeight());
    case SB_TOP:
      return FTree.SetOffsetY(0);
    case SB_BOTTOM:
      return FTree.SetOffsetY(-GetRangeY());
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      EnterState(tsThumbTracking);
      return FTree.SetOffsetY(-GetTrackPosition(SB_VERT));
    case SB_ENDSCROLL:
      LeaveState(tsThumbTracking);
      FTree.UpdateScrollBars(true);
      return FTree.InvalidateFrame();
  }
}

void TTreeScroller::WMHScroll(int code) {
  const int direction = FTree.UseRightToLeftAlignment() ? -1 : 1;
  const auto scrollBy = [&](int delta) { FTree.SetOffsetX(CheckedAdd(FOffset.x, direction * delta)); };
  const int line = FTree.GetScrollBarOptions().GetHorizontalIncrement();
  switch (code) {
    case SB_LINELEFT:
      return scrollBy(line);
    case SB_LINERIGHT:
      return scrollBy(-line);
    case SB_PAGELEFT:
      return scrollBy(FTree.GetClientWidth());
    case SB_PAGERIGHT:
      return scrollBy(-FTree.GetClientWidth());
    case SB_LEFT:
      return FTree.SetOffsetX(0);
    case SB_RIGHT:
      return FTree.SetOffsetX(-FRangeX);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      EnterState(tsThumbTracking);
      return SetEffectiveOffsetX(GetTrackPosition(SB_HORZ));
    case SB_ENDSCROLL:
      LeaveState(tsThumbTracking);
      return UpdateHorizontalScrollBar(false);
  }
}

// The message itself carries only 16 bits of the position.
int TTreeScroller::GetTrackPosition(int bar) const {
  SCROLLINFO info{.cbSize = sizeof(SCROLLINFO), .fMask = SIF_TRACKPOS};
  ::GetScrollInfo(FTree.GetWindowHandle(), bar, &info);
  return info.nTrackPos;
}

void TTreeScroller::WMSize() {
  if (!FTree.HandleAllocated() || FTree.GetTreeStates().HasAny({tsSizing, tsWindowCreating}) ||
      FTree.GetClientHeight() <= 0) {
    return;
  }
  const auto sizing = StateScope(tsSizing);
  TTreeHeader& header = FTree.GetHeader();
  header.RecalculateHeader();
  header.UpdateSpringColumns();
  FTree.UpdateScrollBars(true);
  if (FTree.IsEditing() && !header.GetUseColumns()) {
    FPaintHooks.Tell(&TTreePart::RowsMoved);
  }
}

// Nothing of the frame is drawn during an update, and the update's end repaints only the client area.
void TTreeScroller::WMSetRedraw(bool redraw) {
  const TFrameView view{FOffset, {FRangeX, GetRangeY()}};
  if (!redraw) {
    FViewWhenRedrawStopped = view;
  } else if (std::exchange(FViewWhenRedrawStopped, std::nullopt) != view) {
    FTree.InvalidateFrame();
  }
}

// --- Offsets ---------------------------------------------------------------------------------------------------------

int TTreeScroller::GetEffectiveOffsetX() const {
  const int position = FTree.UseRightToLeftAlignment() ? FRangeX - FTree.GetClientWidth() + FOffset.x : -FOffset.x;
  return std::max(position, 0);
}

void TTreeScroller::SetEffectiveOffsetX(int value) {
  FTree.SetOffsetX(FTree.UseRightToLeftAlignment() ? CheckedAdd(FTree.GetClientWidth() - FRangeX, value) : -value);
}

int TTreeScroller::GetRangeY() const {
  return CheckedAdd(FTree.GetContentHeight(), FBottomSpace);
}

void TTreeScroller::SetBottomSpace(int value) {
  if (value < 0) {
    RaiseRangeError();
  }
  if (Store(FBottomSpace, value)) {
    UpdateVerticalScrollBar(true);
  }
}

bool TTreeScroller::SetOffset(TPoint value, TScrollUpdateOptions options, const TRect* clipRect) {
  const TRect client = FTree.GetClientRect();
  value = {ClampOffset(value.x, client.Width(), FRangeX), ClampOffset(value.y, client.Height(), GetRangeY())};
  if (value == FOffset) {
    return false;
  }
  TPoint delta = value - std::exchange(FOffset, value);
  if (FTree.UseRightToLeftAlignment()) {
    delta.x = -delta.x;
  }
  Application().CancelHint();
  if (FTree.IsUpdating()) {
    FMouseTrackingDue = true;
  } else if (FTree.HandleAllocated()) {
    ShowScroll(delta, options, clipRect);
    TrackMouse();
  }
  FPaintHooks.DoScroll(delta.x, delta.y);
  return true;
}

void TTreeScroller::ShowScroll(TPoint delta, TScrollUpdateOptions options, const TRect* clipRect) {
  const TDragImageHider hider(FTree.HasState(tsFrameworkDragging));
  if (options.Has(suoScrollClientArea)) {
    ScrollClientArea(delta, clipRect);
  }
  if (options.Has(suoUpdateNCArea)) {
    UpdateFrame(delta, options);
  }
}

void TTreeScroller::ScrollClientArea(TPoint delta, const TRect* clipRect) {
  const HWND window = FTree.GetWindowHandle();
  if (FTree.ShowsBackground()) {
    // The picture stays in its place, so no pixels can be reused.
    MoveChildWindows(delta);
    ::InvalidateRect(window, nullptr, FALSE);
    return;
  }
  const int fixedWidth = FTree.GetHeader().GetColumns().GetVisibleFixedWidth();
  if (delta.x != 0 && fixedWidth > 0) {
    TRect scrolling = FTree.GetClientRect();
    scrolling.left = fixedWidth;
    ::ScrollWindow(window, std::exchange(delta.x, 0), 0, &scrolling, &scrolling);
  }
  if (delta != TPoint()) {
    ::ScrollWindow(window, delta.x, delta.y, clipRect, clipRect);
  }
}

void TTreeScroller::MoveChildWindows(TPoint delta) {
  HDWP batch = ::BeginDeferWindowPos(FTree.GetControlCount());
  for (TControl* control : FTree.GetControls()) {
    const auto* child = dynamic_cast<TWinControl*>(control);
    if (batch != nullptr && child != nullptr && child->HandleAllocated()) {
      batch = ::DeferWindowPos(batch, child->GetWindowHandle(), nullptr, child->GetLeft() + delta.x,
                               child->GetTop() + delta.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  if (batch != nullptr) {
    ::EndDeferWindowPos(batch);
  }
}

void TTreeScroller::UpdateFrame(TPoint delta, TScrollUpdateOptions options) {
  TTreeHeader& header = FTree.GetHeader();
  const bool repaint = options.Has(suoRepaintScrollbars);
  const bool hasHorizontalBar = FTree.GetScrollBarOptions().HasHorizontalBar();
  if (delta.x != 0) {
    if (options.Has(suoRepaintHeader) && header.IsVisible()) {
      header.Invalidate(nullptr);
    }
    if (hasHorizontalBar && !FTree.HasState(tsSizing)) {
      UpdateHorizontalScrollBar(repaint);
    }
  }
  if (delta.y != 0 && !FTree.GetTreeStates().HasAny({tsSizing, tsThumbTracking})) {
    UpdateVerticalScrollBar(repaint);
    // Without columns the width is that of the rows in view, and those are others now.
    if (hasHorizontalBar && !header.GetUseColumns() && !FTree.IsMouseSelecting()) {
      UpdateHorizontalScrollBar(repaint);
    }
  }
}

void TTreeScroller::TrackMouse() {
  FMouseTrackingDue = false;
  TPoint cursor;
  if (FTree.HandleAllocated() && ::GetCursorPos(&cursor)) {
    cursor = FTree.ScreenToClient(cursor);
    if (FTree.GetClientRect().Contains(cursor)) {
      FPaintHooks.Tell(&TTreePart::ScrolledUnder, cursor);
    }
  }
}

// --- Bringing a node into view ---------------------------------------------------------------------------------------

bool TTreeScroller::ScrollIntoView(TTreeNode* node, bool center, bool horizontally) {
  if (node == nullptr || node->IsRoot()) {
    return false;
  }
  FTree.SetVisiblePath(node, true);
  if (!FTree.IsLiveNode(node) || !FTree.GetFullyVisible(node)) {
    return false;
  }
  const TColumnIndex column = FTree.GetHeader().GetUseColumns() ? FTree.GetFocusedColumn() : NoColumn;
  const TRect bounds = FTree.GetDisplayRect(node, column, !FTree.HasOption(toGridExtensions));
  const bool scrolledVertically = RevealRow(bounds, center);
  const bool scrolledHorizontally = horizontally && RevealCell(bounds, column);
  return scrolledVertically || scrolledHorizontally;
}

bool TTreeScroller::RevealRow(const TRect& bounds, bool center) {
  const int height = FTree.GetClientHeight();
  if (bounds.top < 0) {
    FTree.SetOffsetY(FOffset.y - bounds.top + (center ? height / 2 : 0));
    return true;
  }
  if (bounds.bottom <= height && !center) {
    return false;
  }
  const TScrollBarOptions& bars = FTree.GetScrollBarOptions();
  const auto showsHorizontalBar = [&] {
    return bars.HasHorizontalBar() && (bars.GetAlwaysVisible() || FTree.GetClientWidth() < FRangeX);
  };
  const bool hadBar = showsHorizontalBar();
  FTree.SetOffsetY(FOffset.y - bounds.bottom + (center ? height / 2 : height));
  // The rows that came into view may be wide enough to bring up a bar, which would cover the node.
  if (!FTree.GetHeader().GetUseColumns() && !hadBar && showsHorizontalBar()) {
    FTree.SetOffsetY(FOffset.y - ::GetSystemMetrics(SM_CYHSCROLL));
  }
  return true;
}

bool TTreeScroller::RevealCell(const TRect& bounds, TColumnIndex column) {
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  const int fixedWidth = columns.GetVisibleFixedWidth();
  const int width = FTree.GetClientWidth();
  int distance = 0;
  if (fixedWidth == 0) {
    if (bounds.left >= 0 && bounds.right <= width) {
      return false;
    }
    distance = (bounds.left + bounds.right) / 2 - width / 2;
  } else {
    distance = bounds.left - fixedWidth;
    if (std::abs(distance) <= 1 || !columns.IsValidColumn(column) || columns[column].GetOptions().Has(coFixed)) {
      return false;
    }
  }
  SetEffectiveOffsetX(GetEffectiveOffsetX() + distance);
  return true;
}

void TTreeScroller::SetTopNode(TTreeNode* node) {
  if (node == nullptr) {
    return;
  }
  FTree.SetVisiblePath(node, true);
  if (FTree.IsLiveNode(node)) {
    FTree.SetOffsetY(FOffset.y - FTree.GetDisplayRect(node, NoColumn, false).top);
  }
}

// --- Scroll bars -----------------------------------------------------------------------------------------------------

void TTreeScroller::UpdateScrollBars(bool doRepaint) {
  if (!FTree.HandleAllocated()) {
    return;
  }
  UpdateVerticalScrollBar(doRepaint);
  UpdateHorizontalScrollBar(doRepaint);
  if (FMouseTrackingDue && !FTree.IsUpdating()) {
    TrackMouse();
  }
}

void TTreeScroller::UpdateVerticalScrollBar(bool doRepaint) {
  if (!FTree.HandleAllocated()) {
    return;
  }
  if (FTree.GetScrollBarOptions().HasVerticalBar()) {
    FTree.SetOffsetY(-ApplyBar(SB_VERT, GetRangeY(), doRepaint));
  } else {
    FPaintHooks.DoShowScrollbar(SB_VERT, false);
    FTree.SetOffsetY(FOffset.y);
  }
}

void TTreeScroller::UpdateHorizontalScrollBar(bool doRepaint) {
  if (!FTree.HandleAllocated()) {
    return;
  }
  const TTreeHeader& header = FTree.GetHeader();
  FRangeX = header.GetUseColumns() ? header.GetColumns().TotalWidth() : FPaintHooks.GetMaxRightExtend();
  if (FTree.GetScrollBarOptions().HasHorizontalBar()) {
    SetEffectiveOffsetX(ApplyBar(SB_HORZ, FRangeX, doRepaint));
  } else {
    FPaintHooks.DoShowScrollbar(SB_HORZ, false);
    FTree.SetOffsetX(FOffset.x);
  }
}

int TTreeScroller::ApplyBar(int bar, int range, bool doRepaint) {
  const bool vertical = bar == SB_VERT;
  const auto clientSize = [&] { return vertical ? FTree.GetClientHeight() : FTree.GetClientWidth(); };
  const bool alwaysVisible = FTree.GetScrollBarOptions().GetAlwaysVisible();
  const bool show = alwaysVisible || clientSize() < range;
  // This may resize the client area and scroll, so the numbers are taken afterwards.
  FPaintHooks.DoShowScrollbar(bar, show);

  SCROLLINFO info{.cbSize = sizeof(SCROLLINFO), .fMask = SIF_ALL};
  if (show) {
    info.fMask |= alwaysVisible ? SIF_DISABLENOSCROLL : 0;
    info.nMax = range;
    info.nPage = static_cast<UINT>(std::max(0, clientSize() + 1));
    info.nPos = vertical ? -FOffset.y : GetEffectiveOffsetX();
  }
  ::SetScrollInfo(FTree.GetWindowHandle(), bar, &info, show && doRepaint);
  return ::GetScrollPos(FTree.GetWindowHandle(), bar);
}

}  // namespace tamsenvue
