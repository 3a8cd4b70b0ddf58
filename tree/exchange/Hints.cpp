#include "tree/exchange/Hints.h"

#include <algorithm>

#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "tree/BaseTree.h"
#include "tree/Platform.h"
#include "tree/TreeParts.h"
#include "tree/columns/Header.h"
#include "tree/exchange/DragSource.h"
#include "tree/exchange/TreeHintWindow.h"
#include "tree/input/AutoScroller.h"
#include "tree/input/Editor.h"

namespace tamsenvue {
namespace {

constexpr LRESULT kShowHint = 0;
constexpr LRESULT kShowNoHint = 1;
// Between a cell and the hint below it.
constexpr int kHintGap = 2;

bool IsSystemSettingOn(UINT setting) {
  BOOL on = FALSE;
  ::SystemParametersInfoW(setting, 0, &on, 0);
  return on != FALSE;
}

THintAnimationType SystemHintAnimation() {
  if (!Platform().IsWinNT) {
    return hatSlide;
  }
  if (!IsSystemSettingOn(SPI_GETTOOLTIPANIMATION)) {
    return hatNone;
  }
  return IsSystemSettingOn(SPI_GETTOOLTIPFADE) ? hatFade : hatSlide;
}

}  // namespace

bool TTreeHints::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case CM_HINTSHOW:
      CMHintShow(message);
      return true;
    case CM_HINTSHOWPAUSE:
      CMHintShowPause(message);
      return true;
    case CM_MOUSELEAVE:
      FLastHintRect = {};
      return false;
    default:
      return false;
  }
}

void TTreeHints::ForgetNode(const TTreeNode* node) noexcept {
  if (FData.Node == node) {
    FData.Node = nullptr;
    FLastHintRect = {};
  }
}

void TTreeHints::CMHintShow(TMessage& message) {
  THintInfo& info = *message.LParamAs<THintInfo>();
  message.Result = kShowNoHint;
  if (FLastHintRect.Contains(info.CursorPos)) {
    return;
  }
  THitInfo hit;
  FTree.GetHitTestInfoAt(info.CursorPos.x, info.CursorPos.y, true, hit);
  FData = {.Tree = &FTree, .Column = hit.HitColumn};
  FLastHintRect = {};

  bool ownHint = false;
  if (MayShowHints(hit.HitNode)) {
    if (IsOverHeaderHints(info.CursorPos)) {
      ownHint = OfferColumnHint(info);
    } else if (FTree.GetHintMode() == hmDefault) {
      info.HintStr = GetShortHint(FTree.GetHint());
      message.Result = kShowHint;
    } else if (hit.HitNode != nullptr && hit.HitColumn > InvalidColumn) {
      FData.Node = hit.HitNode;
      ownHint = OfferNodeHint(info, hit.HitPositions.Has(hiOnItemLabel));
    } else if (FTree.GetHintMode() == hmHintAndDefault) {
      FData.DefaultHint = GetShortHint(FTree.GetHint());
      ownHint = !FData.DefaultHint.empty();
    }
  }
  if (ownHint) {
    // The window finds the real text; an empty one here would keep it from being asked.
    info.HintStr = L" ";
    info.HintWindowClass = &FHintHooks.GetHintWindowClass();
    info.HintData = &FData;
    FLastHintRect = info.CursorRect;
    message.Result = kShowHint;
  }
  message.Result == kShowHint ? EnterState(tsHint) : LeaveState(tsHint);
}

void TTreeHints::CMHintShowPause(const TMessage& message) {
  // When the hint window has just been replaced over the header, the user has waited once already.
  if (FTree.GetHintMode() == hmTooltip ||
      (TTreeHintWindow::WasDestroyed() && IsOverHeaderHints(FTree.ScreenToClient(TScreen::GetCursorPos())))) {
    *message.LParamAs<int>() = 0;
  }
}

void TTreeHints::CancelShown() {
  if (FTree.HasState(tsHint)) {
    Application().CancelHint();
    LeaveState(tsHint);
  }
}

bool TTreeHints::MayShowHints(const TTreeNode* hitNode) const {
  const bool busy = ::GetCapture() != nullptr || FTree.Dragging() || FTree.IsMouseSelecting() ||
                    FDragSource.IsDragging() || FAutoScroller.IsScrolling() || !FTree.GetHeader().GetStates().IsEmpty();
  if (busy || !FTree.GetShowHint()) {
    return false;
  }
  if (FEditor.IsEditing()) {
    return hitNode != FTree.GetFocusedNode();
  }
  const TCustomForm* form = GetParentForm(FTree);
  return form != nullptr ? form->Focused() || Application().GetActive() : FTree.Focused();
}

