#include "tree/columns/HeaderMouse.h"

#include <algorithm>
#include <cstdlib>

#include "framework/controls/Menus.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "tree/BaseTree.h"
#include "tree/columns/CellMetrics.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

constexpr THeaderStates kMouseStates{hsDragging, hsDragPending, hsTracking, hsTrackPending};
// No message tells that the mouse has left the non-client area, so it is looked for at this interval.
constexpr std::uint32_t kHoverCheckInterval = 50;
// How far a splitter reaches into its own column, and beyond it.
constexpr int kSplitterInside = 2;
constexpr int kSplitterOutside = 4;

}  // namespace

THeaderMouse::THeaderMouse(TTreeHeader& header, const THeaderPartHooks& hooks)
    : FHeader(header),
      FHooks(hooks),
      FTree(header.GetTree()),
      FColumns(header.GetColumns()),
      FMarks(FColumns.GetMarks()),
      FDrag(header) {}

bool THeaderMouse::HandleMessage(TMessage& message) {
  const TPoint point = message.Point();
  switch (message.Msg) {
    case WM_SETCURSOR:
      return SetCursor(message);
    case WM_NCLBUTTONDOWN:
      return LeftButtonDown(point);
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP:
      return LeftButtonUp(message);
    case WM_NCRBUTTONDOWN:
      OtherButtonDown(mbRight, point);
      return false;
    case WM_NCMBUTTONDOWN:
      OtherButtonDown(mbMiddle, point);
      return false;
    case WM_NCRBUTTONUP:
      return !FTree.IsDesigning() && OtherButtonUp(mbRight, point);
    case WM_NCMBUTTONUP:
      return OtherButtonUp(mbMiddle, point);
    case WM_NCLBUTTONDBLCLK:
      DoubleClick(mbLeft, point);
      return false;
    case WM_NCRBUTTONDBLCLK:
      DoubleClick(mbRight, point);
      return false;
    case WM_NCMBUTTONDBLCLK:
      DoubleClick(mbMiddle, point);
      return false;
    case WM_NCMOUSEMOVE:
      Hover(message);
      return false;
    case WM_MOUSEMOVE:
      return HandleHeaderMouseMove(point);
    case WM_TIMER:
      return IsTimerMessage(message, TTreeTimer::Header) && CheckHover();
    case WM_KEYDOWN:
      return message.WParam == VK_ESCAPE && Interrupt();
    case WM_KILLFOCUS:
      return Interrupt();
    default:
      return false;
  }
}

bool THeaderMouse::FindSplitter(int x) {
  FMarks.TrackIndex = NoColumn;
  const bool rightToLeft = FTree.UseRightToLeftAlignment();
  const int origin = rightToLeft ? std::max(FTree.GetClientWidth() - FColumns.TotalWidth(), 0) : 0;
  const int fixedWidth = FColumns.GetVisibleFixedWidth();
  // Of splitters that lie together, the outermost is taken: it is the one of a column that was made very narrow.
  std::vector<TTreeColumn*> columns = FColumns.GetVisibleColumns();
  if (!rightToLeft) {
    std::ranges::reverse(columns);
  }
  for (const TTreeColumn* column : columns) {
    const int left = origin + column->GetLeft();
    const int right = left + column->GetWidth();
    const int beyondEdge = rightToLeft ? left - x : x - right;
    const bool covered =
        !rightToLeft && !column->GetOptions().Has(coFixed) && right < fixedWidth && FTree.GetEffectiveOffsetX() > 0;
    if (beyondEdge < -kSplitterInside || beyondEdge > kSplitterOutside || covered) {
      continue;
    }
    if (column->GetOptions().Has(coResizable)) {
      FMarks.TrackIndex = column->GetIndex();
      FLeftTrackPos = rightToLeft ? right : left;
    }
    break;
  }
  return FMarks.TrackIndex != NoColumn;
}

bool THeaderMouse::SetCursor(TMessage& message) {
  if (FHeader.GetStates().IsEmpty()) {
    const TPoint point = FTree.ScreenToClient(TScreen::GetCursorPos());
    if (!FHeader.InHeader(point)) {
      return false;
    }
    const HCURSOR usual = Screen().GetCursorHandle(crDefault);
    const bool onSplitter = FHeader.GetOptions().Has(hoColumnResize) && FHeader.DetermineSplitterIndex(point);
    HCURSOR cursor = onSplitter ? Screen().GetCursorHandle(crHeaderSplit) : usual;
    FHooks.Tree().DoGetHeaderCursor(cursor);
    if (cursor == usual) {
      return false;
    }
    ::SetCursor(cursor);
  }
  message.Result = TRUE;
  return true;
}

