#include "tree/input/HotTracker.h"

#include "framework/forms/Screen.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/exchange/Hints.h"
#include "tree/input/AutoScroller.h"
#include "tree/input/WheelPanner.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

void THotTracker::Track(TPoint point) {
  THitInfo hit;
  FTree.GetHitTestInfoAt(point.x, point.y, true, hit);
  const bool counts = hit.HitPositions.HasAny({hiOnItemLabel, hiOnItemCheckbox}) || FTree.HasOption(toFullRowSelect);
  const TNodeWatch candidate(FStore, counts ? hit.HitNode : nullptr);
  if (candidate.Get() == FHotNode) {
    return;
  }
  FInputHooks.DoHotChange(FHotNode, candidate.Get());
  TTreeNode* const oldNode = std::exchange(FHotNode, candidate.Get());
  if (FTree.HasOption(toHotTrack) || FTree.HasOption(toCheckSupport)) {
    for (TTreeNode* node : {oldNode, FHotNode}) {
      if (node != nullptr) {
        FTree.InvalidateNode(node);
      }
    }
  }
}

void THotTracker::Clear() {
  if (TTreeNode* node = std::exchange(FHotNode, nullptr)) {
    FTree.InvalidateNode(node);
  }
}

bool THotTracker::HandleMessage(TMessage& message) {
  if (message.Msg == CM_MOUSELEAVE) {
    CMMouseLeave();
  }
  return message.Msg == WM_SETCURSOR && WMSetCursor(message);
}

void THotTracker::ForgetNode(const TTreeNode* node) noexcept {
  if (node == FHotNode) {
    FHotNode = nullptr;
  }
}

void THotTracker::CMMouseLeave() {
  FHints.ForgetShown();
  if (!FPanner.IsActive()) {
    FAutoScroller.Stop();
  }
  if (FHotNode != nullptr) {
    FInputHooks.DoHotChange(FHotNode, nullptr);
    Clear();
  }
  // Leaving the client area for the header is reported too, and possibly after the header has seen the mouse.
  TTreeHeader& header = FTree.GetHeader();
  if (FTree.HandleAllocated() && !header.InHeader(FTree.ScreenToClient(TScreen::GetCursorPos()))) {
    TTreeColumns& columns = header.GetColumns();
    columns.InvalidateButton(std::exchange(columns.GetMarks().HoverIndex, NoColumn));
    columns.InvalidateButton(std::exchange(columns.GetMarks().DownIndex, NoColumn));
  }
}

bool THotTracker::WMSetCursor(TMessage& message) {
  if (message.WParamAs<HWND>() != FTree.GetWindowHandle() || FTree.IsDesigning() || FPanner.IsActive() ||
      Screen().GetCursor() != crDefault) {
    return false;
  }
  const bool isHot = FTree.HasOption(toHotTrack) && FHotNode != nullptr && FTree.GetHotCursor() != crDefault;
  TCursor cursor = isHot ? FTree.GetHotCursor() : FTree.GetCursor();
  FInputHooks.DoGetCursor(cursor);
  ::SetCursor(Screen().GetCursorHandle(cursor));
  message.Result = TRUE;
  return true;
}

}  // namespace tamsenvue
