// The tree's operations on the clipboard, dragging and accessibility.
#include "tree/BaseTree.h"
#include "tree/exchange/Accessibility.h"
#include "tree/exchange/DragSource.h"
#include "tree/exchange/DropPainting.h"
#include "tree/exchange/DropTarget.h"
#include "tree/exchange/FrameworkDrop.h"
#include "tree/exchange/NodeExchange.h"
#include "tree/exchange/TreeClipboard.h"
#include "tree/exchange/TreeReference.h"

namespace tamsenvue {

void TBaseTree::CreateExchangeParts() {
  AddPart<TTreeReference>();
  FClipboard = AddPart<TTreeClipboard>();
  FDragSource = AddPart<TTreeDragSource>();
  FDropTarget = AddPart<TTreeDropTarget>();
  AddPart<TFrameworkDrop>();
  FAccessibility = AddPart<TTreeAccessibility>();
}

void TBaseTree::PublishExchange(TPropertyTable<TBaseTree>& table) {
  using T = TBaseTree;
  const TExchangeSettings defaults;
  table.Declare("AccessibleName", &T::GetAccessibleName, &T::SetAccessibleName);
  table.Declare("AutoExpandDelay", &T::GetAutoExpandDelay, &T::SetAutoExpandDelay).Default(defaults.AutoExpandDelay);
  table.Declare("ClipboardFormats", &T::GetClipboardFormats);
  table.Declare("DefaultPasteMode", &T::GetDefaultPasteMode, &T::SetDefaultPasteMode)
      .Default(defaults.DefaultPasteMode);
  table.Declare("DragHeight", &T::GetDragHeight, &T::SetDragHeight).Default(defaults.DragHeight);
  table.Declare("DragImageKind", &T::GetDragImageKind, &T::SetDragImageKind).Default(defaults.DragImageKind);
  table.Declare("DragOperations", &T::GetDragOperations, &T::SetDragOperations).Default(defaults.DragOperations);
  table.Declare("DragType", &T::GetDragType, &T::SetDragType).Default(defaults.DragType);
  table.Declare("DragWidth", &T::GetDragWidth, &T::SetDragWidth).Default(defaults.DragWidth);
  table.Declare("OnCreateDataObject", &T::OnCreateDataObject);
  table.Declare("OnCreateDragManager", &T::OnCreateDragManager);
  table.Declare("OnDragAllowed", &T::OnDragAllowed);
  table.Declare("OnDragDrop", &T::OnDragDrop);
  table.Declare("OnDragOver", &T::OnDragOver);
  table.Declare("OnGetUserClipboardFormats", &T::OnGetUserClipboardFormats);
  table.Declare("OnRenderOLEData", &T::OnRenderOLEData);
}

// --- Formats and data ------------------------------------------------------------------------------------------------

TClipboardFormats& TBaseTree::GetClipboardFormats() const {
  return FClipboard->GetFormats();
}

void TBaseTree::SetClipboardFormats(const TStrings& value) {
  GetClipboardFormats().Assign(&value);
}

bool TBaseTree::HasClipboardFormats() const {
  return GetClipboardFormats().GetCount() > 0;
}

void TBaseTree::GetNativeClipboardFormats(TFormatEtcArray& formats) {
  ClipboardFormatList().EnumerateFormats(ClassType(), formats, &GetClipboardFormats());
  DoGetUserClipboardFormats(formats);
}

void TBaseTree::DoGetUserClipboardFormats(TFormatEtcArray& formats) {
  OnGetUserClipboardFormats(this, formats);
}

TComPtr<IDataObject> TBaseTree::DoCreateDataObject() {
  TComPtr<IDataObject> dataObject;
  OnCreateDataObject(this, dataObject);
  return dataObject;
}

HRESULT TBaseTree::RenderOLEData(const FORMATETC& format, STGMEDIUM& medium, bool forClipboard) {
  medium = {};
  if (format.cfFormat == TreeDataFormat() && (format.tymed & (TYMED_HGLOBAL | TYMED_ISTREAM)) != 0) {
    return TNodeExchange(*this).Render(format.tymed, medium, forClipboard);
  }
  return DoRenderOLEData(format, medium, forClipboard);
}

HRESULT TBaseTree::DoRenderOLEData(const FORMATETC& format, STGMEDIUM& medium, bool forClipboard) {
  HRESULT result = E_FAIL;
  OnRenderOLEData(this, format, medium, forClipboard, result);
  return result;
}

TBaseTree* TBaseTree::GetTreeFromDataObject(IDataObject* dataObject) {
  return TTreeReference::Resolve(dataObject);
}

bool TBaseTree::ProcessOLEData(TBaseTree* source, IDataObject* dataObject, TTreeNode* targetNode,
                               TTreeNodeAttachMode mode, bool optimized) {
  const auto outcome = TNodeExchange(*this).Insert(source, dataObject, targetNode, mode, optimized);
  return outcome != TNodeExchange::TOutcome::Nothing;
}

// --- The clipboard ---------------------------------------------------------------------------------------------------

void TBaseTree::CopyToClipBoard() {
  FClipboard->Offer(tsCopyPending);
}

void TBaseTree::CutToClipBoard() {
  if (!HasOption(toReadOnly)) {
    FClipboard->Offer(tsCutPending);
  }
}

bool TBaseTree::PasteFromClipboard() {
  return FClipboard->Paste();
}

void TBaseTree::FlushClipboard() {
  FClipboard->Flush();
}

void TBaseTree::CancelCutOrCopy() {
  FClipboard->Cancel();
}

void TBaseTree::FinishCutOrCopy() {
  FClipboard->Finish();
}

void TBaseTree::MarkCutCopyNodes() {
  FClipboard->MarkSelection();
}

TTreeNode* TBaseTree::GetNextCutCopy(TTreeNode* node) {
  return FClipboard->GetNextMarked(RootIfNull(node));
}

std::vector<TTreeNode*> TBaseTree::GetSortedCutCopySet(bool resolve) const {
  return FClipboard->GetMarked(resolve);
}

// --- Dragging from the tree ------------------------------------------------------------------------------------------

void TBaseTree::BeginDrag(bool immediate, int threshold) {
  if (GetDragType() == dtOLE) {
    FDragSource->BeginOLEDrag(immediate, threshold);
    return;
  }
  EnterState(tsFrameworkDragPending);
  inherited::BeginDrag(immediate, threshold);
}

bool TBaseTree::Dragging() const {
  return FStates.HasAny({tsOLEDragPending, tsOLEDragging}) || inherited::Dragging();
}

int TBaseTree::GetDragThreshold() const {
  return FDragSource->GetThreshold();
}

TTreeDragImage& TBaseTree::GetDragImage() const {
  return FDragSource->GetImage();
}

bool TBaseTree::DoBeforeDrag(TTreeNode* node, TColumnIndex column) {
  bool allowed = false;
  OnDragAllowed(this, node, column, allowed);
  return allowed;
}

void TBaseTree::DoDragging(TPoint point) {
  FDragSource->RunOLEDrag(point);
}

void TBaseTree::PrepareDragImage(TPoint hotSpot, IDataObject* dataObject) {
  FDragSource->PrepareImage(hotSpot, dataObject);
}

void TBaseTree::DragAndDrop(DWORD allowedEffects, IDataObject* dataObject, DWORD& dragEffect) {
  const TComPtr<IDropSource> source = TComPtr<ITreeDragManager>(&GetDragManager()).As<IDropSource>();
  if (::DoDragDrop(dataObject, source.Get(), allowedEffects, &dragEffect) != DRAGDROP_S_DROP) {
    dragEffect = DROPEFFECT_NONE;
  }
}

void TBaseTree::DoStartDrag(TDragObject*& dragObject) {
  inherited::DoStartDrag(dragObject);
  if (dragObject != nullptr) {
    EnterState(tsUserDragObject);
  }
}

void TBaseTree::DoEndDrag(TObject* target, int x, int y) {
  const TScopeExit finish([this] { DragFinished(); });
  inherited::DoEndDrag(target, x, y);
}

void TBaseTree::DragCanceled() {
  inherited::DragCanceled();
  DragFinished();
}

void TBaseTree::DragFinished() {
  FDragSource->Finish();
}

// --- Dropping on the tree --------------------------------------------------------------------------------------------

ITreeDragManager& TBaseTree::GetDragManager() {
  return FDropTarget->GetManager();
}

TComPtr<ITreeDragManager> TBaseTree::DoCreateDragManager() {
  TComPtr<ITreeDragManager> manager;
  OnCreateDragManager(this, manager);
  return manager;
}

bool TBaseTree::IsDropTarget() const {
  return FDropTarget->IsDropTarget();
}

TTreeNode* TBaseTree::GetDropTargetNode() const {
  return FDropTarget->GetNode();
}

TDropMode TBaseTree::GetLastDropMode() const {
  return FDropTarget->GetLastDropMode();
}

void TBaseTree::UpdateDropTarget() {
  FDropTarget->UpdateRegistration();
}

HRESULT TBaseTree::DragEnter(DWORD keyState, TPoint point, DWORD& effect) {
  FDropTarget->Enter(keyState, point, effect);
  return S_OK;
}

HRESULT TBaseTree::DragOver(TObject* source, DWORD keyState, TDragState dragState, TPoint point, DWORD& effect) {
  FDropTarget->Over(source, keyState, dragState, point, effect);
  return S_OK;
}

void TBaseTree::DragLeave() {
  FDropTarget->Leave();
}

HRESULT TBaseTree::DragDrop(IDataObject* dataObject, DWORD keyState, TPoint point, DWORD& effect) {
  return FDropTarget->Drop(dataObject, keyState, point, effect);
}

void TBaseTree::DoDragExpand() {
  FDropTarget->Expand();
}

DWORD TBaseTree::SuggestDropEffect(TObject* source, TShiftState shift, TPoint /*point*/, DWORD allowedEffects) {
  return TTreeDropTarget::SuggestEffect(source == this, shift, allowedEffects);
}

bool TBaseTree::DoDragOver(TObject* source, TShiftState shift, TDragState state, TPoint point, TDropMode mode,
                           DWORD& effect) {
  bool accept = false;
  OnDragOver(this, source, shift, state, point, mode, effect, accept);
  return accept;
}

void TBaseTree::DoDragDrop(TObject* source, IDataObject* dataObject, const TFormatArray& formats, TShiftState shift,
                           TPoint point, DWORD& effect, TDropMode mode) {
  if (OnDragDrop) {
    OnDragDrop(this, source, dataObject, formats, shift, point, effect, mode);
  } else {
    // Nothing has arrived, so the source must keep its nodes.
    effect = DROPEFFECT_NONE;
  }
}

bool TBaseTree::ProcessDrop(IDataObject* dataObject, TTreeNode* targetNode, DWORD& effect, TTreeNodeAttachMode mode) {
  return TNodeExchange(*this).Drop(dataObject, targetNode, effect, mode);
}

void TBaseTree::DoPaintDropMark(TCanvas& canvas, TTreeNode* /*node*/, const TRect& bounds) {
  PaintDropMark(canvas, bounds, GetLastDropMode(), FColors.GetDropMarkColor());
}

void TBaseTree::UpdateWindowAndDragImage(TBaseTree& tree, const TRect& treeRect, bool updateNCArea,
                                         bool reshowDragImage) {
  RepaintAroundImage(*this, tree.GetDragImage(), treeRect, updateNCArea, reshowDragImage);
}

// --- Accessibility ---------------------------------------------------------------------------------------------------

IAccessible* TBaseTree::GetAccessible() const {
  return FAccessibility->GetAccessible();
}

IAccessible* TBaseTree::GetAccessibleItem() const {
  return FAccessibility->GetAccessibleItem();
}

}  // namespace tamsenvue