// --- Buttons ---------------------------------------------------------------------------------------------------------

bool THeaderMouse::LeftButtonDown(TPoint screenPoint) {
  Application().CancelHint();
  FTree.YieldToHeader(true);
  FDragStart = screenPoint;
  const TPoint point = FTree.ScreenToClient(screenPoint);
  if (!FHeader.InHeader(point)) {
    return false;
  }
  FHooks.Tree().DoHeaderMouseDown(mbLeft, TTreeHeader::GetShiftState(), point.x, point.y + FHeader.GetHeight());
  if (FHeader.DetermineSplitterIndex(point) && FHeader.GetOptions().Has(hoColumnResize)) {
    FMarks.HoverIndex = NoColumn;
    BeginAction(hsTrackPending);
    return true;
  }
  const TColumnIndex column = FColumns.AdjustDownColumn(point);
  if (column > NoColumn && FHeader.GetOptions().Has(hoDrag) && FColumns[column].GetOptions().Has(coDraggable)) {
    BeginAction(hsDragPending);
    return true;
  }
  return false;
}

bool THeaderMouse::LeftButtonUp(const TMessage& message) {
  Application().CancelHint();
  const TScopeExit release([this] { ReleaseMarks(); });
  const bool nonClient = message.Msg == WM_NCLBUTTONUP;
  const TPoint point = nonClient ? FTree.ScreenToClient(message.Point()) : message.Point();
  const THeaderStates ended = EndAction();
  if (ended.Has(hsDragging)) {
    Drop(FTree.ClientToScreen(point));
  }
  if (nonClient || FMarks.DownIndex > NoColumn) {
    FColumns.HandleClick(point, mbLeft, false, false);
  }
  if (nonClient) {
    FHooks.Tree().DoHeaderMouseUp(mbLeft, TTreeHeader::GetShiftState(), point.x, point.y + FHeader.GetHeight());
  } else if (!ended.IsEmpty()) {
    FHooks.Tree().DoHeaderMouseUp(mbLeft, KeysToShiftState(message.WParam), point.x, point.y);
  }
  return !ended.IsEmpty();
}

void THeaderMouse::OtherButtonDown(TMouseButton button, TPoint screenPoint) {
  if (const TPoint point = FTree.ScreenToClient(screenPoint); FHeader.InHeader(point)) {
    FHooks.Tree().DoHeaderMouseDown(button, TTreeHeader::GetShiftState(), point.x, point.y + FHeader.GetHeight());
  }
}

bool THeaderMouse::OtherButtonUp(TMouseButton button, TPoint screenPoint) {
  if (button == mbRight) {
    Application().CancelHint();
  }
  const TPoint point = FTree.ScreenToClient(screenPoint);
  if (!FHeader.InHeader(point)) {
    return false;
  }
  FColumns.HandleClick(point, button, true, false);
  FHooks.Tree().DoHeaderMouseUp(button, TTreeHeader::GetShiftState(), point.x, point.y + FHeader.GetHeight());
  Cancel();

  TPopupMenu* menu = FHeader.GetPopupMenu();
  if (button != mbRight || menu == nullptr) {
    return false;
  }
  FTree.YieldToHeader(false);
  FTree.StopTimer(TTreeTimer::Header);
  FColumns.InvalidateButton(std::exchange(FMarks.HoverIndex, NoColumn));
  menu->SetPopupComponent(&FTree);
  menu->Popup(screenPoint.x, screenPoint.y);
  return true;
}

void THeaderMouse::DoubleClick(TMouseButton button, TPoint screenPoint) {
  const TPoint point = FTree.ScreenToClient(screenPoint);
  if (!FHeader.InHeader(point)) {
    return;
  }
  // The look for a cursor, which precedes every mouse message, has found the splitter.
  if (const TColumnIndex column = FMarks.TrackIndex; FHeader.GetOptions().Has(hoDblClickResize) && column > NoColumn) {
    FColumns.AnimatedResize(column, FTree.GetMaxColumnWidth(column));
  } else {
    FColumns.HandleClick(point, button, true, true);
  }
  if (FMarks.ClickIndex > NoColumn) {
    FHooks.Tree().DoHeaderDblClick(FMarks.ClickIndex, button, TTreeHeader::GetShiftState() + ssDouble, point.x,
                                   point.y + FHeader.GetHeight());
  }
}

// --- Moves -----------------------------------------------------------------------------------------------------------

