#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tree/model/ModelHost.h"
#include "tree/model/ModelPart.h"
#include "tree/model/ModelView.h"
#include "tree/model/NodeSet.h"

namespace tamsenvue {

class TChangeNotifier;
class TNodeFocus;
class TNodeStore;

// Adds and deletes nodes, with all that this means for selection, focus, events and the window.
class TStructureEditor : public TModelPart {
 public:
  static constexpr TTreeStates kOwnStates{tsIterating, tsNeedRootCountUpdate};

  // The NodeDataSize that has the owner asked for it.
  static constexpr int kUnknownDataSize = -1;

  TStructureEditor(const TModelHost& host, TModelView& view, TNodeStore& store, TNodeFocus& focus,
                   TChangeNotifier& notifier)
      : TModelPart(host, kOwnStates), FView(view), FStore(store), FFocus(focus), FNotifier(notifier) {}

  int GetNodeDataSize() const { return FNodeDataSize; }
  void SetNodeDataSize(int value);
  TTreeNode* MakeNewNode();

  TTreeNode* AddChild(TTreeNode* parent, void* userData);
  TTreeNode* InsertNode(TTreeNode* node, TTreeNodeAttachMode mode, void* userData);
  void SetChildCount(TTreeNode* node, std::uint32_t count);
  // While the tree is loading, the count is only kept for Loaded.
  std::uint32_t GetRootNodeCount() const;
  void SetRootNodeCount(std::uint32_t value);
  void Loaded();

  void Disconnect(TTreeNode* node, bool keepFocus, bool reindex);
  void DeleteNode(TTreeNode* node, bool reindex);
  void DeleteChildren(TTreeNode* node, bool resetHasChildren);
  void DeleteSelectedNodes();
  void DeleteNodes(std::span<TTreeNode* const> nodes);
  void Clear();
  // No node may be deleted until the end of the scope, as while nodes are walked or sorted.
  auto ForbidDeleting() { return StateScope(tsIterating); }

  void ForgetNode(const TTreeNode* node) noexcept override;

 private:
  TModelView& FView;
  TNodeStore& FStore;
  TNodeFocus& FFocus;
  TChangeNotifier& FNotifier;

  bool IsReadOnly() const;
  // Runs `work` with toReadOnly off.
  template <class Work>
  void WhileWritable(Work work);
  void RequireNoIteration() const;
  void SettleDataSize();
  void StoreUserData(TTreeNode* node, void* userData);
  void AutoSort(TTreeNode* parent);
  void Unselect(TTreeNode* node);
  // For a node whose children are gone.
  void FreeLeaf(TTreeNode* node, bool reindex);
  void DeleteEachChild(TTreeNode* top);
  void EndClearing(TTreeNode* node);
  void ShowDeletion(TTreeNode* parent);

  int FNodeDataSize = kUnknownDataSize;
  std::uint32_t FLoadedRootCount = 0;
  // What the running calls of DeleteNodes have yet to delete.
  std::vector<TNodeSet*> FDoomedSets;
};

// Beside the root there is no place: before it means first among its children, and after it last.
TTreeNodeAttachMode EffectiveAttachMode(const TTreeNode* destination, TTreeNodeAttachMode mode);

}  // namespace tamsenvue
