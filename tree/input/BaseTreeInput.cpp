// The face of the parts that take input.
#include "tree/BaseTree.h"
#include "tree/input/AutoScroller.h"
#include "tree/input/CheckPress.h"
#include "tree/input/Editor.h"
#include "tree/input/HitTester.h"
#include "tree/input/HotTracker.h"
#include "tree/input/InputFocus.h"
#include "tree/input/Keyboard.h"
#include "tree/input/Mouse.h"
#include "tree/input/RubberBand.h"
#include "tree/input/TypeAhead.h"
#include "tree/input/WheelPanner.h"

namespace tamsenvue {
namespace {

constexpr int kMinAutoScrollInterval = 1;
constexpr int kMaxAutoScrollInterval = 1000;

}  // namespace

void TBaseTree::CreateInputParts() {
  FMouse = AddPart<TTreeMouse>();
  FHotTracker = AddPart<THotTracker>();
  FCheckPress = AddPart<TCheckPress>();
  FRubberBand = AddPart<TRubberBand>();
  FAutoScroller = AddPart<TAutoScroller>();
  FPanner = AddPart<TWheelPanner>();
  AddPart<TTreeKeyboard>();
  FTypeAhead = AddPart<TTypeAhead>();
  FEditor = AddPart<TTreeEditor>();
  AddPart<TInputFocus>();
}

void TBaseTree::PublishInput(TPropertyTable<TBaseTree>& table) {
  using T = TBaseTree;
  constexpr TInputSettings kDefaults;
  table.Declare("AutoScrollDelay", &T::GetAutoScrollDelay, &T::SetAutoScrollDelay).Default(kDefaults.AutoScrollDelay);
  table.Declare("AutoScrollInterval", &T::GetAutoScrollInterval, &T::SetAutoScrollInterval)
      .Default(kDefaults.AutoScrollInterval)
      .Range(kMinAutoScrollInterval, kMaxAutoScrollInterval);
  table.Declare("EditDelay", &T::GetEditDelay, &T::SetEditDelay).Default(kDefaults.EditDelay);
  table.Declare("HotCursor", &T::GetHotCursor, &T::SetHotCursor).Default(kDefaults.HotCursor);
  table.Declare("IncrementalSearch", &T::GetIncrementalSearch, &T::SetIncrementalSearch).Default(isNone);
  table.Declare("IncrementalSearchDirection", &T::GetIncrementalSearchDirection, &T::SetIncrementalSearchDirection)
      .Default(kDefaults.SearchDirection);
  table.Declare("IncrementalSearchStart", &T::GetIncrementalSearchStart, &T::SetIncrementalSearchStart)
      .Default(kDefaults.SearchStart);
  table.Declare("IncrementalSearchTimeout", &T::GetIncrementalSearchTimeout, &T::SetIncrementalSearchTimeout)
      .Default(kDefaults.SearchTimeout);
  table.Declare("WantTabs", &T::GetWantTabs, &T::SetWantTabs).Default(kDefaults.WantTabs);

  table.Declare("OnAdvancedHeaderDraw", &T::OnAdvancedHeaderDraw);
  table.Declare("OnColumnClick", &T::OnColumnClick);
  table.Declare("OnColumnDblClick", &T::OnColumnDblClick);
  table.Declare("OnColumnResize", &T::OnColumnResize);
  table.Declare("OnCreateEditor", &T::OnCreateEditor);
  table.Declare("OnEditCancelled", &T::OnEditCancelled);
  table.Declare("OnEdited", &T::OnEdited);
  table.Declare("OnEditing", &T::OnEditing);
  table.Declare("OnGetCellIsEmpty", &T::OnGetCellIsEmpty);
  table.Declare("OnGetCursor", &T::OnGetCursor);
  table.Declare("OnGetHeaderCursor", &T::OnGetHeaderCursor);
  table.Declare("OnGetHelpContext", &T::OnGetHelpContext);
  table.Declare("OnGetPopupMenu", &T::OnGetPopupMenu);
  table.Declare("OnHeaderClick", &T::OnHeaderClick);
  table.Declare("OnHeaderDblClick", &T::OnHeaderDblClick);
  table.Declare("OnHeaderDragged", &T::OnHeaderDragged);
  table.Declare("OnHeaderDraggedOut", &T::OnHeaderDraggedOut);
  table.Declare("OnHeaderDragging", &T::OnHeaderDragging);
  table.Declare("OnHeaderDraw", &T::OnHeaderDraw);
  table.Declare("OnHeaderDrawQueryElements", &T::OnHeaderDrawQueryElements);
  table.Declare("OnHeaderMouseDown", &T::OnHeaderMouseDown);
  table.Declare("OnHeaderMouseMove", &T::OnHeaderMouseMove);
  table.Declare("OnHeaderMouseUp", &T::OnHeaderMouseUp);
  table.Declare("OnHotChange", &T::OnHotChange);
  table.Declare("OnIncrementalSearch", &T::OnIncrementalSearch);
  table.Declare("OnKeyAction", &T::OnKeyAction);
}

// --- Hit testing -----------------------------------------------------------------------------------------------------

void TBaseTree::GetHitTestInfoAt(int x, int y, bool relative, THitInfo& hitInfo) {
  hitInfo = THitTester(*this).Test({x, y}, relative);
}

TTreeNode* TBaseTree::GetNodeAt(int x, int y) {
  int nodeTop = 0;
  return GetNodeAt(x, y, true, nodeTop);
}

TTreeNode* TBaseTree::GetNodeAt(int /*x*/, int y, bool relative, int& nodeTop) {
  return THitTester(*this).GetNodeAt(y, relative, nodeTop);
}

void TBaseTree::DetermineHitPositionLTR(THitInfo& hitInfo, int offset, int right, TAlignment alignment) {
  THitTester(*this).DeterminePosition(hitInfo, offset, right, alignment, false);
}

void TBaseTree::DetermineHitPositionRTL(THitInfo& hitInfo, int offset, int right, TAlignment alignment) {
  THitTester(*this).DeterminePosition(hitInfo, offset, right, alignment, true);
}

int TBaseTree::DoGetNodeWidth(TTreeNode* /*node*/, TColumnIndex /*column*/, TCanvas* /*canvas*/) {
  return 0;
}

// --- The mouse -------------------------------------------------------------------------------------------------------

TPoint TBaseTree::GetLastClickPos() const {
  return FMouse->GetLastClickPos();
}

void TBaseTree::HandleMouseDown(TMessage& message, const THitInfo& hitInfo) {
  FMouse->Press(message, hitInfo);
}

void TBaseTree::HandleMouseUp(TMessage& message, const THitInfo& hitInfo) {
  FMouse->Release(message, hitInfo);
}

void TBaseTree::HandleMouseDblClick(TMessage& message, const THitInfo& hitInfo) {
  FMouse->DoubleClick(message, hitInfo);
}

void TBaseTree::MouseMove(TShiftState shift, int x, int y) {
  if (FMouse->Move(shift, {x, y})) {
    inherited::MouseMove(shift, x, y);
  }
}

TTreeNode* TBaseTree::GetHotNode() const {
  return FHotTracker->GetHotNode();
}

void TBaseTree::ClearHotNode() {
  FHotTracker->Clear();
}

void TBaseTree::HandleHotTrack(int x, int y) {
  FHotTracker->Track({x, y});
}

void TBaseTree::DoHotChange(TTreeNode* oldNode, TTreeNode* newNode) {
  OnHotChange(this, oldNode, newNode);
}

void TBaseTree::DoGetCursor(TCursor& cursor) {
  OnGetCursor(this, cursor);
}

TPopupMenu* TBaseTree::DoGetPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) {
  return FMouse->FindPopupMenu(node, column, position);
}