void THeaderMouse::Hover(const TMessage& message) {
  const TPoint point = FTree.ScreenToClient(message.Point());
  const TPoint headerPoint = point + TPoint(0, FHeader.GetHeight());
  FHooks.Tree().DoHeaderMouseMove(TTreeHeader::GetShiftState(), headerPoint.x, headerPoint.y);
  if (!FHeader.InHeader(point)) {
    return;
  }
  if (FColumns.AdjustHoverColumn(point) || (FMarks.DownIndex > NoColumn && FMarks.HoverIndex != FMarks.DownIndex)) {
    FTree.StartTimer(TTreeTimer::Header, kHoverCheckInterval);
    if (FHeader.GetOptions().Has(hoShowHint)) {
      Application().HintMouseMessage(&FTree, {message.Msg, message.WParam, headerPoint.ToLParam()});
    }
  }
}

bool THeaderMouse::CheckHover() {
  if (FHeader.InHeader(FTree.ScreenToClient(TScreen::GetCursorPos())) &&
      (FMarks.DownIndex <= NoColumn || FMarks.HoverIndex == FMarks.DownIndex)) {
    return false;
  }
  FTree.StopTimer(TTreeTimer::Header);
  FMarks.HoverIndex = NoColumn;
  FMarks.ClickIndex = NoColumn;
  FMarks.DownIndex = NoColumn;
  FHeader.Invalidate(nullptr);
  return true;
}

bool THeaderMouse::HandleHeaderMouseMove(TPoint point) {
  THeaderStates& states = FHooks.States();
  if (states.Has(hsTrackPending)) {
    FTree.StopTimer(TTreeTimer::Header);
    states = states - hsTrackPending + hsTracking;
  } else if (states.Has(hsTracking)) {
    const int reach = point.x - FLeftTrackPos;
    FColumns[FMarks.TrackIndex].SetWidth(FTree.UseRightToLeftAlignment() ? -reach : reach);
  } else if (states.Has(hsDragPending)) {
    return BeginDrag(FTree.ClientToScreen(point));
  } else if (states.Has(hsDragging)) {
    FDrag.DragTo(FTree.ClientToScreen(point));
  } else {
    return false;
  }
  return true;
}

// --- Resizing and dragging -------------------------------------------------------------------------------------------

bool THeaderMouse::BeginDrag(TPoint screenPoint) {
  if (!FHeader.GetOptions().Has(hoDrag) || !FHooks.Tree().DoHeaderDragging(FMarks.DownIndex)) {
    return false;
  }
  const TPoint moved = screenPoint - FDragStart;
  const bool stillPending = FHooks.States().Has(hsDragPending);
  if (!stillPending || std::max(std::abs(moved.x), std::abs(moved.y)) <= TScreen::GetDragThreshold()) {
    return false;
  }
  FTree.StopTimer(TTreeTimer::Header);
  FMarks.HoverIndex = NoColumn;
  FColumns.InvalidateButton(std::exchange(FMarks.DownIndex, NoColumn));
  if (FDrag.PrepareDrag(screenPoint, FDragStart)) {
    FHooks.States() = FHooks.States() - hsDragPending + hsDragging;
  }
  return true;
}

void THeaderMouse::Drop(TPoint screenPoint) {
  const TColumnPosition oldPosition = FColumns[FMarks.DragIndex].GetPosition();
  if (FDrag.Drop(screenPoint)) {
    FHooks.Tree().DoHeaderDragged(FMarks.DragIndex, oldPosition);
  } else {
    FHooks.Tree().DoHeaderDraggedOut(FMarks.DragIndex, screenPoint);
  }
}

void THeaderMouse::BeginAction(THeaderState state) {
  if (EndAction().Has(hsDragging)) {
    FDrag.Cancel();
  }
  FHooks.States().Include(state);
  FTree.SetMouseCapture(true);
}

THeaderStates THeaderMouse::EndAction() {
  const THeaderStates ended = FHooks.States() * kMouseStates;
  FHooks.States() -= kMouseStates;
  if (!ended.IsEmpty()) {
    FTree.SetMouseCapture(false);
  }
  if (ended.Has(hsTracking)) {
    TCellMetrics::ForgetHeights(FTree);
  }
  return ended;
}

void THeaderMouse::ReleaseMarks() {
  FColumns.InvalidateButton(std::exchange(FMarks.TrackIndex, NoColumn));
  FColumns.InvalidateButton(std::exchange(FMarks.DownIndex, NoColumn));
}

bool THeaderMouse::Interrupt() {
  const THeaderStates states = FHeader.GetStates();
  if (states.HasAny(kMouseStates)) {
    Cancel();
  }
  return states.HasAny({hsDragging, hsTracking});
}

void THeaderMouse::Cancel() {
  if (EndAction().Has(hsDragging)) {
    FDrag.Cancel();
  }
  ReleaseMarks();
}

}  // namespace tamsenvue
