#pragma once

#include <span>
#include <vector>

#include "tree/model/ModelHost.h"
#include "tree/model/ModelPart.h"
#include "tree/model/ModelView.h"
#include "tree/model/NodeSet.h"

namespace tamsenvue {

class TNodeFocus;
class TNodeStore;

// Which nodes are selected. Each has vsSelected and is in the set; only this class changes either.
class TNodeSelection : public TModelPart {
 public:
  static constexpr TTreeStates kOwnStates{tsClearPending, tsToggleFocusedSelection};

  static constexpr int kNoLevel = -1;

  TNodeSelection(const TModelHost& host, TModelView& view, TNodeStore& store, TNodeFocus& focus)
      : TModelPart(host, kOwnStates), FView(view), FStore(store), FFocus(focus) {}

  int GetCount() const { return static_cast<int>(FNodes.GetCount()); }
  // A press on a selected node may leave the clearing of the selection to the release, since the nodes may be
  // dragged. These keep tsClearPending, which clearing the selection ends as well.
  void DeferClear();
  bool IsClearDeferred() const;
  void DropDeferredClear();
  void DropDeferredClear(TTreeStateChange& change) const;
  // Drops both the deferred clear and the deferred toggle with the change.
  void DropDeferred(TTreeStateChange& change) const;
  // A Ctrl+click on a node that may be dragged leaves its toggle to the release. These keep
  // tsToggleFocusedSelection.
  void DeferToggle();
  bool IsToggleDeferred() const;
  void DropDeferredToggle();
  // Reads nothing from the node, which may be gone.
  bool FindNodeInSelection(const TTreeNode* node) { return FNodes.Contains(node); }
  TTreeNode* GetNext(TTreeNode* node);
  std::vector<TTreeNode*> GetSorted(bool trimOverlapped) const;

  // These change the selection and nothing else.
  bool Include(std::span<TTreeNode* const> nodes, bool forceInsert);
  bool Exclude(TTreeNode* node);
  void ExcludeAll();
  void Pack() { FNodes.PackArray(); }

  // These also repaint and notify.
  void Add(std::span<TTreeNode* const> nodes, bool forceInsert);
  void Remove(TTreeNode* node);
  void SetSelected(TTreeNode* node, bool value);
  void Clear();

  void CacheNode(TTreeNode* node) { FCached.push_back(node); }
  void ClearCache() { FCached = std::vector<TTreeNode*>(); }
  // Returns whether any node had been gathered.
  bool AddCached();

  TTreeNode* GetRangeAnchor() const { return FRangeAnchor; }
  void SetRangeAnchor(TTreeNode* value) { FRangeAnchor = value; }
  int GetLastSelectionLevel() const { return FLastSelectionLevel; }
  void SetLastSelectionLevel(int value) { FLastSelectionLevel = value; }

  void ForgetNode(const TTreeNode* node) noexcept override;

 private:
  TModelView& FView;
  TNodeStore& FStore;
  TNodeFocus& FFocus;

  void StartConstraints(TTreeNode* first);
  bool MaySelect(const TTreeNode* node) const;
  void Select(TTreeNode* node);
  void InvalidateSelectedRows();

  TNodeSet FNodes;
  std::vector<TTreeNode*> FCached;
  TTreeNode* FRangeAnchor = nullptr;
  int FLastSelectionLevel = kNoLevel;
};

}  // namespace tamsenvue
