#pragma once

#include "tree/TreeViewPart.h"
#include "tree/input/InputHooks.h"
#include "tree/input/InputTypes.h"

namespace tamsenvue {

class TAutoScroller;
class TCheckPress;
class TNodeSelection;
class TNodeStore;
class TRubberBand;
class TTreeDragSource;

// The life of an in-place edit, from the click that arms it to its end. The editor itself is behind an ITreeEditLink.
class TTreeEditor : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsEditing, tsEditPending};

  TTreeEditor(TBaseTree& tree, const TBaseTree::TInputHooks& inputHooks, TNodeStore& store, TAutoScroller& autoScroller,
              TCheckPress& checkPress, TRubberBand& band, TNodeSelection& selection, TTreeDragSource& dragSource)
      : TTreeViewPart(tree, kOwnStates),
        FInputHooks(inputHooks),
        FStore(store),
        FAutoScroller(autoScroller),
        FCheckPress(checkPress),
        FRubberBand(band),
        FSelection(selection),
        FDragSource(dragSource) {}

  ITreeEditLink* GetLink() const { return FLink.Get(); }
  TColumnIndex GetColumn() const { return FColumn; }

  bool EditNode(TTreeNode* node, TColumnIndex column);
  // Edits that cell of the focused node, without asking.
  void EditColumn(TColumnIndex column);
  // A pending edit waits for its delay if the click ended on the focused node, and is dropped otherwise.
  void ArmFor(TTreeNode* clickedNode);
  void Disarm();
  // A press on the focused node's selected text leaves an edit pending until the release.
  void ExpectEdit() { EnterState(tsEditPending); }
  bool IsPending() const { return FTree.HasState(tsEditPending); }
  // Drops a pending edit with the change, and leaves the timer of an armed one running.
  void DropPending(TTreeStateChange& change) const { change.Leave += Owned({tsEditPending}); }
  // From Begin to the end or cancel of the edit.
  bool IsEditing() const { return FTree.HasState(tsEditing); }
  bool IsEditingOrPending() const { return FTree.GetTreeStates().HasAny({tsEditing, tsEditPending}); }
  // A press drops a pending edit and accepts a running one. False when the editor refuses.
  bool YieldToMouse();

  void Begin();
  bool End();
  bool Cancel();
  void UpdateBounds();

  bool HandleMessage(TMessage& message) override;
  void Shutdown() override;
  bool FocusLeaving() override;
  void FocusSet() override;
  bool SortStarting() override;
  void NodeResetting() override;
  void ClearStarting() override;
  void RowsMoved() override;

 private:
  const TBaseTree::TInputHooks FInputHooks;
  TNodeStore& FStore;
  TAutoScroller& FAutoScroller;
  TCheckPress& FCheckPress;
  TRubberBand& FRubberBand;
  TNodeSelection& FSelection;
  TTreeDragSource& FDragSource;

  bool Open(ITreeEditLink& link);
  void Close();

  TComPtr<ITreeEditLink> FLink;
  TColumnIndex FColumn = NoColumn;
};

}  // namespace tamsenvue
