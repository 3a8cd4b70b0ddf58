#pragma once

#include <vector>

#include "tree/model/ModelHost.h"
#include "tree/model/ModelView.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

class TNodeSelection;

// Selects, unselects and toggles many nodes as one change. It keeps no state of its own.
class TRangeSelector {
 public:
  TRangeSelector(const TModelHost& host, TModelView& view, TNodeSelection& selection)
      : FHost(host), FView(view), FSelection(selection) {}

  void SelectNodes(TTreeNode* start, TTreeNode* end, bool addOnly);
  // For moving the free end of a range from `start` to `end`: toggles the rows that join it or leave it.
  void ToggleSelection(TTreeNode* start, TTreeNode* end);
  void UnselectNodes(TTreeNode* start, TTreeNode* end);
  void SelectAll(bool visibleOnly);
  void InvertSelection(bool visibleOnly);
  void HandleClick(TTreeNode* node, TShiftState shift, bool dragPending);

 private:
  // Both ends, in tree order.
  struct TRange {
    TTreeNode* From;
    TTreeNode* To;
  };

  TTreeNode* StartOfRange(TTreeNode* start, const TTreeNode* end);
  static TRange Ordered(TTreeNode* start, TTreeNode* end);
  std::vector<TTreeNode*> RowsOf(TRange range);
  void Toggle(TTreeNode* node);

  const TModelHost& FHost;
  TModelView& FView;
  TNodeSelection& FSelection;
};

}  // namespace tamsenvue
