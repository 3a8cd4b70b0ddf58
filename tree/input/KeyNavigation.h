#pragma once

#include "tree/ModelHooks.h"
#include "tree/input/InputTypes.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

class TNodeStore;
class TTypeAhead;

// What one navigation key does: it moves the focus or scrolls, and then has the selection follow.
class TKeyNavigation {
 public:
  static bool IsNavigationKey(WORD key);

  TKeyNavigation(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, TNodeStore& store, TTypeAhead& typeAhead,
                 WORD key, TShiftState shift);

  void Run();

 private:
  void EnsureAnchor();
  // With Ctrl; false for a key that does not scroll.
  bool Scroll();
  void MoveFocus();
  void MoveToEnd(bool last);
  void MoveByPage(bool down);
  void MoveByRow(bool down);
  void MoveByColumn(bool forward);
  void CollapseOrMoveOut();
  void ExpandOrMoveIn();
  void MoveToParent();
  void MoveByCell(bool forward);
  void UpdateSelection();

  TColumnIndex StepColumn(TColumnIndex column, bool forward) const;
  // The first column, from this one on, that the owner lets the focus go to.
  TColumnIndex FindAllowedColumn(const TNodeWatch& node, TColumnIndex column, bool forward) const;
  // Whether a range is being extended, and the node lies after (or before) its anchor.
  bool IsInRangeBeyondAnchor(const TTreeNode* node, bool after) const;
  void Focus(TTreeNode* node, bool unselectOld = false);

  TBaseTree& FTree;
  const TBaseTree::TModelHooks FModelHooks;
  TNodeStore& FStore;
  TTypeAhead& FTypeAhead;
  WORD FKey;
  TShiftState FShift;
  TNodeWatch FOldFocused;
  // Shift extends the selection; over more than one row it does so by toggling.
  bool FShiftRange;
  bool FToggleRange;
};

}  // namespace tamsenvue
