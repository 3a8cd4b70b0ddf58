#pragma once

#include "tree/ModelHooks.h"
#include "tree/exchange/ExchangeHooks.h"
#include "tree/input/InputHooks.h"
#include "tree/input/InputTypes.h"
#include "tree/model/NodeStore.h"

namespace tamsenvue {

class TAutoScroller;
class TCheckPress;
class TNodeSelection;
class TRubberBand;
class TTreeEditor;
class TTreeMouse;

// The parts that a press steers.
struct TPressParts {
  TNodeStore& Store;
  TTreeMouse& Mouse;
  TTreeEditor& Editor;
  TCheckPress& CheckPress;
  TRubberBand& RubberBand;
  TAutoScroller& AutoScroller;
  TNodeSelection& Selection;
};

// What one press of a mouse button on the rows does to the focus and the selection, and what it leaves pending for the
// moves and the release: a clear, an edit, a rubber band or a drag.
class TMousePress {
 public:
  TMousePress(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, const TBaseTree::TInputHooks& inputHooks,
              const TBaseTree::TExchangeHooks& exchangeHooks, const TPressParts& parts, const TMessage& message,
              const THitInfo& hit);

  void Run();

 private:
  void Classify();
  bool WantsAutoDrag() const;
  void ClearSelection();
  void SelectOnlyHitNode();
  void FocusAndSelect();

  TBaseTree& FTree;
  const TBaseTree::TModelHooks FModelHooks;
  const TBaseTree::TInputHooks FInputHooks;
  const TBaseTree::TExchangeHooks FExchangeHooks;
  TPressParts FParts;
  TPoint FPoint;
  // Any event may delete it.
  TNodeWatch FNode;
  THitPositions FPositions;
  TColumnIndex FHitColumn;
  // Shift and Ctrl.
  TShiftState FShift;
  bool FAltPressed;

  // The column that gets the focus.
  TColumnIndex FColumn = NoColumn;
  bool FColumnChanged = false;
  bool FIsLabelHit = false;
  bool FIsCellHit = false;
  bool FIsAnyHit = false;
  bool FWasSelected = false;
  bool FAutoDrag = false;
};

}  // namespace tamsenvue
