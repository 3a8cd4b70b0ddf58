// The face of the parts that take input.
#include "tree/BaseTree.h"
#include "tree/TreeParts.h"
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
  hitInfo = THitTester(*this, FParts->Hooks.Paint, FParts->Hooks.Input, FParts->Store).Test({x, y}, relative);
}

TTreeNode* TBaseTree::GetNodeAt(int x, int y) {
  int nodeTop = 0;
  return GetNodeAt(x, y, true, nodeTop);
}

TTreeNode* TBaseTree::GetNodeAt(int /*x*/, int y, bool relative, int& nodeTop) {
  return THitTester(*this, FParts->Hooks.Paint, FParts->Hooks.Input, FParts->Store).GetNodeAt(y, relative, nodeTop);
}

void TBaseTree::DetermineHitPositionLTR(THitInfo& hitInfo, int offset, int right, TAlignment alignment) {
  THitTester(*this, FParts->Hooks.Paint, FParts->Hooks.Input, FParts->Store)
      .DeterminePosition(hitInfo, offset, right, alignment, false);
}

void TBaseTree::DetermineHitPositionRTL(THitInfo& hitInfo, int offset, int right, TAlignment alignment) {
  THitTester(*this, FParts->Hooks.Paint, FParts->Hooks.Input, FParts->Store)
      .DeterminePosition(hitInfo, offset, right, alignment, true);
}

int TBaseTree::DoGetNodeWidth(TTreeNode* /*node*/, TColumnIndex /*column*/, TCanvas* /*canvas*/) {
  return 0;
}

// --- The mouse -------------------------------------------------------------------------------------------------------

TPoint TBaseTree::GetLastClickPos() const {
  return FParts->Mouse.GetLastClickPos();
}

void TBaseTree::HandleMouseDown(TMessage& message, const THitInfo& hitInfo) {
  FParts->Mouse.Press(message, hitInfo);
}

void TBaseTree::HandleMouseUp(TMessage& message, const THitInfo& hitInfo) {
  FParts->Mouse.Release(message, hitInfo);
}

void TBaseTree::HandleMouseDblClick(TMessage& message, const THitInfo& hitInfo) {
  FParts->Mouse.DoubleClick(message, hitInfo);
}

void TBaseTree::MouseMove(TShiftState shift, int x, int y) {
  if (FParts->Mouse.Move(shift, {x, y})) {
    inherited::MouseMove(shift, x, y);
  }
}

TTreeNode* TBaseTree::GetHotNode() const {
  return FParts->HotTracker.GetHotNode();
}

void TBaseTree::ClearHotNode() {
  FParts->HotTracker.Clear();
}

void TBaseTree::HandleHotTrack(int x, int y) {
  FParts->HotTracker.Track({x, y});
}

void TBaseTree::DoHotChange(TTreeNode* oldNode, TTreeNode* newNode) {
  OnHotChange(this, oldNode, newNode);
}

void TBaseTree::DoGetCursor(TCursor& cursor) {
  OnGetCursor(this, cursor);
}

TPopupMenu* TBaseTree::DoGetPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) {
  return FParts->Mouse.FindPopupMenu(node, column, position);
}

void TBaseTree::DoPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) {
  FParts->Mouse.ShowPopupMenu(node, column, position);
}

bool TBaseTree::IsMouseSelecting() const {
  return FParts->RubberBand.IsActive();
}

bool TBaseTree::HasPopupMenu(TTreeNode* node, TColumnIndex column, TPoint position) {
  return GetPopupMenu() != nullptr || DoGetPopupMenu(node, column, position) != nullptr;
}

TRect TBaseTree::GetSelectionRect() const {
  return FParts->RubberBand.GetRect();
}

bool TBaseTree::CalculateSelectionRect(int x, int y) {
  return FParts->RubberBand.CalculateSelectionRect({x, y});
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
  FParts->Editor.Disarm();
  FParts->AutoScroller.Stop();
  FParts->TypeAhead.End();
}

void TBaseTree::SetAutoScrollInterval(int value) {
  if (value < kMinAutoScrollInterval || value > kMaxAutoScrollInterval) {
    RaiseRangeError();
  }
  FInput.AutoScrollInterval = value;
}

void TBaseTree::StopAutoScroll() {
  FParts->AutoScroller.Stop();
  FParts->AutoScroller.RestartDelay();
}

void TBaseTree::YieldToHeader(bool disarmEditor) {
  FParts->AutoScroller.Stop();
  if (disarmEditor) {
    FParts->Editor.Disarm();
  }
}

bool TBaseTree::CanAutoScroll() {
  return FParts->AutoScroller.CanScroll();
}

TScrollDirections TBaseTree::DetermineScrollDirections(int x, int y) {
  return FParts->AutoScroller.DetermineDirections({x, y});
}

void TBaseTree::DoAutoScroll(int x, int y) {
  FParts->AutoScroller.PointerMoved({x, y});
}

void TBaseTree::DoTimerScroll() {
  FParts->AutoScroller.Step();
}

void TBaseTree::StartWheelPanning(TPoint position) {
  FParts->Panner.Start(position);
}

void TBaseTree::StopWheelPanning() {
  FParts->Panner.Stop();
}

void TBaseTree::PanningWindowProc(TMessage& message) {
  FParts->Panner.WindowProc(message);
}

void TBaseTree::AdjustPanningCursor(int x, int y) {
  FParts->Panner.AdjustCursor({x, y});
}

// --- Keys and searching ----------------------------------------------------------------------------------------------

bool TBaseTree::DoKeyAction(WORD& charCode, TShiftState& shift) {
  bool doDefault = true;
  OnKeyAction(this, charCode, shift, doDefault);
  return doDefault;
}

TTreeIncrementalSearch TBaseTree::GetIncrementalSearch() const {
  return FParts->TypeAhead.GetSearchOption();
}

void TBaseTree::SetIncrementalSearch(TTreeIncrementalSearch value) {
  FParts->TypeAhead.SetSearchOption(value);
}

const WideString& TBaseTree::GetSearchBuffer() const {
  return FParts->TypeAhead.GetBuffer();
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
  return FParts->Editor.EditNode(node, column);
}

bool TBaseTree::IsEditing() const {
  return FParts->Editor.IsEditing();
}

bool TBaseTree::EndEditNode() {
  return !FParts->Editor.IsEditingOrPending() || DoEndEdit();
}

bool TBaseTree::CancelEditNode() {
  return !HandleAllocated() || !FParts->Editor.IsEditingOrPending() || DoCancelEdit();
}

ITreeEditLink* TBaseTree::GetEditLink() const {
  return FParts->Editor.GetLink();
}

TColumnIndex TBaseTree::GetEditColumn() const {
  return FParts->Editor.GetColumn();
}

void TBaseTree::DoEdit() {
  FParts->Editor.Begin();
}

bool TBaseTree::DoEndEdit() {
  return FParts->Editor.End();
}

bool TBaseTree::DoCancelEdit() {
  return FParts->Editor.Cancel();
}

void TBaseTree::UpdateEditBounds() {
  FParts->Editor.UpdateBounds();
}

}  // namespace tamsenvue
