#include "tree/columns/Header.h"

#include <algorithm>

#include "framework/controls/Menus.h"
#include "framework/core/Numbers.h"
#include "tree/BaseTree.h"
#include "tree/columns/HeaderMouse.h"
#include "tree/columns/HeaderPartHooks.h"

namespace tamsenvue {
namespace {

// The bevel and the blank border that lie between a window's frame and its header.
TSize GetEdgeSize(const TBevelSettings& bevel) {
  TSize edge(bevel.BorderWidth, bevel.BorderWidth);
  if (bevel.Kind != bkNone) {
    const int cuts = (bevel.Inner != TBevelCut::bvNone ? 1 : 0) + (bevel.Outer != TBevelCut::bvNone ? 1 : 0);
    edge.cx += bevel.Edges.Has(beLeft) ? cuts * bevel.Width : 0;
    edge.cy += bevel.Edges.Has(beTop) ? cuts * bevel.Width : 0;
  }
  return edge;
}

bool IsUserSized(const TTreeColumns& columns, TColumnIndex index) {
  return columns.IsValidColumn(index) && columns[index].GetOptions().HasAll({coResizable, coVisible});
}

}  // namespace

TTreeHeader::TTreeHeader(TBaseTree* tree) : FTree(*tree) {
  FFont.OnChange = {this, &TTreeHeader::FontChanged};
  FImageChangeLink.OnChange = {this, &TTreeHeader::ImageListChange};
}

TTreeHeader::~TTreeHeader() = default;

void TTreeHeader::Publish(TPropertyTable<TTreeHeader>& table) {
  using T = TTreeHeader;
  table.Add("AutoSizeIndex", &T::GetAutoSizeIndex, &T::SetAutoSizeIndex).Default(0);
  table.Add("Background", &T::GetBackground, &T::SetBackground).Default(clBtnFace);
  // The tree stores them, as its entry "Columns".
  table.Add("Columns", &T::GetColumns).NotStored();
  table.Add("Font", [](T& header) -> TFont& { return header.GetFont(); }).Stored([](const T& header) {
    return !header.FParentFont;
  });
  table.Add("Height", &T::GetHeight, &T::SetHeight).Default(kDefaultHeight).Range(0, INT_MAX);
  table.Add("Images", &T::GetImages, &T::SetImages);
  table.Add("MainColumn", &T::GetMainColumn, &T::SetMainColumn).Stored([](const T& header) {
    return header.GetMainColumn() > 0;
  });
  table.Add("Options", &T::GetOptions, &T::SetOptions).Default(kDefaultOptions);
  table.Add("ParentFont", &T::GetParentFont, &T::SetParentFont).Default(false);
  table.Add("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
  table.Add("SortColumn", &T::GetSortColumn, &T::SetSortColumn).Default(NoColumn);
  table.Add("SortDirection", &T::GetSortDirection, &T::SetSortDirection).Default(sdAscending);
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(hsThickButtons);
}

void TTreeHeader::AfterConstruction() {
  inherited::AfterConstruction();
  FColumns = GetColumnsClass()(this);
  FColumns->SetHeaderHooks(THeaderPartHooks(*this));
  FMouse = std::make_unique<THeaderMouse>(*this, THeaderPartHooks(*this));
}

TPersistent* TTreeHeader::GetOwner() const {
  return &FTree;
}

// --- Columns ---------------------------------------------------------------------------------------------------------

void TTreeHeader::SetMainColumn(TColumnIndex value) {
  if (FTree.IsLoading()) {
    FMainColumn = value;
    return;
  }
  if (!Store(FMainColumn, std::min(std::max(value, 0), FColumns->GetCount() - 1))) {
    return;
  }
  TreeHooks().MainColumnChanged();
  if (!FTree.HasOption(toExtendedFocus)) {
    FTree.SetFocusedColumn(FMainColumn);
  }
  FTree.Invalidate();
}

void TTreeHeader::UpdateMainColumn() {
  FMainColumn = std::min(std::max(FMainColumn, 0), FColumns->GetCount() - 1);
}

void TTreeHeader::ClampIndexes() {
  UpdateMainColumn();
  FSortColumn = std::clamp(FSortColumn, NoColumn, FColumns->GetCount() - 1);
}

void TTreeHeader::ColumnRemoved(TColumnIndex removed) {
  FTree.CancelEditNode();
  const TColumnMarks& marks = FColumns->GetMarks();
  if (removed == marks.TrackIndex || removed == marks.DragIndex || FStates.Has(hsDragPending)) {
    CancelMouseAction();
  }
  FAutoSizeIndex = IndexAfterRemoval(FAutoSizeIndex, removed);
  FSortColumn = IndexAfterRemoval(FSortColumn, removed);
  if (FMainColumn == removed) {
    FMainColumn = FColumns->GetCount() > 1 ? 0 : NoColumn;
  } else {
    FMainColumn = IndexAfterRemoval(FMainColumn, removed);
  }
  const TColumnIndex focused = FTree.GetFocusedColumn();
  TreeHooks().StoreFocusedColumn(focused == removed ? FMainColumn : IndexAfterRemoval(focused, removed));
}

void TTreeHeader::ColumnsCleared() {
  FTree.CancelEditNode();
  CancelMouseAction();
  TreeHooks().StoreFocusedColumn(NoColumn);
  if (!FStates.Has(hsLoading)) {
    FAutoSizeIndex = NoColumn;
    FMainColumn = NoColumn;
    FSortColumn = NoColumn;
  }
}

void TTreeHeader::SetAutoSizeIndex(TColumnIndex value) {
  if (Store(FAutoSizeIndex, value) && FOptions.Has(hoAutoResize)) {
    FColumns->AdjustAutoSize();
  }
}

void TTreeHeader::SetSortColumn(TColumnIndex value) {
  if (FTree.IsLoading()) {
    FSortColumn = value;
    return;
  }
  const TColumnIndex old = FSortColumn;
  if (Store(FSortColumn, std::clamp(value, NoColumn, FColumns->GetCount() - 1))) {
    FColumns->InvalidateButton(old);
    FColumns->InvalidateButton(FSortColumn);
    AutoSort();
  }
}

void TTreeHeader::SetSortDirection(TSortDirection value) {
  if (Store(FSortDirection, value)) {
    Invalidate(nullptr);
    AutoSort();
  }
}

void TTreeHeader::AutoSort() {
  if (FTree.HasOption(toAutoSort) && FTree.GetUpdateCount() == 0) {
    FTree.SortTree(FSortColumn, FSortDirection, true);
  }
}

void TTreeHeader::AutoFitColumns(bool animated) {
  for (int position = 0; position < FColumns->GetCount(); ++position) {
    const TColumnIndex index = FColumns->ColumnFromPosition(position);
    if (!IsUserSized(*FColumns, index)) {
      continue;
    }
    const int width = FTree.GetMaxColumnWidth(index);
    if (animated) {
      FColumns->AnimatedResize(index, width);
    } else {
      FColumns->GetItem(index)->SetWidth(width);
    }
  }
}

void TTreeHeader::RestoreColumns() {
  for (int position = FColumns->GetCount() - 1; position >= 0; --position) {
    if (const TColumnIndex index = FColumns->ColumnFromPosition(position); IsUserSized(*FColumns, index)) {
      FColumns->GetItem(index)->RestoreLastWidth();
    }
  }
}

void TTreeHeader::UpdateSpringColumns() {
  const int lastWidth = std::exchange(FLastWidth, FHeaderRect.Width());
  if (FOptions.Has(hoAutoSpring) && lastWidth != 0 && FLastWidth != lastWidth) {
    FColumns->DistributeSpring(FLastWidth - lastWidth);
  }
}

void TTreeHeader::FitToClientWidth() {
  if (!FOptions.Has(hoAutoResize) || FStates.Has(hsAutoSizing) || FTree.HasState(tsWindowCreating)) {
    return;
  }
  const auto sizing = EnterState(hsAutoSizing);
  const int clientWidth = FTree.GetClientWidth();
  FColumns->AdjustAutoSize();
  if (FTree.GetClientWidth() != clientWidth) {
    // A scroll bar came or went with the new width.
    FColumns->AdjustAutoSize();
  }
  Invalidate(nullptr);
}

// --- Look and behaviour ----------------------------------------------------------------------------------------------

void TTreeHeader::SetOptions(TTreeHeaderOptions value) {
  const TTreeHeaderOptions toggled = FOptions ^ value;
  if (!Store(FOptions, value)) {
    return;
  }
  if (toggled.Has(hoAutoResize) && GetUseColumns()) {
    FColumns->AdjustAutoSize();
    if (FTree.HandleAllocated()) {
      FTree.UpdateHorizontalScrollBar(false);
    }
  }
  if (!FTree.IsLoading() && FTree.HandleAllocated()) {
    if (toggled.Has(hoVisible)) {
      RecalculateHeader();
    }
    Invalidate(nullptr);
    FTree.Invalidate();
  }
}

void TTreeHeader::SetHeight(int value) {
  if (value < 0) {
    RaiseRangeError();
  }
  if (Store(FHeight, value) && !FTree.IsLoading()) {
    RecalculateHeader();
  }
}

void TTreeHeader::SetStyle(TTreeHeaderStyle value) {
  if (Store(FStyle, value) && !FTree.IsLoading()) {
    Invalidate(nullptr);
  }
}

void TTreeHeader::SetBackground(TColor value) {
  if (Store(FBackground, value)) {
    Invalidate(nullptr);
  }
}

void TTreeHeader::SetFont(const TFont& value) {
  FFont.Assign(&value);
  FParentFont = false;
}

void TTreeHeader::SetParentFont(bool value) {
  if (Store(FParentFont, value) && value) {
    FFont.Assign(&FTree.GetFont());
  }
}

void TTreeHeader::FontChanged(TObject* /*sender*/) {
  Invalidate(nullptr);
}

void TTreeHeader::SetImages(TCustomImageList* value) {
  if (value == FImages) {
    return;
  }
  // The old list's free notification stays: the tree may be using the same list for its nodes.
  if (FImages != nullptr) {
    FImages->UnRegisterChanges(FImageChangeLink);
  }
  FImages = value;
  if (FImages != nullptr) {
    FImages->RegisterChanges(FImageChangeLink);
    FImages->FreeNotification(&FTree);
  }
  if (!FTree.IsLoading()) {
    ImageListChange(FImages);
  }
}

void TTreeHeader::ImageListChange(TObject* /*sender*/) {
  if (!FTree.IsDestroying()) {
    Invalidate(nullptr);
  }
}

void TTreeHeader::SetPopupMenu(TPopupMenu* value) {
  FPopupMenu = value;
  if (FPopupMenu != nullptr) {
    FPopupMenu->FreeNotification(&FTree);
  }
}

void TTreeHeader::ChangeScale(int multiplier, int divisor) {
  FFont.SetSize(::MulDiv(FFont.GetSize(), multiplier, divisor));
}

// --- The window ------------------------------------------------------------------------------------------------------

void TTreeHeader::UpdateRect() {
  const TSize border = FTree.GetBorderDimensions();
  const TSize edge = GetEdgeSize(FTree.GetBevelSettings());
  FHeaderRect = TRect(0, 0, FTree.GetWidth(), FTree.GetHeight()).Inflated(border.cx - edge.cx, border.cy - edge.cy);
  if (!IsVisible()) {
    FHeaderRect.bottom = FHeaderRect.top;
  } else if (FHeaderRect.left > FHeaderRect.right) {
    FHeaderRect = {};
  } else {
    FHeaderRect.bottom = CheckedAdd(FHeaderRect.top, FHeight);
  }
}

void TTreeHeader::RecalculateHeader() {
  if (FTree.HandleAllocated()) {
    TreeHooks().UpdateHeaderRect();
    ::SetWindowPos(FTree.GetWindowHandle(), nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER |
                       SWP_NOSENDCHANGING);
  }
}

TPoint TTreeHeader::GetClientOffset() const {
  TRect window;
  ::GetWindowRect(FTree.GetWindowHandle(), &window);
  return FTree.GetClientOrigin() - window.TopLeft();
}

bool TTreeHeader::InHeader(TPoint point) const {
  return FTree.HandleAllocated() && FHeaderRect.Contains(point + GetClientOffset());
}

void TTreeHeader::Invalidate(const TTreeColumn* column, bool expandToBorder) {
  if (!IsVisible() || !FTree.HandleAllocated()) {
    return;
  }
  if (FTree.IsUpdating()) {
    // The update's end repaints all of the frame.
    return FTree.InvalidateFrame();
  }
  TRect area = FHeaderRect;
  if (column != nullptr) {
    const bool rightToLeft = FTree.UseRightToLeftAlignment();
    area = column->GetRect();
    area.Offset(column->GetOptions().Has(coFixed) ? 0 : -FTree.GetEffectiveOffsetX(), 0);
    area.Offset(rightToLeft ? FTree.ComputeRTLOffset(false) : 0, 0);
    if (expandToBorder && rightToLeft) {
      area.left = FHeaderRect.left;
    } else if (expandToBorder) {
      area.right = FHeaderRect.right;
    }
  }
  area = area.Moved(-GetClientOffset());
  ::RedrawWindow(FTree.GetWindowHandle(), &area, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_VALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_NOCHILDREN);
}

bool TTreeHeader::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
      FitToClientWidth();
      return false;
    case CM_PARENTFONTCHANGED:
      if (FParentFont) {
        FFont.Assign(&FTree.GetFont());
      }
      return false;
    case CM_BIDIMODECHANGED:
      for (TColumnIndex index = 0; index < FColumns->GetCount(); ++index) {
        FColumns->GetItem(index)->ParentBiDiModeChanged();
      }
      return false;
    case CM_COLORCHANGED:
      for (TColumnIndex index = 0; index < FColumns->GetCount(); ++index) {
        FColumns->GetItem(index)->ParentColorChanged();
      }
      return false;
    default:
      return FMouse->HandleMessage(message);
  }
}

