#include "tree/exchange/DragSource.h"

#include "framework/controls/Drag.h"
#include "framework/forms/Screen.h"
#include "tree/BaseTree.h"
#include "tree/exchange/DropTarget.h"
#include "tree/exchange/FrameworkDrop.h"
#include "tree/input/Mouse.h"
#include "tree/model/NodeSelection.h"
#include "tree/model/StructureEditor.h"

namespace tamsenvue {
namespace {

constexpr std::uint8_t kImageTransparency = 200;

}  // namespace

TTreeDragSource::TTreeDragSource(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks,
                                 const TBaseTree::TInputHooks& inputHooks,
                                 const TBaseTree::TExchangeHooks& exchangeHooks, TStructureEditor& structure,
                                 TTreeDropTarget& dropTarget, TTreeMouse& mouse, TNodeSelection& selection,
                                 TFrameworkDrop& frameworkDrop)
    : TTreeViewPart(tree, kOwnStates),
      FModelHooks(modelHooks),
      FInputHooks(inputHooks),
      FExchangeHooks(exchangeHooks),
      FStructure(structure),
      FDropTarget(dropTarget),
      FMouse(mouse),
      FSelection(selection),
      FFrameworkDrop(frameworkDrop),
      FImage(tree) {
  FImage.SetTransparency(kImageTransparency);
  FImage.SetFade(true);
}

std::vector<TTreeNode*> TTreeDragSource::GetDraggedNodes() const {
  std::vector<TTreeNode*> nodes = FDragged;
  std::erase_if(nodes, [this](const TTreeNode* node) { return !FAlive.contains(node); });
  return nodes;
}

bool TTreeDragSource::IsPending() const {
  return FTree.HasState(tsOLEDragPending);
}

void TTreeDragSource::CancelPending() {
  TTreeStateChange change;
  CancelPending(change);
  ChangeStates(change);
}

void TTreeDragSource::CancelPending(TTreeStateChange& change) const {
  change.Leave += Owned({tsOLEDragPending, tsFrameworkDragPending});
}

void TTreeDragSource::Forget(TTreeStateChange& change) const {
  change.Leave += Owned({tsOLEDragPending, tsOLEDragging});
}

void TTreeDragSource::TakeUpFrameworkDrag(TTreeStateChange& change) const {
  change.Leave += Owned({tsFrameworkDragPending});
}

void TTreeDragSource::BeginOLEDrag(bool immediate, int threshold) {
  if (IsActive()) {
    return;
  }
  FThreshold = threshold >= 0 ? threshold : Screen().GetDragThreshold();
  if (immediate) {
    FExchangeHooks.DoDragging(FTree.GetLastClickPos());
  } else {
    EnterState(tsOLEDragPending);
  }
}

void TTreeDragSource::RunOLEDrag(TPoint start) {
  const TLifeGuard alive(&FTree);
  TakeSelection();
  TTreeStateChange change{.Enter = Owned({tsOLEDragging}), .Leave = Owned({tsOLEDragPending})};
  FSelection.DropDeferredClear(change);
  ChangeStates(change);
  DWORD effect = DROPEFFECT_NONE;
  const TScopeExit end([&] { EndOLEDrag(effect); });

  // OLE has no use for a drag object.
  TDragObject* dragObject = nullptr;
  FExchangeHooks.DoStartDrag(dragObject);
  TOwned<TDragObject>(dragObject).reset();

  const TComPtr<ITreeDragManager> manager = &FTree.GetDragManager();
  const TComPtr<IDataObject> dataObject = manager->GetDataObject();
  FExchangeHooks.PrepareDragImage(start, dataObject.Get());
  FDropTarget.SetLastDropMode(dmOnNode);

  const TDragOperations operations = FTree.GetDragOperations();
  FExchangeHooks.DragAndDrop((operations.IsEmpty() ? TDragOperations::All() : operations).ToBits(), dataObject.Get(),
                             effect);
  manager->ForceDragLeave();
}

void TTreeDragSource::TakeSelection() {
  FInputHooks.DoCancelEdit();
  FTree.ClearHotNode();
  if (TTreeNode* focused = FTree.GetFocusedNode();
      focused != nullptr && FModelHooks.InternalAddToSelection(focused, false)) {
    FTree.InvalidateNode(focused);
  }
  FTree.Update();
  FDragged = FTree.GetSortedSelection(true);
  FAlive = {FDragged.begin(), FDragged.end()};
}

void TTreeDragSource::EndOLEDrag(DWORD effect) {
  const TScopeExit leave([this] {
    FDragged.clear();
    FAlive.clear();
    LeaveState(tsOLEDragging);
  });
  FImage.EndDrag();
  if (FTree.IsFreed()) {
    return;
  }
  const TPoint pointer = GetPointer();
  FExchangeHooks.DoEndDrag(&FTree, pointer.x, pointer.y);
  if (effect == DROPEFFECT_MOVE && FTree.HasOption(toAutoDeleteMovedNodes)) {
    const auto update = UpdateScope(FTree);
    FStructure.DeleteNodes(GetDraggedNodes());
  }
}

void TTreeDragSource::PrepareImage(TPoint hotSpot, IDataObject* dataObject) {
  const TPoint half(std::max(FTree.GetDragWidth() / 2, 0), std::max(FTree.GetDragHeight() / 2, 0));
  if (!FExchangeHooks.CanShowDragImage() || half.x == 0 || half.y == 0) {
    return;
  }
  TBitmap picture(2 * half.x, 2 * half.y, pf32bit);
  TCanvas& canvas = picture.GetCanvas();
  canvas.GetBrush().SetColor(FTree.GetColor());
  canvas.FillRect({0, 0, picture.GetWidth(), picture.GetHeight()});

  // The picture is centred on the pointer, so a part of it may lie before the tree's origin.
  const TPoint centre = hotSpot + TPoint(FTree.GetEffectiveOffsetX(), -FTree.GetOffsetY());
  const TPoint corner = centre - half;
  const TRect window(std::max<int>(corner.x, 0), std::max<int>(corner.y, 0), centre.x + half.x, centre.y + half.y);
  TTreeInternalPaintOptions options{poDrawSelection, poSelectedOnly};
  options.Set(poMainOnly, FTree.GetDragImageKind() == diMainColumnOnly);
  FTree.PaintTree(canvas, window, window.TopLeft() - corner, options);

  FImage.SetColorKey(FTree.GetColor());
  FImage.PrepareDrag(picture, FTree.ClientToScreen(hotSpot - half), FTree.ClientToScreen(hotSpot), dataObject);
}

void TTreeDragSource::Finish() {
  TTreeStateChange change{.Leave = Owned({tsUserDragObject, tsFrameworkDragPending})};
  FFrameworkDrop.Forget(change);
  ChangeStates(change);
  if (!FTree.HandleAllocated()) {
    return;
  }
  UINT release = WM_LBUTTONUP;
  if (FMouse.IsButtonDown(mbRight)) {
    release = WM_RBUTTONUP;
  } else if (FMouse.IsButtonDown(mbMiddle)) {
    release = WM_MBUTTONUP;
  }
  FTree.Perform(release, 0, GetPointer().ToLParam());
}

void TTreeDragSource::ForgetNode(const TTreeNode* node) noexcept {
  if (!FAlive.empty()) {
    FAlive.erase(node);
  }
}

void TTreeDragSource::Shutdown() {
  FImage.EndDrag();
}

TPoint TTreeDragSource::GetPointer() const {
  return FTree.ScreenToClient(TScreen::GetCursorPos());
}

}  // namespace tamsenvue