void TBaseTree::DoPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) {
  FMouse->ShowPopupMenu(node, column, position);
}

bool TBaseTree::HasPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) {
  return GetPopupMenu() != nullptr || DoGetPopupMenu(node, column, position) != nullptr;
}

TRect TBaseTree::GetSelectionRect() const {
  return FRubberBand->GetRect();
}

bool TBaseTree::CalculateSelectionRect(int x, int y) {
  return FRubberBand->CalculateSelectionRect({x, y});
}

// --- Timers, scrolling and panning -----------------------------------------------------------------------------------

void TBaseTree::StartTimer(TTreeTimer timer, std::uint32_t delay) {
  if (HandleAllocated()) {
    ::SetTimer(GetWindowHandle(), static_cast<UINT_PTR>(timer), delay, nullptr);
  }
}

void TBaseTree::StopTimer(TTreeTimer timer) {
  if (HandleAllocated()) {
    ::KillTimer(GetWindowHandle(), static_cast<UINT_PTR>(timer));
  }
}

void TBaseTree::CancelTimedInput() {
  StopTimer(TTreeTimer::Expand);
  StopTimer(TTreeTimer::Header);
  FEditor->Disarm();
  FAutoScroller->Stop();
  FTypeAhead->End();
}

void TBaseTree::SetAutoScrollInterval(int value) {
  if (value < kMinAutoScrollInterval || value > kMaxAutoScrollInterval) {
    RaiseRangeError();
  }
  FInput.AutoScrollInterval = value;
}