bool TTreeHeader::DetermineSplitterIndex(TPoint point) {
  return FMouse->FindSplitter(point.x);
}

void TTreeHeader::CancelMouseAction() {
  FMouse->Cancel();
}

TShiftState TTreeHeader::GetShiftState() {
  TShiftState shift;
  shift.Set(ssShift, ::GetKeyState(VK_SHIFT) < 0);
  shift.Set(ssCtrl, ::GetKeyState(VK_CONTROL) < 0);
  shift.Set(ssAlt, ::GetKeyState(VK_MENU) < 0);
  return shift;
}

void TTreeHeader::Assign(const TPersistent* source) {
  const auto* header = dynamic_cast<const TTreeHeader*>(source);
  if (header == nullptr) {
    inherited::Assign(source);
    return;
  }
  if (header == this) {
    return;
  }
  // The columns come first: replacing them forgets the indexes.
  SetColumns(*header->FColumns);
  SetAutoSizeIndex(header->FAutoSizeIndex);
  SetBackground(header->FBackground);
  SetFont(header->FFont);
  SetHeight(header->FHeight);
  SetImages(header->FImages);
  SetMainColumn(header->GetMainColumn());
  SetOptions(header->FOptions);
  SetParentFont(header->FParentFont);
  SetPopupMenu(header->FPopupMenu);
  SetSortColumn(header->FSortColumn);
  SetSortDirection(header->FSortDirection);
  SetStyle(header->FStyle);
}

}  // namespace tamsenvue
