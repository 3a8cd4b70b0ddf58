#pragma once

#include <cstdint>
#include <span>

#include "tree/ModelHooks.h"
#include "tree/exchange/ExchangeTypes.h"

namespace tamsenvue {

class TNodeStore;
class TNodeWatch;

// Puts a tree's nodes into a medium, and takes nodes in from a data object: what pasting and dropping have in common.
// It keeps no state of its own.
class TNodeExchange {
 public:
  enum class TOutcome {
    // There was no usable data, or no place for it.
    Nothing,
    // The owner refused or deleted some of the copies, or deleted the place for them.
    Partial,
    Complete,
  };

  TNodeExchange(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, TNodeStore& store)
      : FTree(tree), FModelHooks(modelHooks), FStore(store) {}

  // The cut or copied nodes, or the selected ones, for a mask that allows a stream or a memory block.
  HRESULT Render(DWORD tymed, STGMEDIUM& medium, bool forClipboard);
  // With `move`, takes the nodes that `source` has cut or is dragging; otherwise inserts copies.
  TOutcome Insert(TBaseTree* source, IDataObject* dataObject, TTreeNode* target, TTreeNodeAttachMode mode, bool move);
  // Leaves in `effect` what the source is still to do.
  bool Drop(IDataObject* dataObject, TTreeNode* target, DWORD& effect, TTreeNodeAttachMode mode);

 private:
  struct TPlace {
    TTreeNode* Target;
    TTreeNodeAttachMode Mode;
  };

  void MoveNodes(TBaseTree& source, TPlace place);
  TOutcome InsertMedium(const STGMEDIUM& medium, TPlace place, TChangeReason reason);
  TOutcome InsertChunks(std::span<const std::uint8_t> chunks, TPlace place, TChangeReason reason);
  // Announces a copy that the owner allows, and deletes one that it refuses.
  void OfferCopy(const TNodeWatch& copy, const TNodeWatch& target, TChangeReason reason);

  TBaseTree& FTree;
  const TBaseTree::TModelHooks FModelHooks;
  TNodeStore& FStore;
};

}  // namespace tamsenvue
