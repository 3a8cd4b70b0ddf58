#include "tree/columns/Columns.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"
#include "tree/BaseTree.h"
#include "tree/columns/Header.h"
#include "tree/columns/HeaderPainter.h"
#include "tree/columns/HeaderPartHooks.h"

namespace tamsenvue {
namespace {

// Slides what lies right of a column's edge, in the header and below it, to where a change of width will put it.
void SlideEdge(TBaseTree& tree, int edge, int distance) {
  constexpr int kSteps = 32;
  const int step = distance / kSteps;
  if (step == 0) {
    return;
  }
  const TRect& header = tree.GetHeader().GetHeaderRect();
  TRect moving(header.left + edge, header.top, header.left + tree.GetClientWidth(),
               header.bottom + tree.GetClientHeight());
  const TWindowDC dc = TWindowDC::Whole(tree.GetWindowHandle());
  if (step < 0) {
    moving.left += step;
  } else {
    // Each step leaves a copy of this strip behind.
    const TRect strip(moving.left, header.bottom, moving.left + step, moving.bottom);
    ::FillRect(dc.get(), &strip, tree.GetBrush().GetHandle());
  }
  for (int i = 0; i < kSteps; ++i) {
    ::ScrollDC(dc.get(), step, 0, &moving, &moving, nullptr, nullptr);
    moving.left += step;
    ::Sleep(1);
  }
}

}  // namespace

TTreeColumns::TTreeColumns(TTreeHeader* header)
    : TCollection(header->GetTree().GetColumnClass()),
      FHeader(*header),
      FHeaderBitmap(std::make_unique<TBitmap>(0, 0, pf32bit)) {}

TTreeColumns::~TTreeColumns() = default;

void TTreeColumns::TColumnHooks::DoColumnResize(TColumnIndex column) const {
  FColumns.FHeaderHooks->Tree().DoColumnResize(column);
}

void TTreeColumns::SetHeaderHooks(const THeaderPartHooks& hooks) {
  FHeaderHooks = std::make_unique<const THeaderPartHooks>(hooks);
}

void TTreeColumns::BeforeDestruction() {
  FClearing = true;
  FPositionToIndex.clear();
  inherited::Clear();
  inherited::BeforeDestruction();
}

TPersistent* TTreeColumns::GetOwner() const {
  return &FHeader;
}

TBaseTree& TTreeColumns::GetTree() const {
  return FHeader.GetTree();
}

TTreeColumn* TTreeColumns::Add() {
  return static_cast<TTreeColumn*>(inherited::Add());
}

void TTreeColumns::Clear() {
  FHeaderHooks->ColumnsCleared();
  const auto update = UpdateScope(*this);
  const TScopedValue clearing(FClearing, true);
  FMarks = {};
  FPositionToIndex.clear();
  inherited::Clear();
}

void TTreeColumns::Update(TCollectionItem* item) {
  if (IsFreed()) {
    return;
  }
  TBaseTree& tree = GetTree();
  InitializePositionArray();
  if (tree.IsLoading()) {
    FNeedPositionsFix = true;
  }
  UpdatePositions();
  if (GetCount() > 0) {
    FHeaderHooks->ChooseMainColumn();
  }
  if (tree.IsLoading() || FHeader.GetStates().Has(hsLoading)) {
    return;
  }
  if (item != nullptr) {
    FHeader.Invalidate(static_cast<TTreeColumn*>(item));
  }
  if (FHeader.GetOptions().Has(hoAutoResize)) {
    AdjustAutoSize();
  }
  if (item == nullptr && tree.HandleAllocated()) {
    tree.UpdateHorizontalScrollBar(false);
    FHeader.Invalidate(nullptr);
    tree.Invalidate();
  }
}

// --- Display order ---------------------------------------------------------------------------------------------------

void TTreeColumns::InitializePositionArray() {
  std::erase_if(FPositionToIndex, [this](TColumnIndex index) { return index >= GetCount(); });
  while (CountOf(FPositionToIndex) < GetCount()) {
    FPositionToIndex.push_back(CountOf(FPositionToIndex));
  }
}

void TTreeColumns::AdjustPosition(const TTreeColumn& column, TColumnPosition position) {
  std::erase(FPositionToIndex, column.GetIndex());
  const std::size_t place = std::min<std::size_t>(position, FPositionToIndex.size());
  FPositionToIndex.insert(FPositionToIndex.begin() + static_cast<std::ptrdiff_t>(place), column.GetIndex());
  RenumberPositions();
}

void TTreeColumns::RenumberPositions() {
  TColumnPosition position = 0;
  for (const TColumnIndex index : FPositionToIndex) {
    TTreeColumn::TPlaceHooks(*GetItem(index)).SetPosition(position++);
  }
}

void TTreeColumns::UpdatePositions(bool force) {
  if (FNeedPositionsFix || (!force && GetUpdateCount() > 0)) {
    return;
  }
  RenumberPositions();
  int left = 0;
  for (const TColumnIndex index : FPositionToIndex) {
    TTreeColumn& column = *GetItem(index);
    TTreeColumn::TPlaceHooks(column).SetLeft(left);
    if (column.IsVisible()) {
      left = std::min(left + column.GetWidth(), kMaxColumnsWidth);
    }
  }
}

void TTreeColumns::FixPositions() {
  // Sorting gives a valid order whatever the positions are.
  InitializePositionArray();
  std::ranges::stable_sort(FPositionToIndex, {}, [this](TColumnIndex index) { return GetItem(index)->GetPosition(); });
  FNeedPositionsFix = false;
  UpdatePositions(true);
}

void TTreeColumns::ReorderColumns(bool rightToLeft) {
  std::iota(FPositionToIndex.begin(), FPositionToIndex.end(), 0);
  if (rightToLeft) {
    std::ranges::reverse(FPositionToIndex);
  }
  UpdatePositions(true);
}

void TTreeColumns::IndexChanged(TColumnIndex removed) {
  FHeaderHooks->ColumnRemoved(removed);
  std::erase(FPositionToIndex, removed);
  if (!FNeedPositionsFix) {
    RenumberPositions();
  }
  for (TColumnIndex& index : FPositionToIndex) {
    index = IndexAfterRemoval(index, removed);
  }
  for (TColumnIndex* mark : {&FMarks.HoverIndex, &FMarks.DownIndex, &FMarks.TrackIndex, &FMarks.ClickIndex,
                             &FMarks.DragIndex, &FMarks.DropTarget}) {
    *mark = IndexAfterRemoval(*mark, removed);
  }
}

TColumnIndex TTreeColumns::ColumnFromPosition(TColumnPosition position) const {
  return position < FPositionToIndex.size() ? FPositionToIndex[position] : NoColumn;
}

TColumnIndex TTreeColumns::GetFirstVisibleColumn() const {
  const auto found = std::ranges::find_if(FPositionToIndex, [this](int index) { return GetItem(index)->IsVisible(); });
  return found != FPositionToIndex.end() ? *found : InvalidColumn;
}

TColumnIndex TTreeColumns::GetLastVisibleColumn() const {
  const auto found = std::find_if(FPositionToIndex.rbegin(), FPositionToIndex.rend(),
                                  [this](int index) { return GetItem(index)->IsVisible(); });
  return found != FPositionToIndex.rend() ? *found : InvalidColumn;
}

TColumnIndex TTreeColumns::GetNextColumn(TColumnIndex column) const {
  const auto found = std::ranges::find(FPositionToIndex, column);
  return FPositionToIndex.end() - found > 1 ? found[1] : InvalidColumn;
}

TColumnIndex TTreeColumns::GetPreviousColumn(TColumnIndex column) const {
  const auto found = std::ranges::find(FPositionToIndex, column);
  return found != FPositionToIndex.end() && found != FPositionToIndex.begin() ? found[-1] : InvalidColumn;
}

TColumnIndex TTreeColumns::GetNextVisibleColumn(TColumnIndex column) const {
  do {
    column = GetNextColumn(column);
  } while (column != InvalidColumn && !GetItem(column)->IsVisible());
  return column;
}

TColumnIndex TTreeColumns::GetPreviousVisibleColumn(TColumnIndex column) const {
  do {
    column = GetPreviousColumn(column);
  } while (column != InvalidColumn && !GetItem(column)->IsVisible());
  return column;
}

std::vector<TTreeColumn*> TTreeColumns::GetVisibleColumns() const {
  std::vector<TTreeColumn*> visible;
  for (const TColumnIndex index : FPositionToIndex) {
    if (GetItem(index)->IsVisible()) {
      visible.push_back(GetItem(index));
    }
  }
  return visible;
}

// --- Geometry --------------------------------------------------------------------------------------------------------

int TTreeColumns::GetOrigin(int x, bool relative) const {
  TBaseTree& tree = GetTree();
  const int origin = relative && x > GetVisibleFixedWidth() ? -tree.GetEffectiveOffsetX() : 0;
  return tree.UseRightToLeftAlignment() ? origin + tree.ComputeRTLOffset(true) : origin;
}

TColumnIndex TTreeColumns::ColumnFromPosition(TPoint point, bool relative) const {
  if (point.x < 0 || point.y < 0 || point.y > GetTree().GetHeight()) {
    return InvalidColumn;
  }
  int left = 0;
  int right = 0;
  return GetColumnAndBounds(point, left, right, relative);
}

TColumnIndex TTreeColumns::GetColumnAndBounds(TPoint point, int& left, int& right, bool relative) const {
  const int origin = GetOrigin(point.x, relative);
  left = origin;
  for (const TTreeColumn* column : GetVisibleColumns()) {
    right = std::min(left + column->GetWidth(), origin + kMaxColumnsWidth);
    if (point.x < right) {
      return column->GetIndex();
    }
    left = right;
  }
  return InvalidColumn;
}

void TTreeColumns::GetColumnBounds(TColumnIndex column, int& left, int& right) const {
  TBaseTree& tree = GetTree();
  if (column <= NoColumn) {
    left = 0;
    right = tree.GetClientWidth();
    return;
  }
  left = GetItem(column)->GetLeft() + (tree.UseRightToLeftAlignment() ? tree.ComputeRTLOffset(true) : 0);
  right = left + GetItem(column)->GetWidth();
}

int TTreeColumns::GetVisibleFixedWidth() const {
  int width = 0;
  for (const TColumnIndex index : FPositionToIndex) {
    if (GetItem(index)->GetOptions().HasAll({coVisible, coFixed})) {
      width = std::min(width + GetItem(index)->GetWidth(), kMaxColumnsWidth);
    }
  }
  return width;
}

int TTreeColumns::TotalWidth() const {
  const TColumnIndex last = GetLastVisibleColumn();
  return last != InvalidColumn
             ? std::min(TTreeColumn::TPlaceHooks(*GetItem(last)).GetLeft() + GetItem(last)->GetWidth(),
                        kMaxColumnsWidth)
             : 0;
}

void TTreeColumns::AdjustAutoSize(TColumnIndex /*currentIndex*/, bool force) {
  if (GetCount() == 0) {
    return;
  }
  TBaseTree& tree = GetTree();
  const TColumnIndex index = IsValidColumn(FHeader.GetAutoSizeIndex()) ? FHeader.GetAutoSizeIndex() : GetCount() - 1;
  TTreeColumn& autoColumn = *GetItem(index);
  // Below the smallest width there is nothing more to learn, and the sum must not pass INT_MIN.
  int rest = tree.HandleAllocated() ? tree.GetClientWidth() : tree.GetWidth();
  for (const TTreeColumn* column : GetVisibleColumns()) {
    if (column != &autoColumn) {
      rest = std::max(rest, autoColumn.GetMinWidth()) - column->GetWidth();
    }
  }
  if (TTreeColumn::TPlaceHooks(autoColumn).StoreWidth(rest) || force) {
    UpdatePositions();
    FHeaderHooks->Tree().DoColumnResize(index);
  }
}

void TTreeColumns::AnimatedResize(TColumnIndex column, int newWidth) {
  TTreeColumn& target = *GetItem(column);
  newWidth = std::clamp(newWidth, target.GetMinWidth(), target.GetMaxWidth());
  if (GetTree().HandleAllocated()) {
    SlideEdge(GetTree(), target.GetLeft() + target.GetWidth(), newWidth - target.GetWidth());
  }
  target.SetWidth(newWidth);
}

void TTreeColumns::DistributeSpring(int changeBy) {
  const auto springs = [](const TTreeColumn* column) { return column->GetOptions().HasAll({coVisible, coAutoSpring}); };
  const auto springCount = std::ranges::count_if(GetVisibleColumns(), springs);
  if (springCount == 0) {
    return;
  }
  const float share = static_cast<float>(std::abs(changeBy)) / static_cast<float>(springCount);
  for (TColumnIndex index = 0; index < GetCount(); ++index) {
    TTreeColumn* column = GetItem(index);
    if (springs(column)) {
      float whole = 0;
      float& springRest = TTreeColumn::TPlaceHooks(*column).SpringRest();
      springRest = std::modf(springRest + share, &whole);
      column->SetWidth(column->GetWidth() + static_cast<int>(changeBy < 0 ? -whole : whole));
    }
  }
}

// --- The mouse -------------------------------------------------------------------------------------------------------

TColumnIndex TTreeColumns::ColumnAtClientPoint(TPoint point) const {
  return ColumnFromPosition(point + TPoint(0, FHeader.GetHeight()));
}

void TTreeColumns::InvalidateButton(TColumnIndex column) const {
  if (IsValidColumn(column)) {
    FHeader.Invalidate(GetItem(column));
  }
}

bool TTreeColumns::GetNewIndex(TPoint point, TColumnIndex& oldIndex) {
  const TColumnIndex index = ColumnAtClientPoint(point);
  if (index == oldIndex) {
    return false;
  }
  InvalidateButton(std::exchange(oldIndex, index));
  InvalidateButton(index);
  return true;
}

TColumnIndex TTreeColumns::AdjustDownColumn(TPoint point) {
  const TColumnIndex index = ColumnAtClientPoint(point);
  if (index > NoColumn && index != FMarks.DownIndex && GetItem(index)->GetOptions().HasAll({coAllowClick, coEnabled})) {
    InvalidateButton(std::exchange(FMarks.DownIndex, index));
    InvalidateButton(index);
  }
  return index;
}

void TTreeColumns::HandleClick(TPoint point, TMouseButton button, bool force, bool dblClick) {
  const TColumnIndex index = ColumnAtClientPoint(point);
  if (index <= NoColumn || !GetItem(index)->GetOptions().Has(coAllowClick) || (index != FMarks.DownIndex && !force)) {
    FMarks.ClickIndex = NoColumn;
    return;
  }
  FMarks.ClickIndex = index;
  TShiftState shift = TTreeHeader::GetShiftState();
  shift.Set(ssDouble, dblClick);
  FHeaderHooks->Tree().DoHeaderClick(index, button, shift, point.x, point.y + FHeader.GetHeight());
  InvalidateButton(index);
}

void TTreeColumns::PaintHeader(HDC dc, const TRect& area, int hOffset) {
  const TRect& header = FHeader.GetHeaderRect();
  if (area.IsEmpty() || header.IsEmpty()) {
    return;
  }
  // A stored height may be anything: only what the target shows is painted, and the buffer stops where no screen
  // could show more.
  constexpr LONG kTallest = 8192;
  TRect shown;
  const LONG bottom = std::min({area.bottom, kTallest, ::GetClipBox(dc, &shown) != ERROR ? shown.bottom : kTallest});
  if (bottom <= area.top) {
    return;
  }
  FHeaderBitmap->SetSize(std::max<int>({header.right, area.right, area.Width()}), std::min(header.bottom, bottom));
  TCanvas& buffer = FHeaderBitmap->GetCanvas();
  THeaderPainter(FHeader, *FHeaderHooks, buffer).Paint({area.left, area.top, area.right, bottom}, hOffset);
  ::BitBlt(dc, area.left, area.top, area.Width(), area.Height(), buffer.GetHandle(), area.left, area.top, SRCCOPY);
}

// --- Copying ---------------------------------------------------------------------------------------------------------

void TTreeColumns::Assign(const TPersistent* source) {
  if (source == this) {
    return;
  }
  const auto update = UpdateScope(*this);
  inherited::Assign(source);
  if (const auto* columns = dynamic_cast<const TTreeColumns*>(source)) {
    FPositionToIndex = columns->FPositionToIndex;
    FNeedPositionsFix = false;
    UpdatePositions(true);
  }
}

bool TTreeColumns::Equals(const TTreeColumns& other) const {
  return FPositionToIndex == other.FPositionToIndex &&
         std::ranges::all_of(FPositionToIndex, [&](int index) { return GetItem(index)->Equals(other[index]); });
}

}  // namespace tamsenvue
