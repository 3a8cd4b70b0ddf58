#include "tree/input/TypeAheadBuffer.h"

#include <utility>

#include "tree/model/NodeStore.h"

namespace tamsenvue {

TTypeAheadBuffer::TOutcome TTypeAheadBuffer::Type(wchar_t character, bool forward, TTreeNode* startNode) {
  const bool backspace = character == kBackspace;
  if (backspace && FText.size() <= 1) {
    return {};
  }
  forward = forward != backspace;
  const TNodeWatch start(FStore, startNode);
  const bool cycles =
      !start.IsGone() && FText == WideString(1, character) && !FNodes.Matches(start.Get(), FText + character);

  TTreeNode* first = start.Get();
  if (first == nullptr || FText.empty() || cycles || backspace) {
    first = FNodes.Step(first, forward);
    first = first != nullptr ? first : FNodes.Step(nullptr, forward);
  }
  if (first == nullptr) {
    return {};
  }
  if (backspace && !FText.empty()) {
    FText.pop_back();
  }
  const WideString text = backspace || cycles ? FText : FText + character;
  if (TTreeNode* match = FindMatch(first, start.IsGone() ? first : start.Get(), forward, text)) {
    FText = text;
    return {match, false};
  }
  return {nullptr, !start.IsGone() && !FNodes.Matches(start.Get(), text)};
}

TTreeNode* TTypeAheadBuffer::FindMatch(TTreeNode* first, TTreeNode* stop, bool forward, const WideString& text) const {
  bool wrapped = false;
  TTreeNode* node = first;
  do {
    const TNodeWatch tested(FStore, node);
    if (FNodes.Matches(node, text) || tested.IsGone()) {
      return tested.Get();
    }
    node = FNodes.Step(node, forward);
    // Only once, since a handler may have deleted or hidden the node to stop at.
    if (node == nullptr && !std::exchange(wrapped, true)) {
      node = FNodes.Step(nullptr, forward);
    }
  } while (node != nullptr && node != stop);
  return nullptr;
}

}  // namespace tamsenvue
