#include "tree/model/ChangeNotifier.h"

#include <utility>

#include "framework/core/Numbers.h"
#include "tree/BaseTree.h"

namespace tamsenvue {

void TChangeNotifier::BeginUpdate() {
  if (!FTree.IsDestroying()) {
    FModelHooks.DoUpdating(FUpdateCount == 0 ? usBegin : usUpdate);
    if (FUpdateCount == 0) {
      FModelHooks.SetUpdateState(true);
    }
  }
  FUpdateCount = CheckedAdd(FUpdateCount, 1);
  EnterState(tsUpdating);
}

void TChangeNotifier::EndUpdate() {
  if (FUpdateCount > 0) {
    --FUpdateCount;
  }
  if (FTree.IsDestroying()) {
    return;
  }
  const TLifeGuard alive(&FTree);
  if (FUpdateCount == 0 && FTree.HasState(tsUpdating)) {
    FinishUpdate();
  }
  FModelHooks.DoUpdating(FUpdateCount > 0 ? usUpdate : usEnd);
}

void TChangeNotifier::FinishUpdate() {
  // Drawing must come back on even when a handler raises.
  // The frame is repainted when its scroll bars show another view (see TTreeScroller::WMSetRedraw), or when a part of
  // it asked for that while drawing was off; else it is as it was, and repainting its themed parts would be the dearest
  // part of a small update.
  const TScopeExit redraw([this] {
    FModelHooks.SetUpdateState(false);
    FView.ShowAll();
    if (std::exchange(FFramePending, false)) {
      FView.ShowFrame();
    }
    FTree.UpdateDesigner();
  });

  if (FTree.HasState(tsUpdateHiddenChildrenNeeded)) {
    FModelHooks.DetermineHiddenChildrenFlagAllNodes();
  }
  ChangeStates({}, {tsUpdateHiddenChildrenNeeded, tsUpdating});
  FModelHooks.PackSelection();
  FModelHooks.InvalidateCache();
  FModelHooks.ValidateCache();
  if (FTree.HandleAllocated()) {
    FView.UpdateScrollBars(false);
  }
  FirePending();
  if (FTree.HasOption(toAutoSort)) {
    FTree.SortTree(FModelHooks.GetSortColumn(), FModelHooks.GetSortDirection(), true);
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
  const bool deferred = FUpdateCount > 0 && FTree.HasState(tsUpdating);
  FFramePending = FFramePending || deferred;
  return deferred;
}

void TChangeNotifier::BeginSynch() {
  if (!FTree.IsDestroying()) {
    FModelHooks.DoUpdating(FSynchCount == 0 ? usBeginSynch : usSynch);
    if (FSynchCount == 0) {
      FTree.CancelTimedInput();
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
  if (FTree.IsDestroying()) {
    return;
  }
  if (FSynchCount == 0) {
    LeaveState(tsSynchMode);
  }
  FModelHooks.DoUpdating(FSynchCount == 0 ? usEndSynch : usSynch);
}

void TChangeNotifier::Change(TTreeNode* node) {
  FModelHooks.AdviseChangeEvent(false, node, crIgnore);
  if (!IsDeferring()) {
    FModelHooks.DoChange(node);
  } else if (FUpdateCount == 0) {
    StartTimer(FChange);
  }
}

void TChangeNotifier::StructureChange(TTreeNode* node, TChangeReason reason) {
  FModelHooks.AdviseChangeEvent(true, node, reason);
  if (!IsDeferring()) {
    FModelHooks.DoStructureChange(node, reason);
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
    FModelHooks.DoChange(FChange.Node);
  } else if (message.WParam == kStructureChangeTimer && FStructureChange.TimerRuns) {
    FModelHooks.DoStructureChange(FStructureChange.Node, FReason);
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
  return FChangeDelay > 0 && !FTree.HasState(tsSynchMode) && FTree.HandleAllocated();
}

void TChangeNotifier::FirePending() {
  if (FTree.HasState(tsStructureChangePending)) {
    FModelHooks.DoStructureChange(FStructureChange.Node, FReason);
  }
  if (FTree.HasState(tsChangePending)) {
    FModelHooks.DoChange(FChange.Node);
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
  pending.TimerRuns = ::SetTimer(FTree.GetWindowHandle(), pending.TimerId, FChangeDelay, nullptr) != 0;
}

// Asks the system only when the timer runs: this is on the path of every node that is added or deleted.
void TChangeNotifier::StopTimer(TPending& pending) {
  if (std::exchange(pending.TimerRuns, false)) {
    ::KillTimer(FTree.GetWindowHandle(), pending.TimerId);
  }
}

}  // namespace tamsenvue
