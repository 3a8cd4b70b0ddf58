#include "tree/model/ChangeNotifier.h"

#include <utility>

#include "framework/core/Numbers.h"

namespace tamsenvue {

void TChangeNotifier::BeginUpdate() {
  if (!FHost.IsDestroying()) {
    FHost.DoUpdating(FUpdateCount == 0 ? usBegin : usUpdate);
    if (FUpdateCount == 0) {
      FHost.SetUpdateState(true);
    }
  }
  FUpdateCount = CheckedAdd(FUpdateCount, 1);
  EnterState(tsUpdating);
}

void TChangeNotifier::EndUpdate() {
  if (FUpdateCount > 0) {
    --FUpdateCount;
  }
  if (FHost.IsDestroying()) {
    return;
  }
  const TLifeGuard alive = FHost.GuardTree();
  if (FUpdateCount == 0 && FHost.HasState(tsUpdating)) {
    FinishUpdate();
  }
  FHost.DoUpdating(FUpdateCount > 0 ? usUpdate : usEnd);
}

void TChangeNotifier::FinishUpdate() {
  // Drawing must come back on even when a handler raises.
  // The frame is repainted when its scroll bars show another view (see TTreeScroller::WMSetRedraw), or when a part of
  // it asked for that while drawing was off; else it is as it was, and repainting its themed parts would be the dearest
  // part of a small update.
  const TScopeExit redraw([this] {
    FHost.SetUpdateState(false);
    FView.ShowAll();
    if (std::exchange(FFramePending, false)) {
      FView.ShowFrame();
    }
    FHost.UpdateDesigner();
  });

  if (FHost.HasState(tsUpdateHiddenChildrenNeeded)) {
    FHost.DetermineHiddenChildrenFlagAllNodes();
  }
  ChangeStates({}, {tsUpdateHiddenChildrenNeeded, tsUpdating});
  FHost.PackSelection();
  FHost.InvalidateCache();
  FHost.ValidateCache();
  if (FHost.HandleAllocated()) {
    FView.UpdateScrollBars(false);
  }
  FirePending();
  if (FHost.HasOption(toAutoSort)) {
    FHost.SortTree(FHost.GetSortColumn(), FHost.GetSortDirection(), true);
  }
}

void TChangeNotifier::ReleaseHold() {
  // A bracket that a handler used during the hold was never the outermost one, and has left its state behind.
  if (FUpdateCount > 0 && --FUpdateCount == 0) {
    LeaveState(tsUpdating);
    if (std::exchange(FFramePending, false)) {
      FView.ShowFrame();
    }
  }
}

bool TChangeNotifier::DeferFrame() {
  const bool deferred = FUpdateCount > 0 && FHost.HasState(tsUpdating);
  FFramePending = FFramePending || deferred;
  return deferred;
}

void TChangeNotifier::BeginSynch() {
  if (!FHost.IsDestroying()) {
    FHost.DoUpdating(FSynchCount == 0 ? usBeginSynch : usSynch);
    if (FSynchCount == 0) {
      FHost.CancelTimedInput();
      FirePending();
    }
  }
  FSynchCount = CheckedAdd(FSynchCount, 1);
  EnterState(tsSynchMode);
}

void TChangeNotifier::EndSynch() {
  if (FSynchCount > 0) {
    --FSynchCount;
  }
  if (FHost.IsDestroying()) {
    return;
  }
  if (FSynchCount == 0) {
    LeaveState(tsSynchMode);
  }
  FHost.DoUpdating(FSynchCount == 0 ? usEndSynch : usSynch);
}

void TChangeNotifier::Change(TTreeNode* node) {
  FHost.AdviseChangeEvent(false, node, crIgnore);
  if (!IsDeferring()) {
    FHost.DoChange(node);
  } else if (FUpdateCount == 0) {
    StartTimer(FChange);
  }
}

void TChangeNotifier::StructureChange(TTreeNode* node, TChangeReason reason) {
  FHost.AdviseChangeEvent(true, node, reason);
  if (!IsDeferring()) {
    FHost.DoStructureChange(node, reason);
  } else if (FUpdateCount == 0) {
    StartTimer(FStructureChange);
  }
}

void TChangeNotifier::AdviseChange(TTreeNode* node) {
  Advise(FChange, node);
}

void TChangeNotifier::AdviseStructureChange(TTreeNode* node, TChangeReason reason) {
  Advise(FStructureChange, node);
  if (reason != crIgnore) {
    FReason = FReason == crIgnore ? reason : crAccumulated;
  }
}

void TChangeNotifier::ClearChange() {
  Clear(FChange);
}

void TChangeNotifier::ClearStructureChange() {
  FReason = crIgnore;
  Clear(FStructureChange);
}

bool TChangeNotifier::HandleMessage(TMessage& message) {
  if (message.Msg != WM_TIMER) {
    return false;
  }
  if (message.WParam == kChangeTimer && FChange.TimerRuns) {
    FHost.DoChange(FChange.Node);
  } else if (message.WParam == kStructureChangeTimer && FStructureChange.TimerRuns) {
    FHost.DoStructureChange(FStructureChange.Node, FReason);
  }
  return message.WParam == kChangeTimer || message.WParam == kStructureChangeTimer;
}

void TChangeNotifier::ForgetNode(const TTreeNode* node) noexcept {
  for (TPending* pending : {&FChange, &FStructureChange}) {
    if (pending->Node == node) {
      pending->Node = nullptr;
    }
  }
}

void TChangeNotifier::WindowDestroying() {
  StopTimer(FChange);
  StopTimer(FStructureChange);
}

// Without a window there is no timer to wait for.
bool TChangeNotifier::IsDelaying() const {
  return FChangeDelay > 0 && !FHost.HasState(tsSynchMode) && FHost.HandleAllocated();
}

void TChangeNotifier::FirePending() {
  if (FHost.HasState(tsStructureChangePending)) {
    FHost.DoStructureChange(FStructureChange.Node, FReason);
  }
  if (FHost.HasState(tsChangePending)) {
    FHost.DoChange(FChange.Node);
  }
}

void TChangeNotifier::Advise(TPending& pending, TTreeNode* node) {
  StopTimer(pending);
  pending.Node = node;
  EnterState(pending.State);
}

void TChangeNotifier::Clear(TPending& pending) {
  StopTimer(pending);
  pending.Node = nullptr;
  LeaveState(pending.State);
}

void TChangeNotifier::StartTimer(TPending& pending) {
  pending.TimerRuns = ::SetTimer(FHost.GetWindowHandle(), pending.TimerId, FChangeDelay, nullptr) != 0;
}

// Asks the system only when the timer runs: this is on the path of every node that is added or deleted.
void TChangeNotifier::StopTimer(TPending& pending) {
  if (std::exchange(pending.TimerRuns, false)) {
    ::KillTimer(FHost.GetWindowHandle(), pending.TimerId);
  }
}

}  // namespace tamsenvue
