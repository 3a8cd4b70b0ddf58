#pragma once

#include "framework/forms/HintWindow.h"
#include "tree/TreeViewPart.h"
#include "tree/exchange/ExchangeTypes.h"
#include "tree/exchange/HintHooks.h"
#include "tree/model/TreeTypes.h"
#include "tree/paint/PaintHooks.h"

namespace tamsenvue {

class TAutoScroller;
class TTreeDragSource;
class TTreeEditor;

// What a tree tells its hint window.
struct TTreeHintData {
  TBaseTree* Tree = nullptr;
  // Null for a column's hint and for the control's own.
  TTreeNode* Node = nullptr;
  TColumnIndex Column = NoColumn;
  // The size that an owner who draws hints has asked for.
  TRect HintRect;
  // A text that is known beforehand; empty when the node is to be asked.
  WideString DefaultHint;
  // These are filled in by the window.
  WideString HintText;
  TBiDiMode BidiMode = bdLeftToRight;
  TAlignment Alignment = taLeftJustify;
  TTreeTooltipLineBreakStyle LineBreakStyle = hlbDefault;
};

// Answers the application's requests for a hint: decides whether the place under the mouse has one, and of what kind.
class TTreeHints : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsHint};

  TTreeHints(TBaseTree& tree, const TBaseTree::TPaintHooks& paintHooks, const TBaseTree::THintHooks& hintHooks,
             TTreeEditor& editor, TAutoScroller& autoScroller, TTreeDragSource& dragSource)
      : TTreeViewPart(tree, kOwnStates),
        FPaintHooks(paintHooks),
        FHintHooks(hintHooks),
        FEditor(editor),
        FAutoScroller(autoScroller),
        FDragSource(dragSource) {}

  // The tree has a hint shown, from the application's request until the mouse leaves or the hint is cancelled.
  void ForgetShown() { LeaveState(tsHint); }
  // Takes down a hint that is shown, since what it tells may be gone.
  void CancelShown();

  bool HandleMessage(TMessage& message) override;
  void ForgetNode(const TTreeNode* node) noexcept override;
  void NodeDeleting() override { CancelShown(); }

 private:
  const TBaseTree::TPaintHooks FPaintHooks;
  const TBaseTree::THintHooks FHintHooks;
  TTreeEditor& FEditor;
  TAutoScroller& FAutoScroller;
  TTreeDragSource& FDragSource;

  struct TSpan {
    int Left = 0;
    int Right = 0;
  };

  void CMHintShow(TMessage& message);
  void CMHintShowPause(const TMessage& message);
  bool MayShowHints(const TTreeNode* hitNode) const;
  bool IsOverHeaderHints(TPoint point) const;
  // These answer whether there is a hint, and place it.
  bool OfferColumnHint(THintInfo& info);
  bool OfferNodeHint(THintInfo& info, bool onLabel);
  bool OfferTooltip(THintInfo& info, TSpan span, bool onLabel) const;
  // The hint's column, with the empty ones that its text runs into.
  TSpan GetColumnSpan() const;

  TTreeHintData FData;
  // While the mouse stays inside, no new hint is offered.
  TRect FLastHintRect;
};

}  // namespace tamsenvue
