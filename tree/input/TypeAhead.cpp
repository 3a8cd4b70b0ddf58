#include "tree/input/TypeAhead.h"

#include "tree/BaseTree.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

TTypeAhead::TTypeAhead(TBaseTree& tree, const TBaseTree::TInputHooks& inputHooks, TNodeStore& store)
    : TTreeViewPart(tree, kOwnStates),
      FInputHooks(inputHooks),
      FStore(store),
      FBuffer(store, {[this](TTreeNode* node, bool forward) { return Step(node, forward); },
                      [this](TTreeNode* node, const WideString& text) {
                        return FInputHooks.DoIncrementalSearch(node, text) == 0;
                      }}) {}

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
    LeaveState(tsIncrementalSearchPending);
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
  FBuffer.Clear();
  FLastFound = nullptr;
  LeaveState(tsIncrementalSearching);
}

void TTypeAhead::HandleIncrementalSearch(wchar_t character) {
  FTree.StopTimer(TTreeTimer::Search);
  if (FOption == isNone) {
    return;
  }
  const TScopeExit timeout([this] { FTree.StartTimer(TTreeTimer::Search, FTree.GetIncrementalSearchTimeout()); });
  if (character != 0) {
    EnterState(tsIncrementalSearching);
    Search(character);
  }
}

void TTypeAhead::Search(wchar_t character) {
  const bool forward = FTree.GetIncrementalSearchDirection() == sdForward;
  const TTypeAheadBuffer::TOutcome outcome = FBuffer.Type(character, forward, GetStartNode());
  if (outcome.Found != nullptr) {
    Select(outcome.Found);
  } else if (outcome.Failed) {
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
