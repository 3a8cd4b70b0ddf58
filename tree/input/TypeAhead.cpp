#include "tree/input/TypeAhead.h"

#include "tree/BaseTree.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

void TTypeAhead::SetSearchOption(TTreeIncrementalSearch value) {
  if (Store(FOption, value) && value == isNone) {
    End();
  }
}

bool TTypeAhead::HandleMessage(TMessage& message) {
  if (IsTimerMessage(message, TTreeTimer::Search)) {
    End();
    return true;
  }
  if (message.Msg == WM_CHAR && FTree.HasState(tsIncrementalSearchPending)) {
    FTree.LeaveState(tsIncrementalSearchPending);
    HandleIncrementalSearch(static_cast<wchar_t>(message.WParam));
  }
  return false;
}

void TTypeAhead::ForgetNode(const TTreeNode* node) noexcept {
  if (node == FLastFound) {
    FLastFound = nullptr;
  }
}

void TTypeAhead::End() {
  FTree.StopTimer(TTreeTimer::Search);
  FBuffer.clear();
  FLastFound = nullptr;
  FTree.LeaveState(tsIncrementalSearching);
}

void TTypeAhead::HandleIncrementalSearch(wchar_t character) {
  FTree.StopTimer(TTreeTimer::Search);
  if (FOption == isNone) {
    return;
  }
  const TScopeExit timeout([this] { FTree.StartTimer(TTreeTimer::Search, FTree.GetIncrementalSearchTimeout()); });
  if (character != 0) {
    FTree.EnterState(tsIncrementalSearching);
    Search(character);
  }
}

void TTypeAhead::Search(wchar_t character) {
  const bool backspace = character == VK_BACK;
  if (backspace && FBuffer.size() <= 1) {
    return;
  }
  const bool forward = (FTree.GetIncrementalSearchDirection() == sdForward) != backspace;
  const TNodeWatch start(FStore, GetStartNode());
  // One letter, typed again and again, goes through the nodes that start with it.
  const bool cycles = !start.IsGone() && FBuffer == WideString(1, character) &&
                      FInputHooks.DoIncrementalSearch(start.Get(), FBuffer + character) != 0;

  // A longer text may still match the node that the shorter one found.
  TTreeNode* first = start.Get();
  if (first == nullptr || FBuffer.empty() || cycles || backspace) {
    first = Step(first, forward);
    first = first != nullptr ? first : Step(nullptr, forward);
  }
  if (first == nullptr) {
    return;
  }
  if (backspace && !FBuffer.empty()) {
    FBuffer.pop_back();
  }
  const WideString text = backspace || cycles ? FBuffer : FBuffer + character;
  if (TTreeNode* match = FindMatch(first, start.IsGone() ? first : start.Get(), forward, text)) {
    FBuffer = text;
    Select(match);
  } else if (!start.IsGone() && FInputHooks.DoIncrementalSearch(start.Get(), text) != 0) {
    FInputHooks.DoSearchFailed();
  }
}

TTreeNode* TTypeAhead::GetStartNode() const {
  const TTreeSearchStart start = FTree.GetIncrementalSearchStart();
  TTreeNode* node = start == ssLastHit ? FLastFound : FTree.GetFocusedNode();
  if (node == nullptr || start == ssAlwaysStartOver || (FOption == isInitializedOnly && !node->Has(vsInitialized)) ||
      (FOption == isVisibleOnly && !FTree.GetFullyVisible(node))) {
    return nullptr;
  }
  return node;
}

TTreeNode* TTypeAhead::Step(TTreeNode* node, bool forward) const {
  switch (FOption) {
    case isInitializedOnly:
      if (node == nullptr) {
        return forward ? FTree.GetFirstNoInit() : FTree.GetLastNoInit();
      }
      return forward ? FTree.GetNextNoInit(node) : FTree.GetPreviousNoInit(node);
    case isVisibleOnly:
      if (node == nullptr) {
        return forward ? FTree.GetFirstVisible() : FTree.GetLastVisible();
      }
      return forward ? FTree.GetNextVisible(node) : FTree.GetPreviousVisible(node);
    default:
      if (node == nullptr) {
        return forward ? FTree.GetFirst() : FTree.GetLast();
      }
      return forward ? FTree.GetNext(node) : FTree.GetPrevious(node);
  }
}

TTreeNode* TTypeAhead::FindMatch(TTreeNode* first, TTreeNode* stop, bool forward, const WideString& text) const {
  bool wrapped = false;
  TTreeNode* node = first;
  do {
    const TNodeWatch tested(FStore, node);
    if (FInputHooks.DoIncrementalSearch(node, text) == 0 || tested.IsGone()) {
      return tested.Get();
    }
    node = Step(node, forward);
    // Only once, since a handler may have deleted or hidden the node to stop at.
    if (node == nullptr && !std::exchange(wrapped, true)) {
      node = Step(nullptr, forward);
    }
  } while (node != nullptr && node != stop);
  return nullptr;
}

void TTypeAhead::Select(TTreeNode* node) {
  const TNodeWatch found(FStore, node);
  FLastFound = node;
  FTree.ClearSelection();
  if (!found.IsGone()) {
    FTree.SetFocusedNode(node);
  }
  FTree.SetSelected(found.Get(), true);
}

}  // namespace tamsenvue
