#include "tree/exchange/TreeClipboard.h"

#include "tree/BaseTree.h"
#include "tree/exchange/DataObject.h"
#include "tree/model/NodeQueries.h"
#include "tree/model/StructureEditor.h"

namespace tamsenvue {

void TTreeClipboard::Offer(TOffer offer) {
  if (FTree.GetSelectedCount() == 0) {
    return;
  }
  const TComPtr<IDataObject> dataObject = MakeCom<TTreeDataObject>(FTree, true);
  if (FAILED(::OleSetClipboard(dataObject.Get()))) {
    return;
  }
  // The earlier object has not ended yet if someone else still holds it.
  Cancel();
  FCurrent = dataObject.Get();
  FExchangeHooks.MarkCutCopyNodes();
  EnterState(offer == TOffer::Cut ? tsCutPending : tsCopyPending);
  FTree.Invalidate();
}

bool TTreeClipboard::Paste() {
  if (FTree.HasOption(toReadOnly)) {
    return false;
  }
  TComPtr<IDataObject> dataObject;
  if (FAILED(::OleGetClipboard(dataObject.Put()))) {
    RaiseTreeError(TTreeErrorCode::ClipboardFailed);
  }
  TBaseTree* source = FTree.GetTreeFromDataObject(dataObject.Get());
  const TLifeGuard alive(source);
  const bool isCut = source != nullptr && source->HasState(tsCutPending);
  const bool pasted =
      FTree.ProcessOLEData(source, dataObject.Get(), FTree.GetFocusedNode(), FTree.GetDefaultPasteMode(), isCut);
  if (pasted && isCut) {
    // What is still marked there could not be moved, and stays.
    source->CancelCutOrCopy();
  }
  return pasted;
}

void TTreeClipboard::Flush() {
  if (IsPending()) {
    const auto flushing = StateScope(tsClipboardFlushing);
    ::OleFlushClipboard();
    Cancel();
  }
}

void TTreeClipboard::Cancel() {
  FCurrent = nullptr;
  if (!IsPending()) {
    return;
  }
  for (TTreeNode* node = FTree.GetFirstNoInit(); node != nullptr; node = FTree.GetNextNoInit(node)) {
    node->States.Exclude(vsCutOrCopy);
  }
  ChangeStates({}, {tsCutPending, tsCopyPending});
  FTree.Invalidate();
}

void TTreeClipboard::Drop() {
  if (IsPending()) {
    ::OleSetClipboard(nullptr);
    ChangeStates({}, {tsCutPending, tsCopyPending});
  }
}

void TTreeClipboard::Finish() {
  if (!IsCutPending()) {
    return;
  }
  const auto update = UpdateScope(FTree);
  FStructure.DeleteNodes(GetMarked(true));
  Cancel();
}

void TTreeClipboard::DataObjectEnds(const IDataObject* dataObject) {
  if (dataObject == FCurrent && !IsFlushing()) {
    Cancel();
  }
}

void TTreeClipboard::MarkSelection() {
  for (TTreeNode* node : FTree.GetSortedSelection(false)) {
    node->States.Set(vsCutOrCopy, !node->Has(vsDisabled));
  }
}

TTreeNode* TTreeClipboard::GetNextMarked(TTreeNode* node) {
  if (!IsPending()) {
    return nullptr;
  }
  node = node->IsRoot() ? node->FirstChild : FTree.GetNextNoInit(node);
  while (node != nullptr && !node->Has(vsCutOrCopy)) {
    node = FTree.GetNextNoInit(node);
  }
  if (node != nullptr) {
    FTree.EnsureInitialized(node);
  }
  return node;
}

std::vector<TTreeNode*> TTreeClipboard::GetMarked(bool resolve) const {
  std::vector<TTreeNode*> marked;
  TTreeNode* node = FTree.GetFirstNoInit();
  while (node != nullptr) {
    if (node->Has(vsCutOrCopy)) {
      marked.push_back(node);
    }
    node = resolve && node->Has(vsCutOrCopy) ? NextAfterSubtree(node) : FTree.GetNextNoInit(node);
  }
  return marked;
}

bool TTreeClipboard::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_COPY:
      FTree.CopyToClipBoard();
      return true;
    case WM_CUT:
      FTree.CutToClipBoard();
      return true;
    case WM_PASTE:
      FTree.PasteFromClipboard();
      return true;
    default:
      return false;
  }
}

bool TTreeClipboard::IsPending() const {
  return FTree.GetTreeStates().HasAny({tsCutPending, tsCopyPending});
}

}  // namespace tamsenvue