void TBaseTree::StopAutoScroll() {
  FAutoScroller->Stop();
  FAutoScroller->RestartDelay();
}

bool TBaseTree::CanAutoScroll() {
  return FAutoScroller->CanScroll();
}

TScrollDirections TBaseTree::DetermineScrollDirections(int x, int y) {
  return FAutoScroller->DetermineDirections({x, y});
}

void TBaseTree::DoAutoScroll(int x, int y) {
  FAutoScroller->PointerMoved({x, y});
}

void TBaseTree::DoTimerScroll() {
  FAutoScroller->Step();
}

void TBaseTree::StartWheelPanning(TPoint position) {
  FPanner->Start(position);
}

void TBaseTree::StopWheelPanning() {
  FPanner->Stop();
}

void TBaseTree::PanningWindowProc(TMessage& message) {
  FPanner->WindowProc(message);
}

void TBaseTree::AdjustPanningCursor(int x, int y) {
  FPanner->AdjustCursor({x, y});
}

// --- Keys and searching ----------------------------------------------------------------------------------------------

bool TBaseTree::DoKeyAction(WORD& charCode, TShiftState& shift) {
  bool doDefault = true;
  OnKeyAction(this, charCode, shift, doDefault);
  return doDefault;
}

TTreeIncrementalSearch TBaseTree::GetIncrementalSearch() const {
  return FTypeAhead->GetSearchOption();
}

void TBaseTree::SetIncrementalSearch(TTreeIncrementalSearch value) {
  FTypeAhead->SetSearchOption(value);
}

const WideString& TBaseTree::GetSearchBuffer() const {
  return FTypeAhead->GetBuffer();
}

int TBaseTree::DoIncrementalSearch(TTreeNode* node, const WideString& text) {
  int result = 0;
  OnIncrementalSearch(this, node, text, result);
  return result;
}

void TBaseTree::DoSearchFailed() {
  ::MessageBeep(MB_OK);
}

// --- Editing ---------------------------------------------------------------------------------------------------------

bool TBaseTree::CanEdit(TTreeNode* node, TColumnIndex column) {
  bool allowed = HasOption(toEditable) && GetEnabled() && !HasOption(toReadOnly);
  DoCanEdit(node, column, allowed);
  return allowed;
}

void TBaseTree::DoCanEdit(TTreeNode* node, TColumnIndex column, bool& allowed) {
  OnEditing(this, node, column, allowed);
}

TComPtr<ITreeEditLink> TBaseTree::DoCreateEditor(TTreeNode* node, TColumnIndex column) {
  TComPtr<ITreeEditLink> link;
  if (OnCreateEditor) {
    OnCreateEditor(this, node, column, link);
    if (!link) {
      RaiseTreeError(TTreeErrorCode::EditLinkIsNil);
    }
  }
  return link;
}

bool TBaseTree::EditNode(TTreeNode* node, TColumnIndex column) {
  return FEditor->EditNode(node, column);
}

bool TBaseTree::EndEditNode() {
  return !FStates.HasAny({tsEditing, tsEditPending}) || DoEndEdit();
}

bool TBaseTree::CancelEditNode() {
  return !HandleAllocated() || !FStates.HasAny({tsEditing, tsEditPending}) || DoCancelEdit();
}

ITreeEditLink* TBaseTree::GetEditLink() const {
  return FEditor->GetLink();
}

TColumnIndex TBaseTree::GetEditColumn() const {
  return FEditor->GetColumn();
}

void TBaseTree::DoEdit() {
  FEditor->Begin();
}

bool TBaseTree::DoEndEdit() {
  return FEditor->End();
}

bool TBaseTree::DoCancelEdit() {
  return FEditor->Cancel();
}

void TBaseTree::UpdateEditBounds() {
  FEditor->UpdateBounds();
}

}  // namespace tamsenvue
