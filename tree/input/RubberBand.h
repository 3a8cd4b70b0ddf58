#pragma once

#include <climits>

#include "tree/ModelHooks.h"
#include "tree/TreeViewPart.h"
#include "tree/input/InputHooks.h"
#include "tree/input/InputTypes.h"
#include "tree/paint/PaintHooks.h"

namespace tamsenvue {

class TNodeSelection;
class TNodeStore;

// The rectangle that is dragged open over the rows, and the selection that follows it. Points are in client
// coordinates; the band itself is kept in tree coordinates, so it stays on its rows when they scroll.
class TRubberBand : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsDrawSelPending, tsDrawSelecting};

  TRubberBand(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, const TBaseTree::TPaintHooks& paintHooks,
              const TBaseTree::TInputHooks& inputHooks, TNodeStore& store, TNodeSelection& selection)
      : TTreeViewPart(tree, kOwnStates),
        FModelHooks(modelHooks),
        FPaintHooks(paintHooks),
        FInputHooks(inputHooks),
        FStore(store),
        FSelection(selection) {}

  TRect GetRect() const { return FNewRect; }

  // A button went down. With Ctrl, the band toggles the rows instead of selecting them.
  void Arm(TPoint point, TShiftState shift);
  // From Arm until the band is large enough to start, or stops.
  bool IsPending() const { return FTree.HasState(tsDrawSelPending); }
  // From Arm until it stops.
  bool IsActive() const { return FTree.GetTreeStates().HasAny({tsDrawSelPending, tsDrawSelecting}); }
  // A move while the band is pending: starts it once it is large enough.
  void MovePending(TPoint point);
  // A move, or a scroll, while it runs.
  void Follow(TPoint point);
  // Keeps what is selected.
  void Stop();

  bool CalculateSelectionRect(TPoint point);

 private:
  const TBaseTree::TModelHooks FModelHooks;
  const TBaseTree::TPaintHooks FPaintHooks;
  const TBaseTree::TInputHooks FInputHooks;
  TNodeStore& FStore;
  TNodeSelection& FSelection;

  // The x coordinates between the least and the greatest that were included; none at first.
  class TStretch {
   public:
    void Include(LONG a, LONG b);
    // Whether an edge that moves from one place to the other comes upon any of them.
    bool IsPassed(LONG from, LONG to) const;

   private:
    LONG FLeast = LONG_MAX;
    LONG FGreatest = LONG_MIN;
  };

  TPoint GetScrollPosition() const;
  // Applies the last step to the selection. Returns whether that changed it.
  bool HandleDrawSelection();
  // Marks the nodes to unselect, and puts those to select into the tree's temporary cache.
  bool CollectSelectedNodes(const TRect& oldBand, const TRect& newBand);
  // The horizontal extent of the node's text, as exactly as the two bands need it.
  TRect GetTextSpan(TTreeNode* node, const TRect& oldBand, const TRect& newBand);
  TRect GetMainCell(TTreeNode* node, bool leftToRight) const;
  void InvalidateBand(const TRect& band) const;

  TRect FNewRect;
  TRect FLastRect;
  // Where the texts of the rows that the band has reached can have their left and right ends, whatever they say.
  TStretch FTextLefts;
  TStretch FTextRights;
  bool FToggles = false;
};

}  // namespace tamsenvue
