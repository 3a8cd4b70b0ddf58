#include "tree/exchange/NodeExchange.h"

#include <algorithm>

#include "framework/core/Numbers.h"
#include "framework/system/Clipboard.h"
#include "tree/BaseTree.h"
#include "tree/exchange/ClipboardFormats.h"
#include "tree/exchange/DragSource.h"
#include "tree/exchange/Medium.h"
#include "tree/model/NodeStore.h"
#include "tree/model/StreamFormat.h"
#include "tree/model/StructureEditor.h"

namespace tamsenvue {
namespace {

// What precedes the chunks in a memory block, which may be larger than was asked for.
using TBlockSize = std::uint32_t;

}  // namespace

HRESULT TNodeExchange::Render(DWORD tymed, STGMEDIUM& medium, bool forClipboard) {
  TMemoryStream stream;
  stream.WriteValue(TBlockSize{0});
  for (TTreeNode* node : forClipboard ? FTree.GetSortedCutCopySet(true) : FTree.GetSortedSelection(true)) {
    FModelHooks.WriteNode(stream, node);
  }
  const auto chunks = stream.GetMemory().subspan(sizeof(TBlockSize));
  if ((tymed & TYMED_ISTREAM) != 0) {
    medium = StreamMediumOf(chunks);
    return S_OK;
  }
  if (chunks.empty()) {
    return E_FAIL;
  }
  stream.SetPosition(0);
  stream.WriteValue(CheckedCast<TBlockSize>(chunks.size()));
  medium = BlockMediumOf(stream.GetMemory());
  return S_OK;
}

TNodeExchange::TOutcome TNodeExchange::Insert(TBaseTree* source, IDataObject* dataObject, TTreeNode* target,
                                              TTreeNodeAttachMode mode, bool move) {
  FORMATETC format = ContentFormat(TreeDataFormat(), TYMED_ISTREAM | TYMED_HGLOBAL);
  if (dataObject == nullptr || mode == amNoWhere || FTree.HasOption(toReadOnly) ||
      dataObject->QueryGetData(&format) != S_OK) {
    return TOutcome::Nothing;
  }
  target = FModelHooks.RootIfNull(target);
  const TPlace place{target, EffectiveAttachMode(target, mode)};
  const auto update = UpdateScope(FTree);
  if (move && source != nullptr) {
    MoveNodes(*source, place);
    return TOutcome::Complete;
  }

  STGMEDIUM received{};
  if (dataObject->GetData(&format, &received) != S_OK) {
    return TOutcome::Nothing;
  }
  return InsertMedium(TMedium(received), place, source == &FTree ? crNodeCopied : crNodeAdded);
}

bool TNodeExchange::Drop(IDataObject* dataObject, TTreeNode* target, DWORD& effect, TTreeNodeAttachMode mode) {
  // A source deletes its nodes when it is told of a move, so that is left only once all of them have arrived.
  const DWORD asked = std::exchange(effect, DROPEFFECT_NONE);
  if ((asked & (DROPEFFECT_COPY | DROPEFFECT_MOVE)) == 0) {
    return false;
  }
  TBaseTree* source = FTree.GetTreeFromDataObject(dataObject);
  const bool movesHere = source != nullptr && (asked & DROPEFFECT_MOVE) != 0;
  TOutcome outcome = TOutcome::Nothing;
  try {
    outcome = Insert(source, dataObject, target, mode, movesHere && (asked & DROPEFFECT_COPY) == 0);
  } catch (...) {
    return false;
  }
  if (outcome != TOutcome::Nothing && !movesHere) {
    effect = outcome == TOutcome::Complete ? asked : DROPEFFECT_COPY;
  }
  return outcome != TOutcome::Nothing;
}

void TNodeExchange::MoveNodes(TBaseTree& source, TPlace place) {
  std::vector<TTreeNode*> nodes = source.IsOLEDragging() ? source.GetDraggedNodes() : source.GetSortedCutCopySet(true);
  // In these modes each node lands in front of the one before it.
  if (place.Mode == amInsertAfter || place.Mode == amAddChildFirst) {
    std::ranges::reverse(nodes);
  }
  const auto update = UpdateScope(source);
  const TNodeWatch target(FStore, place.Target);
  for (TTreeNode* node : nodes) {
    // A handler may have deleted either of them meanwhile.
    if (!target.IsGone() && source.IsLiveNode(node) && !source.HasAsParent(place.Target, node)) {
      source.MoveTo(node, place.Target, place.Mode, false);
    }
  }
}

TNodeExchange::TOutcome TNodeExchange::InsertMedium(const STGMEDIUM& medium, TPlace place, TChangeReason reason) {
  if (medium.tymed == TYMED_ISTREAM && medium.pstm != nullptr) {
    return InsertChunks(ReadWholeStream(*medium.pstm), place, reason);
  }
  if (medium.tymed != TYMED_HGLOBAL) {
    return TOutcome::Nothing;
  }
  const TGlobalLock block(medium.hGlobal);
  TOLEMemoryStream stream(block.GetBytes());
  TBlockSize size = 0;
  if (stream.Read(&size, sizeof size) != sizeof size || size > stream.GetRemaining()) {
    return TOutcome::Nothing;
  }
  return InsertChunks(block.GetBytes().subspan(sizeof size, size), place, reason);
}

TNodeExchange::TOutcome TNodeExchange::InsertChunks(std::span<const std::uint8_t> chunks, TPlace place,
                                                    TChangeReason reason) {
  TOLEMemoryStream stream(chunks);
  TOutcome outcome = TOutcome::Complete;
  while (stream.GetRemaining() > 0) {
    if (place.Target == nullptr) {
      return TOutcome::Partial;
    }
    const TNodeWatch target(FStore, place.Target);
    const TNodeWatch copy(FStore, FModelHooks.MakeNewNode());
    FModelHooks.InternalConnectNode(copy.Get(), target.Get(), FTree, place.Mode);
    FModelHooks.InternalAddFromStream(stream, kTreeStreamVersion, copy.Get());
    OfferCopy(copy, target, reason);
    if (copy.IsGone()) {
      outcome = TOutcome::Partial;
    }
    place.Target = place.Mode == amInsertAfter && !copy.IsGone() ? copy.Get() : target.Get();
  }
  return outcome;
}

void TNodeExchange::OfferCopy(const TNodeWatch& copy, const TNodeWatch& target, TChangeReason reason) {
  const bool allowed = !copy.IsGone() && !target.IsGone() && FModelHooks.DoNodeCopying(copy.Get(), target.Get());
  if (copy.IsGone()) {
    return;
  }
  if (allowed) {
    FModelHooks.StructureChange(copy.Get(), reason);
    FModelHooks.DoNodeCopied(copy.Get());
  } else {
    FTree.DeleteNode(copy.Get(), false);
  }
}

}  // namespace tamsenvue
