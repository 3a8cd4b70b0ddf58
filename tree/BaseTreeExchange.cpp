// The tree's operations on the clipboard, dragging and accessibility.
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
#include "tree/exchange/Accessibility.h"
#include "tree/exchange/DragSource.h"
#include "tree/exchange/DropPainting.h"
#include "tree/exchange/DropTarget.h"
#include "tree/exchange/FrameworkDrop.h"
#include "tree/exchange/NodeExchange.h"
#include "tree/exchange/TreeClipboard.h"
#include "tree/exchange/TreeReference.h"

namespace tamsenvue {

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
  return FParts->Clipboard.GetFormats();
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

void TBaseTree::DataObjectEnds(const IDataObject* dataObject) {
  FParts->Clipboard.DataObjectEnds(dataObject);
}

HRESULT TBaseTree::RenderOLEData(const FORMATETC& format, STGMEDIUM& medium, bool forClipboard) {
  medium = {};
  if (format.cfFormat == TreeDataFormat() && (format.tymed & (TYMED_HGLOBAL | TYMED_ISTREAM)) != 0) {
    return TNodeExchange(*this, FParts->Hooks.Model, FParts->Store).Render(format.tymed, medium, forClipboard);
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
  const auto outcome =
      TNodeExchange(*this, FParts->Hooks.Model, FParts->Store).Insert(source, dataObject, targetNode, mode, optimized);
  return outcome != TNodeExchange::TOutcome::Nothing;
}

// --- The clipboard ---------------------------------------------------------------------------------------------------

void TBaseTree::CopyToClipBoard() {
  FParts->Clipboard.Offer(TTreeClipboard::TOffer::Copy);
}

void TBaseTree::CutToClipBoard() {
  if (!HasOption(toReadOnly)) {
    FParts->Clipboard.Offer(TTreeClipboard::TOffer::Cut);
  }
}

bool TBaseTree::PasteFromClipboard() {
  return FParts->Clipboard.Paste();
}

void TBaseTree::FlushClipboard() {
  FParts->Clipboard.Flush();
}

bool TBaseTree::IsFlushingClipboard() const {
  return FParts->Clipboard.IsFlushing();
}

void TBaseTree::CancelCutOrCopy() {
  FParts->Clipboard.Cancel();
}

void TBaseTree::FinishCutOrCopy() {
  FParts->Clipboard.Finish();
}

void TBaseTree::MarkCutCopyNodes() {
  FParts->Clipboard.MarkSelection();
}

TTreeNode* TBaseTree::GetNextCutCopy(TTreeNode* node) {
  return FParts->Clipboard.GetNextMarked(RootIfNull(node));
}

std::vector<TTreeNode*> TBaseTree::GetSortedCutCopySet(bool resolve) const {
  return FParts->Clipboard.GetMarked(resolve);
}

// --- Dragging from the tree ------------------------------------------------------------------------------------------

void TBaseTree::BeginDrag(bool immediate, int threshold) {
  if (GetDragType() == dtOLE) {
    FParts->DragSource.BeginOLEDrag(immediate, threshold);
    return;
  }
  FParts->DragSource.ExpectFrameworkDrag();
  inherited::BeginDrag(immediate, threshold);
}

bool TBaseTree::Dragging() const {
  return FParts->DragSource.IsActive() || inherited::Dragging();
}

int TBaseTree::GetDragThreshold() const {
  return FParts->DragSource.GetThreshold();
}

bool TBaseTree::IsOLEDragging() const {
  return FParts->DragSource.IsDragging();
}

std::vector<TTreeNode*> TBaseTree::GetDraggedNodes() const {
  return FParts->DragSource.GetDraggedNodes();
}

TTreeDragImage& TBaseTree::GetDragImage() const {
  return FParts->DragSource.GetImage();
}

bool TBaseTree::DoBeforeDrag(TTreeNode* node, TColumnIndex column) {
  bool allowed = false;
  OnDragAllowed(this, node, column, allowed);
  return allowed;
}

void TBaseTree::DoDragging(TPoint point) {
  FParts->DragSource.RunOLEDrag(point);
}

void TBaseTree::PrepareDragImage(TPoint hotSpot, IDataObject* dataObject) {
  FParts->DragSource.PrepareImage(hotSpot, dataObject);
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
    FParts->DragSource.NoteUserDragObject();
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
  FParts->DragSource.Finish();
}

// --- Dropping on the tree --------------------------------------------------------------------------------------------

ITreeDragManager& TBaseTree::GetDragManager() {
  return FParts->DropTarget.GetManager();
}

TComPtr<ITreeDragManager> TBaseTree::DoCreateDragManager() {
  TComPtr<ITreeDragManager> manager;
  OnCreateDragManager(this, manager);
  return manager;
}

bool TBaseTree::IsDropTarget() const {
  return FParts->DropTarget.IsDropTarget();
}

TTreeNode* TBaseTree::GetDropTargetNode() const {
  return FParts->DropTarget.GetNode();
}

TDropMode TBaseTree::GetLastDropMode() const {
  return FParts->DropTarget.GetLastDropMode();
}

void TBaseTree::UpdateDropTarget() {
  FParts->DropTarget.UpdateRegistration();
}

HRESULT TBaseTree::DragEnter(DWORD keyState, TPoint point, DWORD& effect) {
  FParts->DropTarget.Enter(keyState, point, effect);
  return S_OK;
}

HRESULT TBaseTree::DragOver(TObject* source, DWORD keyState, TDragState dragState, TPoint point, DWORD& effect) {
  FParts->DropTarget.Over(source, keyState, dragState, point, effect);
  return S_OK;
}

void TBaseTree::DragLeave() {
  FParts->DropTarget.Leave();
}

HRESULT TBaseTree::DragDrop(IDataObject* dataObject, DWORD keyState, TPoint point, DWORD& effect) {
  return FParts->DropTarget.Drop(dataObject, keyState, point, effect);
}

void TBaseTree::DoDragExpand() {
  FParts->DropTarget.Expand();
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
  return TNodeExchange(*this, FParts->Hooks.Model, FParts->Store).Drop(dataObject, targetNode, effect, mode);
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
  return FParts->Accessibility.GetAccessible();
}

IAccessible* TBaseTree::GetAccessibleItem() const {
  return FParts->Accessibility.GetAccessibleItem();
}

}  // namespace tamsenvue
