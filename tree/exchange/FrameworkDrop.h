#pragma once

#include "framework/controls/Drag.h"
#include "tree/TreeViewPart.h"
#include "tree/exchange/ExchangeHooks.h"
#include "tree/input/InputHooks.h"

namespace tamsenvue {

class TNodeSelection;
class TTreeDragSource;
class TTreeDropTarget;
class TTreeEditor;

// Turns the framework's drag messages into the calls that an OLE drag makes of the tree.
class TFrameworkDrop : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsFrameworkDragging};

  TFrameworkDrop(TBaseTree& tree, const TBaseTree::TInputHooks& inputHooks,
                 const TBaseTree::TExchangeHooks& exchangeHooks, TTreeDropTarget& dropTarget,
                 TTreeDragSource& dragSource, TNodeSelection& selection, TTreeEditor& editor)
      : TTreeViewPart(tree, kOwnStates),
        FInputHooks(inputHooks),
        FExchangeHooks(exchangeHooks),
        FDropTarget(dropTarget),
        FDragSource(dragSource),
        FSelection(selection),
        FEditor(editor) {}

  // While a drag of the framework is over the tree.
  bool IsDragging() const { return FTree.HasState(tsFrameworkDragging); }
  // Ends it with the change, as when the drag that started here is over.
  void Forget(TTreeStateChange& change) const { change.Leave += Owned({tsFrameworkDragging}); }

  bool HandleMessage(TMessage& message) override;
  void ForgetNode(const TTreeNode* node) noexcept override;

 private:
  const TBaseTree::TInputHooks FInputHooks;
  const TBaseTree::TExchangeHooks FExchangeHooks;
  TTreeDropTarget& FDropTarget;
  TTreeDragSource& FDragSource;
  TNodeSelection& FSelection;
  TTreeEditor& FEditor;

  LRESULT CMDrag(TDragMessage kind, const TDragRec& drag);
  TObject* SourceOf(const TDragRec& drag) const;
  DWORD Over(const TDragRec& drag, TDragState state);
  void Drop(const TDragRec& drag);
  TControl* FindTarget(const TDragRec& drag);

  // As of the last message. The framework has the drag leave the tree before it drops there.
  TTreeNode* FNode = nullptr;
  DWORD FEffect = DROPEFFECT_NONE;
};

}  // namespace tamsenvue