bool TTreeHints::IsOverHeaderHints(TPoint point) const {
  const TTreeHeader& header = FTree.GetHeader();
  return header.GetUseColumns() && header.GetOptions().Has(hoShowHint) && header.InHeader(point);
}

bool TTreeHints::OfferColumnHint(THintInfo& info) {
  const TTreeHeader& header = FTree.GetHeader();
  TSpan span;
  FData.Column = header.GetColumns().GetColumnAndBounds(info.CursorPos, span.Left, span.Right);
  info.CursorRect = {span.Left, -header.GetHeight(), span.Right, 0};
  info.HintPos.y = std::max(info.HintPos.y, FTree.GetClientOrigin().y);
  if (FData.Column > NoColumn && !FTree.GetControlState().Has(csLButtonDown)) {
    FData.DefaultHint = header.GetColumns()[FData.Column].GetHint();
  }
  return !FData.DefaultHint.empty();
}

bool TTreeHints::OfferNodeHint(THintInfo& info, bool onLabel) {
  if (FTree.OwnerDrawsHints()) {
    FHintHooks.DoGetHintSize(FData.Node, FData.Column, FData.HintRect);
    if (FData.HintRect.IsEmpty()) {
      return false;
    }
  }
  const TSpan span = GetColumnSpan();
  // A handler may have deleted the node by now.
  if (FData.Node == nullptr) {
    return false;
  }
  if (FTree.GetHintMode() == hmTooltip) {
    return OfferTooltip(info, span, onLabel);
  }
  const TRect cell = FTree.GetDisplayRect(FData.Node, FData.Column, false);
  info.CursorRect = {span.Left, cell.top, span.Right, cell.bottom};
  info.HintPos.y = std::max(info.HintPos.y, FTree.ClientToScreen(cell.BottomRight()).y) + kHintGap;
  return true;
}

bool TTreeHints::OfferTooltip(THintInfo& info, TSpan span, bool onLabel) const {
  const bool multiline = FData.Node->Has(vsMultiline);
  const TRect text = FTree.GetDisplayRect(FData.Node, FData.Column, true, !multiline);
  info.CursorRect = text;
  info.HintPos = FTree.ClientToScreen(text.TopLeft());
  if (multiline) {
    // Whether all its lines show is found out by the window, which wraps them.
    return onLabel;
  }
  const TRect client = FTree.GetClientRect();
  const TRect shown = client.Intersection({span.Left, client.top, span.Right, client.bottom});
  const bool inColumn = info.CursorPos.x >= span.Left && info.CursorPos.x <= span.Right;
  return inColumn && text.Contains(info.CursorPos) && text.Intersection(shown) != text;
}

TTreeHints::TSpan TTreeHints::GetColumnSpan() const {
  const TTreeColumns& columns = FTree.GetHeader().GetColumns();
  TSpan span;
  columns.GetColumnBounds(FData.Column, span.Left, span.Right);
  if (FTree.HasOption(toAutoSpanColumns)) {
    TColumnIndex next = columns.GetNextVisibleColumn(FData.Column);
    while (columns.IsValidColumn(next) && FData.Node != nullptr && FPaintHooks.ColumnIsEmpty(FData.Node, next)) {
      span.Right = std::min(span.Right + columns[next].GetWidth(), kMaxColumnsWidth);
      next = columns.GetNextVisibleColumn(next);
    }
  }
  return span;
}

// --- The tree's face -------------------------------------------------------------------------------------------------

void TBaseTree::PublishHints(TPropertyTable<TBaseTree>& table) {
  table.Declare("HintAnimation", &TBaseTree::GetHintAnimation, &TBaseTree::SetHintAnimation).Default(hatSystemDefault);
  table.Declare("HintMode", &TBaseTree::GetHintMode, &TBaseTree::SetHintMode).Default(hmDefault);
}

const TClass& TBaseTree::GetHintWindowClass() const {
  return TTreeHintWindow::Class();
}

THintAnimationType TBaseTree::DoGetAnimationType() {
  const THintAnimationType type = FHintAnimation == hatSystemDefault ? SystemHintAnimation() : FHintAnimation;
  return type == hatFade && !Platform().MMXAvailable ? hatSlide : type;
}

WideString TBaseTree::DoGetNodeHint(TTreeNode* /*node*/, TColumnIndex /*column*/,
                                    TTreeTooltipLineBreakStyle& lineBreakStyle) {
  lineBreakStyle = hlbDefault;
  return GetHint();
}

WideString TBaseTree::DoGetNodeTooltip(TTreeNode* node, TColumnIndex column,
                                       TTreeTooltipLineBreakStyle& lineBreakStyle) {
  return TBaseTree::DoGetNodeHint(node, column, lineBreakStyle);
}

}  // namespace tamsenvue
