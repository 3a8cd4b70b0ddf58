#include "tree/input/MousePress.h"

#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/input/AutoScroller.h"
#include "tree/input/CheckPress.h"
#include "tree/input/Editor.h"
#include "tree/input/Mouse.h"
#include "tree/input/RubberBand.h"
#include "tree/model/NodeSelection.h"

namespace tamsenvue {

TMousePress::TMousePress(TBaseTree& tree, const TBaseTree::TModelHooks& modelHooks,
                         const TBaseTree::TInputHooks& inputHooks, const TBaseTree::TExchangeHooks& exchangeHooks,
                         const TPressParts& parts, const TMessage& message, const THitInfo& hit)
    : FTree(tree),
      FModelHooks(modelHooks),
      FInputHooks(inputHooks),
      FExchangeHooks(exchangeHooks),
      FParts(parts),
      FPoint(message.Point()),
      FNode(parts.Store, hit.HitNode),
      FPositions(hit.HitPositions),
      FHitColumn(hit.HitColumn),
      FShift(KeysToShiftState(message.WParam) * TShiftState{ssShift, ssCtrl}),
      FAltPressed(KeysToShiftState(message.WParam).Has(ssAlt)) {}

void TMousePress::Run() {
  // The release of an earlier press may have been lost.
  FParts.Selection.DropDeferredClear();
  if (!FParts.Editor.YieldToMouse()) {
    return;
  }
  if (!FTree.Focused() && FTree.CanFocus()) {
    ::SetFocus(FTree.GetWindowHandle());
  }
  FTree.GetHeader().GetColumns().GetMarks().ClickIndex = FHitColumn;
  Classify();

  if (FPositions.Has(hiOnItemButton) && !FNode.IsGone() && FNode.Get()->Has(vsHasChildren)) {
    FTree.ToggleNode(FNode.Get());
    return;
  }
  if (FPositions.Has(hiOnItemCheckbox) && !FNode.IsGone()) {
    FParts.CheckPress.Press(FNode.Get(), TCheckPress::TBy::Mouse);
    return;
  }
  if ((FTree.GetRootNode()->ChildCount > 0 && FShift.IsEmpty()) || FTree.GetSelectedCount() == 0) {
    FModelHooks.SetLastSelectionLevel(FTree.GetNodeLevel(FNode.IsGone() ? FTree.GetLastVisibleNoInit() : FNode.Get()));
  }
  ClearSelection();

  const bool onText = FPositions.Has(FTree.HasOption(toGridExtensions) ? hiOnItem : hiOnItemLabel);
  if (FTree.Focused() && onText && FWasSelected && !FColumnChanged && FShift.IsEmpty()) {
    FParts.Editor.ExpectEdit();
  }
  if (FTree.HasOption(toMultiSelect) && !FTree.HasOption(toDisableDrawSelection) && !FIsLabelHit &&
      !FTree.HasOption(toFullRowDrag)) {
    FParts.RubberBand.Arm(FPoint, FShift);
    if (!FIsCellHit) {
      return;
    }
  }
  FParts.Mouse.SetLastClickPos(FPoint);
  if (!FIsAnyHit) {
    return;
  }
  FocusAndSelect();
  if (FAutoDrag && FParts.Mouse.IsButtonDown()) {
    FTree.BeginDrag(false);
  }
}

void TMousePress::Classify() {
  if (FNode.IsGone()) {
    FPositions = {};
  }
  const bool wholeRow = FTree.HasOption(toFullRowSelect) || FTree.HasOption(toGridExtensions);
  FColumn = FTree.GetFocusedColumn();
  if (FPositions.Has(hiOnItemLabel) || wholeRow) {
    FColumnChanged = FHitColumn != FColumn;
    FColumn = FTree.HasOption(toExtendedFocus) ? FHitColumn : FTree.GetHeader().GetMainColumn();
  }
  FIsLabelHit = !FAltPressed && FPositions.HasAny({hiOnItemLabel, hiOnNormalIcon});
  FIsCellHit = !FAltPressed && !FIsLabelHit && !FNode.IsGone() && wholeRow &&
               !FPositions.HasAny({hiOnItemButton, hiOnItemCheckbox});
  FIsAnyHit = FIsLabelHit || FIsCellHit;
  FWasSelected = FIsAnyHit && FTree.GetSelected(FNode.Get());
  FAutoDrag = WantsAutoDrag();
}

bool TMousePress::WantsAutoDrag() const {
  const bool placeDrags = !FIsCellHit || FTree.HasOption(toFullRowDrag);
  if (placeDrags && (FTree.GetDragMode() == dmAutomatic || FTree.TControl::Dragging())) {
    return true;
  }
  return !FNode.IsGone() && FTree.GetDragMode() == dmManual && FExchangeHooks.DoBeforeDrag(FNode.Get(), FColumn) &&
         placeDrags;
}

void TMousePress::ClearSelection() {
  const bool multiSelect = FTree.HasOption(toMultiSelect);
  if (multiSelect && FShift.IsEmpty() && FAutoDrag && FWasSelected) {
    // All that is selected may be about to be dragged.
    FParts.Selection.DeferClear();
  }
  const bool canClear =
      !FAutoDrag && !(FParts.Mouse.IsButtonDown(mbRight) && FInputHooks.HasPopupMenu(FNode.Get(), FHitColumn, FPoint));
  const bool clears = FIsAnyHit ? (!FWasSelected || canClear) && (FShift.IsEmpty() || !multiSelect)
                                : !FTree.HasOption(toFullRowDrag) && multiSelect && FShift.IsEmpty();
  if (!clears) {
    return;
  }
  Assert(!FParts.Selection.IsClearDeferred(), "Pending and direct clearance are mutual exclusive!");
  const bool altSelects =
      FAltPressed && FHitColumn == FTree.GetHeader().GetMainColumn() && !FTree.GetDisabled(FNode.Get());
  if (!FNode.IsGone() && (FWasSelected || altSelects)) {
    SelectOnlyHitNode();
  } else {
    FTree.ClearSelection();
  }
}

void TMousePress::SelectOnlyHitNode() {
  const bool changes = FTree.GetSelectedCount() != 1 || !FTree.GetSelected(FNode.Get());
  FModelHooks.InternalClearSelection();
  if (!FNode.IsGone()) {
    FModelHooks.InternalAddToSelection(FNode.Get(), true);
  }
  if (changes) {
    FTree.Invalidate();
    FModelHooks.Change(nullptr);
  }
}

void TMousePress::FocusAndSelect() {
  if (FNode.IsGone() ||
      !FModelHooks.DoFocusChanging(FTree.GetFocusedNode(), FNode.Get(), FTree.GetFocusedColumn(), FColumn) ||
      FNode.IsGone()) {
    return;
  }
  const TNodeWatch lastFocused(FParts.Store, FTree.GetFocusedNode());
  const bool focusChanges = FNode.Get() != lastFocused.Get() || FColumnChanged;
  if (FColumnChanged) {
    FTree.InvalidateColumn(FTree.GetFocusedColumn());
    FTree.InvalidateColumn(FColumn);
    FModelHooks.StoreFocusedColumn(FColumn);
  }
  if (FTree.GetDragKind() == dkDock) {
    FParts.AutoScroller.Stop();
  }
  if (focusChanges) {
    FModelHooks.DoFocusNode(FNode.Get(), false);
  }
  if (FNode.IsGone()) {
    return;
  }
  if (FTree.HasOption(toMultiSelect) && !FShift.IsEmpty()) {
    FModelHooks.HandleClickSelection(lastFocused.Get(), FNode.Get(), FShift, FAutoDrag);
  } else {
    if (FShift.IsEmpty()) {
      FModelHooks.SetRangeAnchor(FNode.Get());
    }
    if (!FWasSelected) {
      FModelHooks.AddToSelection(FNode.Get());
    }
  }
  if (focusChanges) {
    FModelHooks.DoFocusChange(FTree.GetFocusedNode(), FTree.GetFocusedColumn());
  }
}

}  // namespace tamsenvue
