#include "tree/exchange/DropTarget.h"

#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/exchange/DragManager.h"
#include "tree/exchange/DragSource.h"
#include "tree/input/Mouse.h"

namespace tamsenvue {
namespace {

// In the key state of an OLE drag.
constexpr DWORD kAltKey = 0x20;

TFormatArray FormatsOf(IDataObject* dataObject) {
  TComPtr<IEnumFORMATETC> formats;
  if (dataObject == nullptr || FAILED(dataObject->EnumFormatEtc(DATADIR_GET, formats.Put())) || !formats ||
      FAILED(formats->Reset())) {
    throw EInvalidOperation(L"The dropped object does not list its formats.");
  }
  TFormatArray result;
  FORMATETC format{};
  ULONG fetched = 0;
  while (formats->Next(1, &format, &fetched) == S_OK && fetched == 1) {
    result.push_back(format.cfFormat);
  }
  return result;
}

TRect Union(const TRect& first, const TRect& second) {
  TRect both;
  ::UnionRect(&both, &first, &second);
  return both;
}

}  // namespace

DWORD TTreeDropTarget::SuggestEffect(bool fromSameTree, TShiftState shift, DWORD allowed) {
  DWORD byKeys = DROPEFFECT_NONE;
  if (shift.Has(ssCtrl)) {
    byKeys = shift.Has(ssShift) ? DROPEFFECT_LINK : DROPEFFECT_COPY;
  } else if (shift.Has(ssShift)) {
    byKeys = DROPEFFECT_MOVE;
  } else if (shift.Has(ssAlt)) {
    byKeys = DROPEFFECT_LINK;
  }
  if ((allowed & byKeys) != 0) {
    return byKeys;
  }
  const DWORD usual = fromSameTree ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
  return (allowed & usual) != 0 ? usual : allowed;
}

ITreeDragManager& TTreeDropTarget::GetManager() {
  if (!FManager) {
    FManager = FExchangeHooks.DoCreateDragManager();
  }
  if (!FManager) {
    FManager = MakeCom<TTreeDragManager>(FTree);
  }
  return *FManager;
}

void TTreeDropTarget::UpdateRegistration() {
  HWND window = FTree.GetWindowHandle();
  if (window == nullptr || FTree.IsDesigning() || !FTree.HasOption(toAcceptOLEDrop)) {
    Revoke();
  } else if (FRegisteredWindow == nullptr) {
    const TComPtr<IDropTarget> target = TComPtr<ITreeDragManager>(&GetManager()).As<IDropTarget>();
    FRegisteredWindow = SUCCEEDED(::RegisterDragDrop(window, target.Get())) ? window : nullptr;
  }
}

void TTreeDropTarget::Revoke() {
  if (FRegisteredWindow != nullptr) {
    ::RevokeDragDrop(std::exchange(FRegisteredWindow, nullptr));
  }
}

void TTreeDropTarget::Enter(DWORD keyState, TPoint point, DWORD& effect) {
  FTree.StopAutoScroll();
  TBaseTree* source = GetManager().GetDragSource();
  const TPoint clientPoint = FTree.ScreenToClient(point);
  Ask(source, keyState, dsDragEnter, clientPoint, effect);
  if (effect != DROPEFFECT_NONE) {
    THitInfo hit;
    FTree.GetHitTestInfoAt(clientPoint.x, clientPoint.y, true, hit);
    FMode = hit.HitPositions.Has(hiOnItemLabel) ? dmOnNode : ModeBeside(hit.HitNode, clientPoint);
    SetNode(hit.HitNode);
    StartExpandTimer();
  }
  if (TTreeDragImage* image = OwnImageOf(source)) {
    FTree.Update();
    image->DragTo(point, false);
    image->ShowDragImage();
  }
}

void TTreeDropTarget::Over(TObject* source, DWORD keyState, TDragState state, TPoint point, DWORD& effect) {
  TTreeDragImage* image = OwnImageOf(source);
  const bool underImage = image != nullptr && image->GetVisible();
  const TPoint clientPoint = FTree.ScreenToClient(point);
  const bool scrolled = ScrollAtEdges(clientPoint, underImage);
  const TRect changed = Track(clientPoint);

  if (underImage) {
    const TRect area = scrolled ? FTree.GetClientRect() : changed;
    FExchangeHooks.UpdateWindowAndDragImage(static_cast<TBaseTree&>(*source), area, scrolled, !image->WillMove(point));
  } else if (!changed.IsEmpty()) {
    ::InvalidateRect(FTree.GetHandle(), &changed, FALSE);
  }
  FTree.Update();
  if (underImage) {
    image->DragTo(point, false);
  }

  Ask(source, keyState, state, clientPoint, effect);
  if (scrolled) {
    effect |= DROPEFFECT_SCROLL;
  }
}

void TTreeDropTarget::Leave() {
  FTree.StopTimer(TTreeTimer::Expand);
  if (TTreeDragImage* image = OwnImageOf(GetManager().GetDragSource())) {
    image->HideDragImage();
  }
  SetNode(nullptr);
  FTree.Update();
  DWORD effect = DROPEFFECT_NONE;
  FExchangeHooks.DoDragOver(nullptr, {}, dsDragLeave, {}, FMode, effect);
}

HRESULT TTreeDropTarget::Drop(IDataObject* dataObject, DWORD keyState, TPoint point, DWORD& effect) {
  const TScopeExit clear([this] { SetNode(nullptr); });
  TBaseTree* source = GetManager().GetDragSource();
  const TLifeGuard alive(source);
  FTree.StopAutoScroll();
  const HRESULT tracked = FTree.DragOver(source, keyState, dsDragMove, point, effect);
  FTree.StopTimer(TTreeTimer::Expand);
  // What the image has saved of the screen is out of date as soon as the handler changes anything.
  if (TTreeDragImage* image = OwnImageOf(source)) {
    image->HideDragImage();
  }

  effect &= ~DROPEFFECT_SCROLL;
  if (FAILED(tracked) || effect == DROPEFFECT_NONE) {
    return E_FAIL;
  }
  FExchangeHooks.DoDragDrop(source, dataObject, FormatsOf(dataObject), ShiftOf(keyState), FTree.ScreenToClient(point),
                            effect, FMode);
  return S_OK;
}

void TTreeDropTarget::Expand() {
  FTree.StopTimer(TTreeTimer::Expand);
  if (FNode == nullptr || !FNode->Has(vsHasChildren) || FNode->Has(vsExpanded)) {
    return;
  }
  TTreeDragImage* image = OwnImageOf(GetManager().GetDragSource());
  if (image != nullptr) {
    image->HideDragImage();
  }
  FTree.ToggleNode(FNode);
  FTree.Update();
  if (TTreeDragImage* again = OwnImageOf(GetManager().GetDragSource())) {
    again->ShowDragImage();
  }
}

void TTreeDropTarget::SetNode(TTreeNode* node) {
  for (TTreeNode* row : {std::exchange(FNode, node), node}) {
    if (row != nullptr) {
      FTree.InvalidateNode(row);
    }
  }
}

TShiftState TTreeDropTarget::ShiftOf(DWORD keyState) const {
  TShiftState shift = KeysToShiftState(keyState);
  shift.Set(ssAlt, shift.Has(ssAlt) || (keyState & kAltKey) != 0);
  shift.Set(ssLeft, shift.Has(ssLeft) || FMouse.IsButtonDown(mbLeft));
  shift.Set(ssMiddle, shift.Has(ssMiddle) || FMouse.IsButtonDown(mbMiddle));
  shift.Set(ssRight, shift.Has(ssRight) || FMouse.IsButtonDown(mbRight));
  return shift;
}

bool TTreeDropTarget::HandleMessage(TMessage& message) {
  if (!IsTimerMessage(message, TTreeTimer::Expand)) {
    return false;
  }
  FExchangeHooks.DoDragExpand();
  return true;
}

void TTreeDropTarget::ForgetNode(const TTreeNode* node) noexcept {
  if (FNode == node) {
    FNode = nullptr;
  }
}

TTreeDragImage* TTreeDropTarget::OwnImageOf(TObject* source) {
  auto* tree = dynamic_cast<TBaseTree*>(source);
  if (tree == nullptr || (GetManager().GetDropTargetHelperSupported() && ShellDrag().FullDragging())) {
    return nullptr;
  }
  return &tree->GetDragImage();
}

void TTreeDropTarget::Ask(TObject* source, DWORD keyState, TDragState state, TPoint clientPoint, DWORD& effect) {
  const TShiftState shift = ShiftOf(keyState);
  effect = FExchangeHooks.SuggestDropEffect(source, shift, clientPoint, effect);
  if (!FExchangeHooks.DoDragOver(source, shift, state, clientPoint, FMode, effect)) {
    effect = DROPEFFECT_NONE;
  }
}

bool TTreeDropTarget::ScrollAtEdges(TPoint clientPoint, bool underImage) {
  const TScrollDirections directions = FInputHooks.DetermineScrollDirections(clientPoint.x, clientPoint.y);
  if (directions.IsEmpty()) {
    return false;
  }
  const auto sign = [&](TScrollDirection back, TScrollDirection forth) {
    return int{directions.Has(back)} - int{directions.Has(forth)};
  };
  const TScrollBarOptions& bars = FTree.GetScrollBarOptions();
  const int across = bars.GetHorizontalIncrement() * (FTree.UseRightToLeftAlignment() ? -1 : 1);
  const int down = std::min<int>(bars.GetVerticalIncrement(), FTree.GetClientHeight());
  const TPoint step(across * sign(TScrollDirection::sdLeft, TScrollDirection::sdRight),
                    down * sign(TScrollDirection::sdUp, TScrollDirection::sdDown));
  // Moving the window's pixels would take those of the image along.
  const TScrollUpdateOptions options = underImage ? TScrollUpdateOptions{suoUpdateNCArea} : TScrollUpdateOptions::All();
  return FPaintHooks.DoSetOffsetXY(FTree.GetOffsetXY() + step, options);
}

TRect TTreeDropTarget::Track(TPoint clientPoint) {
  THitInfo hit;
  FTree.GetHitTestInfoAt(clientPoint.x, clientPoint.y, true, hit);
  const TColumnIndex mainColumn = FTree.GetHeader().GetMainColumn();
  const bool onContent = hit.HitPositions.HasAny({hiOnItemLabel, hiOnNormalIcon, hiOnStateIcon});
  const bool counts = !FTree.HasOption(toReportMode) || (onContent && hit.HitColumn == mainColumn);
  TTreeNode* node = counts ? hit.HitNode : nullptr;
  const bool onNode = node != nullptr && (onContent || !FTree.HasOption(toShowDropmark));

  const bool modeChanged = Store(FMode, onNode ? dmOnNode : ModeBeside(node, clientPoint));
  if (node == FNode) {
    return modeChanged ? RowOf(node) : TRect();
  }
  const TRect oldRow = RowOf(std::exchange(FNode, node));
  if (FTree.GetFocusedColumn() <= NoColumn) {
    FModelHooks.StoreFocusedColumn(mainColumn);
  }
  StartExpandTimer();
  return Union(oldRow, RowOf(node));
}

void TTreeDropTarget::StartExpandTimer() {
  FTree.StopTimer(TTreeTimer::Expand);
  if (FTree.HasOption(toAutoDropExpand) && FNode != nullptr && FNode->Has(vsHasChildren)) {
    FTree.StartTimer(TTreeTimer::Expand, FTree.GetAutoExpandDelay());
  }
}

TDropMode TTreeDropTarget::ModeBeside(TTreeNode* node, TPoint clientPoint) {
  if (node == nullptr) {
    return dmNowhere;
  }
  const TRect row = RowOf(node);
  return (row.top + row.bottom) / 2 > clientPoint.y ? dmAbove : dmBelow;
}

TRect TTreeDropTarget::RowOf(TTreeNode* node) {
  return node != nullptr ? FTree.GetDisplayRect(node, NoColumn, false) : TRect();
}

}  // namespace tamsenvue
