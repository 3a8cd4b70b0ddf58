#pragma once

#include <unordered_set>
#include <vector>

#include "tree/ModelHooks.h"
#include "tree/TreeViewPart.h"
#include "tree/exchange/ExchangeHooks.h"
#include "tree/input/InputHooks.h"
#include "tree/paint/DragImage.h"

namespace tamsenvue {

class TFrameworkDrop;
class TNodeSelection;
class TStructureEditor;
class TTreeDropTarget;
class TTreeMouse;

// The tree's side of a drag that starts in it.
class TTreeDragSource : public TTreeViewPart {
 public:
  static constexpr TTreeStates kOwnStates{tsOLEDragging, tsOLEDragPending, tsFrameworkDragPending, tsUserDragObject};

  TTreeDragSource(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks, const TBaseTree::TInputHooks& inputHooks,
                  const TBaseTree::TExchangeHooks& exchangeHooks, TStructureEditor& structure,
                  TTreeDropTarget& dropTarget, TTreeMouse& mouse, TNodeSelection& selection,
                  TFrameworkDrop& frameworkDrop);

  TTreeDragImage& GetImage() { return FImage; }
  int GetThreshold() const { return FThreshold; }
  // During an OLE drag: those nodes that it began with and that are still there, in the order they had.
  std::vector<TTreeNode*> GetDraggedNodes() const;

  // Starts an OLE drag, at once or when the pointer has moved by the threshold.
  void BeginOLEDrag(bool immediate, int threshold);
  // Whether an OLE drag waits for the pointer to move by the threshold.
  bool IsPending() const;
  // From the start of an OLE drag to its end.
  bool IsDragging() const { return FTree.HasState(tsOLEDragging); }
  // Either of the two.
  bool IsActive() const { return FTree.GetTreeStates().HasAny({tsOLEDragPending, tsOLEDragging}); }
  // A drag of the framework waits for the pointer to move, until the framework's drop takes it up.
  void ExpectFrameworkDrag() { EnterState(tsFrameworkDragPending); }
  bool IsFrameworkDragPending() const { return FTree.HasState(tsFrameworkDragPending); }
  // Gives up a drag of either kind that waits for the pointer to move.
  void CancelPending();
  void CancelPending(TTreeStateChange& change) const;
  // Ends an OLE drag, pending or running, with the change.
  void Forget(TTreeStateChange& change) const;
  // The framework's drag object of a drag that starts here, if the owner made one.
  void NoteUserDragObject() { EnterState(tsUserDragObject); }
  bool HasUserDragObject() const { return FTree.HasState(tsUserDragObject); }
  // The framework's drop takes up a pending drag of the framework, with the change.
  void TakeUpFrameworkDrag(TTreeStateChange& change) const;
  // Runs an OLE drag from a client point to its end.
  void RunOLEDrag(TPoint start);
  void PrepareImage(TPoint hotSpot, IDataObject* dataObject);
  // The drag loop has swallowed the release of the button: this makes up for it.
  void Finish();

  void ForgetNode(const TTreeNode* node) noexcept override;
  void Shutdown() override;

 private:
  const TBaseTree::TModelHooks FModelHooks;
  const TBaseTree::TInputHooks FInputHooks;
  const TBaseTree::TExchangeHooks FExchangeHooks;
  TStructureEditor& FStructure;
  TTreeDropTarget& FDropTarget;
  TTreeMouse& FMouse;
  TNodeSelection& FSelection;
  TFrameworkDrop& FFrameworkDrop;

  void TakeSelection();
  void EndOLEDrag(DWORD effect);
  TPoint GetPointer() const;

  TTreeDragImage FImage;
  int FThreshold = 0;
  std::vector<TTreeNode*> FDragged;
  // Those among them that have not been freed.
  std::unordered_set<const TTreeNode*> FAlive;
};

}  // namespace tamsenvue
