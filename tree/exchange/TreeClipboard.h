#pragma once

#include <vector>

#include "tree/TreeViewPart.h"
#include "tree/exchange/ClipboardFormats.h"
#include "tree/exchange/ExchangeHooks.h"

namespace tamsenvue {

class TStructureEditor;

// Cutting, copying and pasting. A cut or copy only marks its nodes with vsCutOrCopy and is then pending: the data is
// rendered when a receiver asks for it, and cut nodes leave when they are pasted.
class TTreeClipboard : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsClipboardFlushing, tsCopyPending, tsCutPending};

  TTreeClipboard(TBaseTree& tree, const TBaseTree::TExchangeHooks& exchangeHooks, TStructureEditor& structure)
      : TTreeViewPart(tree, kOwnStates), FExchangeHooks(exchangeHooks), FStructure(structure) {}

  TClipboardFormats& GetFormats() { return FFormats; }

  // What the selection is offered for. Each has its state: tsCopyPending or tsCutPending.
  enum class TOffer { Copy, Cut };

  void Offer(TOffer offer);
  bool Paste();
  // A cut or a copy waits for a paste or for the clipboard to let go of it.
  bool IsPending() const;
  bool IsCutPending() const { return FTree.HasState(tsCutPending); }
  // Empties the clipboard of a pending cut or copy, for a tree that loses all its nodes with their marks.
  void Drop();
  void Flush();
  bool IsFlushing() const { return FTree.HasState(tsClipboardFlushing); }
  void Cancel();
  void Finish();
  // The clipboard has let go of an object of this tree.
  void DataObjectEnds(const IDataObject* dataObject);

  void MarkSelection();
  TTreeNode* GetNextMarked(TTreeNode* node);
  std::vector<TTreeNode*> GetMarked(bool resolve) const;

  bool HandleMessage(TMessage& message) override;
  void ClearStarting() override { Drop(); }

 private:
  const TBaseTree::TExchangeHooks FExchangeHooks;
  TStructureEditor& FStructure;

  TClipboardFormats FFormats{&FTree};
  // The object of the pending cut or copy. It is only compared, and not kept alive.
  const IDataObject* FCurrent = nullptr;
};

}  // namespace tamsenvue
