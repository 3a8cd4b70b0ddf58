#include "tree/model/PositionCache.h"

#include <algorithm>

#include "framework/core/Numbers.h"
#include "tree/model/NodeQueries.h"

namespace tamsenvue {
namespace {

TTreeStates ToTreeStates(std::uint64_t bits) {
  const TChangeStates states = TChangeStates::FromBits(bits);
  TTreeStates result;
  result.Set(tsStopValidation, states.Has(csStopValidation));
  result.Set(tsUseCache, states.Has(csUseCache));
  result.Set(tsValidating, states.Has(csValidating));
  result.Set(tsValidationNeeded, states.Has(csValidationNeeded));
  return result;
}

}  // namespace

TPositionCache::TPositionCache(const TModelHost& host)
    : TModelPart(host, kOwnStates), FWorker(TWorkerThread::AddThreadReference()) {}

int TPositionCache::GetNodeTop(TTreeNode* node) const {
  Assert(node != nullptr && !node->IsRoot() && IsFullyVisible(node), "Only a fully visible node has a position.");
  if (!IsUsable()) {
    return CheckedCast<int>(TopOfRow(node));
  }
  auto [row, top] = FIndex.FindAtOrBefore(node);
  for (; row != node; row = FHost.GetNextVisibleNoInit(row)) {
    top += row->NodeHeight;
  }
  return CheckedCast<int>(top);
}

TTreeNode* TPositionCache::GetNodeAtPosition(int position, int& nodeTop) const {
  if (position < 0 || position >= FHost.GetContentHeight()) {
    return nullptr;
  }
  const auto wanted = static_cast<std::uint32_t>(position);
  TPositionIndex::TEntry row;
  if (IsUsable()) {
    row = FIndex.FindAtOrAbove(wanted);
    while (wanted - row.AbsoluteTop >= row.Node->NodeHeight) {
      row = {FHost.GetNextVisibleNoInit(row.Node), row.AbsoluteTop + row.Node->NodeHeight};
    }
  } else {
    row.Node = RowAtPosition(FHost.GetRootNode(), wanted, row.AbsoluteTop);
  }
  nodeTop = static_cast<int>(row.AbsoluteTop);
  return row.Node;
}

bool TPositionCache::IsUsable() const {
  return FHost.HasState(tsUseCache) && HasCurrentResult();
}

void TPositionCache::Invalidate() {
  FStop.store(true, std::memory_order_relaxed);
  ChangeStates({tsValidationNeeded}, {tsUseCache});
}

void TPositionCache::Interrupt() {
  // A handler of OnStateChange must not bring the worker back before the caller has made its change.
  const TScopedValue interrupting(FInterrupting, true);
  FStop.store(true, std::memory_order_relaxed);
  ChangeStates({tsStopValidation}, {tsUseCache});
  if (FQueued) {
    FWorker->UnqueueTree(*this);
    FQueued = false;
    ChangeStates({tsValidationNeeded}, {tsUseCache, tsValidating});
  }
}

void TPositionCache::Validate() {
  if (IsUsable() || FInterrupting) {
    return;
  }
  Interrupt();
  LeaveState(tsStopValidation);
  if (FHost.HasState(tsValidationNeeded) && FHost.GetVisibleCount() > kRowsPerEntry && FHost.HandleAllocated() &&
      FWorker != nullptr && !FQueued) {
    FWindow = FHost.GetWindowHandle();
    FBuilt = false;
    FStop = false;
    FQueued = true;
    FWorker->QueueTree(*this);
  }
}

bool TPositionCache::Build() {
  return FIndex.Build(FHost.GetRootNode(), FHost.GetVisibleCount(), FStop);
}

bool TPositionCache::HandleMessage(TMessage& message) {
  if (message.Msg == WM_CHANGESTATE) {
    WMChangeState(message);
  }
  return message.Msg == WM_CHANGESTATE;
}

void TPositionCache::WindowCreated() {
  if (!FHost.IsUpdating()) {
    FHost.ValidateCache();
  }
}

void TPositionCache::WindowDestroying() {
  Interrupt();
}

void TPositionCache::Shutdown() {
  Interrupt();
  FWorker.reset();
}

void TPositionCache::Run() noexcept {
  NotifyTreeStates({csValidating}, {csUseCache});
  try {
    FBuilt = !FStop && FHost.DoValidateCache() && !FIndex.IsEmpty();
  } catch (...) {
    // The tree works without a cache, and asks again after its next change.
  }
  if (FBuilt) {
    NotifyTreeStates({csUseCache}, {csStopValidation, csValidating, csValidationNeeded});
  } else {
    NotifyTreeStates({}, {csStopValidation, csValidating});
  }
}

void TPositionCache::NotifyTreeStates(TChangeStates enter, TChangeStates leave) const {
  ::SendMessageW(FWindow, WM_CHANGESTATE, enter.ToBits(), leave.ToBits());
}

void TPositionCache::WMChangeState(const TMessage& message) {
  // The worker goes on at once: a handler of OnStateChange may change the tree, and so wait for it.
  ::ReplyMessage(0);

  TTreeStates enter = ToTreeStates(message.WParam);
  TTreeStates leave = ToTreeStates(static_cast<WPARAM>(message.LParam));
  // The tree may have changed since the worker finished; and any process can send this message.
  if (!HasCurrentResult()) {
    enter.Exclude(tsUseCache);
    leave.Exclude(tsValidationNeeded);
  }
  ChangeStates(enter, leave);

  // The states were stored after the handler ran, so they know nothing of what it did.
  if (enter.Has(tsUseCache) && !HasCurrentResult()) {
    ChangeStates({tsValidationNeeded}, {tsUseCache});
  }
  if (!FQueued) {
    LeaveState(tsValidating);
  }
}

}  // namespace tamsenvue
