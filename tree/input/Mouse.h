#pragma once

#include "tree/ModelHooks.h"
#include "tree/TreeViewPart.h"
#include "tree/exchange/ExchangeHooks.h"
#include "tree/input/InputHooks.h"
#include "tree/input/InputTypes.h"
#include "tree/model/TreeTypes.h"

namespace tamsenvue {

class TAutoScroller;
class TCheckPress;
class TNodeSelection;
class TNodeStore;
class TNodeWatch;
class TRubberBand;
class TTreeDragSource;
class TTreeEditor;
class TWheelPanner;

// The mouse buttons and moves in the client area. It routes them, and settles at a release what the press left pending.
class TTreeMouse : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsLeftButtonDown,  tsLeftDblClick,  tsMiddleButtonDown, tsMiddleDblClick,
                                          tsRightButtonDown, tsRightDblClick, tsPopupMenuShown};

  TTreeMouse(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, const TBaseTree::TInputHooks& inputHooks,
             const TBaseTree::TExchangeHooks& exchangeHooks, TNodeStore& store, TTreeEditor& editor, TRubberBand& band,
             TCheckPress& checkPress, TAutoScroller& autoScroller, TWheelPanner& panner, TTreeDragSource& dragSource,
             TNodeSelection& selection)
      : TTreeViewPart(tree, kOwnStates),
        FModelHooks(modelHooks),
        FInputHooks(inputHooks),
        FExchangeHooks(exchangeHooks),
        FStore(store),
        FEditor(editor),
        FRubberBand(band),
        FCheckPress(checkPress),
        FAutoScroller(autoScroller),
        FPanner(panner),
        FDragSource(dragSource),
        FSelection(selection) {}

  TPoint GetLastClickPos() const { return FLastClickPos; }
  void SetLastClickPos(TPoint value) { FLastClickPos = value; }
  // Whether a button went down in the client area and is not yet up, as far as the tree knows.
  bool IsButtonDown() const;
  bool IsButtonDown(TMouseButton button) const;
  // Takes all buttons for up, as when the focus goes elsewhere.
  void ForgetButtons();

  void Press(const TMessage& message, const THitInfo& hit);
  void Release(const TMessage& message, const THitInfo& hit);
  void DoubleClick(const TMessage& message, const THitInfo& hit);
  // Returns whether it is an ordinary move, which neither a rubber band nor a drag has taken.
  bool Move(TShiftState shift, TPoint point);

  // The menu that the owner has for the node or, failing that, for the nearest of its ancestors.
  TPopupMenu* FindPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position);
  void ShowPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position);

  bool HandleMessage(TMessage& message) override;

 private:
  const TBaseTree::TModelHooks FModelHooks;
  const TBaseTree::TInputHooks FInputHooks;
  const TBaseTree::TExchangeHooks FExchangeHooks;
  TNodeStore& FStore;
  TTreeEditor& FEditor;
  TRubberBand& FRubberBand;
  TCheckPress& FCheckPress;
  TAutoScroller& FAutoScroller;
  TWheelPanner& FPanner;
  TTreeDragSource& FDragSource;
  TNodeSelection& FSelection;

  THitInfo HitTest(const TMessage& message) const;
  bool IsHeaderBusy() const;
  bool HasMoved(TPoint point, int threshold) const;
  void WMButtonDblClk(TMessage& message, TTreeState state, bool selects);
  void WMMButtonDown(TMessage& message);
  void WMMButtonUp(TMessage& message);
  void WMRButtonDown(TMessage& message);
  void WMRButtonUp(TMessage& message);
  void SettleSelection(const TNodeWatch& hitNode);
  // What a press left pending ends in one change of states: with a menu, the deferred clear and the drags that wait
  // for a move; with a release, the deferred clear and toggle and an OLE drag.
  void DropPendingOnMenu();
  void DropPendingOnRelease();

  TPoint FLastClickPos;
};

}  // namespace tamsenvue
