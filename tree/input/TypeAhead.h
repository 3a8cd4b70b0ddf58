#pragma once

#include "tree/TreeViewPart.h"
#include "tree/input/InputHooks.h"
#include "tree/input/InputTypes.h"
#include "tree/input/TypeAheadBuffer.h"

namespace tamsenvue {

class TNodeStore;

// The incremental search: it gathers the typed characters, and moves to the next node that matches them.
class TTypeAhead : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsIncrementalSearching, tsIncrementalSearchPending};

  TTypeAhead(TBaseTree& tree, const TBaseTree::TInputHooks& inputHooks, TNodeStore& store);

  TTreeIncrementalSearch GetSearchOption() const { return FOption; }
  void SetSearchOption(TTreeIncrementalSearch value);
  const WideString& GetBuffer() const { return FBuffer.GetText(); }

  // A character of 0 only restarts the timeout.
  void HandleIncrementalSearch(wchar_t character);
  // Forgets what was typed.
  void End();
  // Between the first character that was searched for and End.
  bool IsSearching() const { return FTree.HasState(tsIncrementalSearching); }
  // The next character that the tree is sent goes to the search.
  void ExpectCharacter() { EnterState(tsIncrementalSearchPending); }

  bool HandleMessage(TMessage& message) override;
  void ForgetNode(const TTreeNode* node) noexcept override;

 private:
  const TBaseTree::TInputHooks FInputHooks;
  TNodeStore& FStore;

  void Search(wchar_t character);
  TTreeNode* GetStartNode() const;
  // The first node of the walk for null; null after its last.
  TTreeNode* Step(TTreeNode* node, bool forward) const;
  void Select(TTreeNode* node);

  TTreeIncrementalSearch FOption = isNone;
  TTypeAheadBuffer FBuffer;
  TTreeNode* FLastFound = nullptr;
};

}  // namespace tamsenvue
