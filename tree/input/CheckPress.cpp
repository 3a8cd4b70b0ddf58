#include "tree/input/CheckPress.h"

#include "tree/BaseTree.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {
namespace {

constexpr TTreeStates kPendingStates{tsKeyCheckPending, tsMouseCheckPending};

TTreeState PendingState(TCheckPress::TBy by) {
  return by == TCheckPress::TBy::Mouse ? tsMouseCheckPending : tsKeyCheckPending;
}

// Each state's pressed form is the odd ordinal after it.
TCheckState Pressed(TCheckState state) {
  return static_cast<TCheckState>(Ord(state) | 1);
}

TCheckState Unpressed(TCheckState state) {
  return static_cast<TCheckState>(Ord(state) & ~1);
}

}  // namespace

void TCheckPress::Press(TTreeNode* node, TBy by) {
  if (FTree.GetTreeStates().HasAny(kPendingStates) || node->Has(vsDisabled)) {
    return;
  }
  const TNodeWatch pressed(FStore, node);
  TCheckState newState = FModelHooks.DetermineNextCheckState(node->CheckType, node->CheckState);
  if (!FModelHooks.DoChecking(node, newState) || pressed.IsGone()) {
    return;
  }
  FCheckNode = node;
  FPendingCheckState = newState;
  node->CheckState = Pressed(node->CheckState);
  FTree.InvalidateNode(node);
  EnterState(PendingState(by));
  FTree.Update();
}

void TCheckPress::Release(TBy by, const TTreeNode* endNode) {
  if (!FTree.HasState(PendingState(by))) {
    return;
  }
  const TNodeWatch clicked(FStore, endNode == FCheckNode ? FCheckNode : nullptr);
  Cancel();
  if (!clicked.IsGone()) {
    FModelHooks.DoCheckClick(clicked.Get(), FPendingCheckState);
  }
}

void TCheckPress::Cancel() {
  if (TTreeNode* node = std::exchange(FCheckNode, nullptr)) {
    node->CheckState = Unpressed(node->CheckState);
    FTree.InvalidateNode(node);
    ChangeStates({}, kPendingStates);
  }
}

void TCheckPress::ForgetNode(const TTreeNode* node) noexcept {
  if (node == FCheckNode) {
    FCheckNode = nullptr;
    FFrameHooks.DropStatesQuietly(Owned(kPendingStates));
  }
}

}  // namespace tamsenvue
