#include "tree/columns/Column.h"

#include <algorithm>

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "tree/BaseTree.h"
#include "tree/Platform.h"
#include "tree/columns/ButtonLayout.h"
#include "tree/columns/Header.h"
#include "tree/paint/SharedImages.h"

namespace tamsenvue {
namespace {

// Systems outside the NT family cannot make the bitmaps for wider columns.
constexpr int kNonNTWidthLimit = 10000;

// Pixels that a caption gets beyond its extent.
constexpr int kCaptionSlack = 2;

int LimitForPlatform(int maxWidth) {
  return Platform().IsWinNT ? maxWidth : std::min(maxWidth, kNonNTWidthLimit);
}

}  // namespace

TTreeColumn::TTreeColumn(TCollection* collection) : TCollectionItem(collection) {
  Assert(dynamic_cast<TTreeColumns*>(collection) != nullptr, "A column must belong to a tree's column list.");
}

void TTreeColumn::Publish(TPropertyTable<TTreeColumn>& table) {
  using T = TTreeColumn;
  table.Add("Alignment", &T::GetAlignment, &T::SetAlignment).Default(taLeftJustify);
  table.Add("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode).Stored(&T::IsBiDiModeStored);
  table.Add("Color", &T::GetColor, &T::SetColor).Stored(&T::IsColorStored);
  table.Add("Hint", &T::GetHint, &T::SetHint).NotStored();
  table.Add("ImageIndex", &T::GetImageIndex, &T::SetImageIndex).Default(-1);
  table.Add("Layout", &T::GetLayout, &T::SetLayout).Default(blGlyphLeft);
  table.Add("Margin", &T::GetMargin, &T::SetMargin).Default(kDefaultMargin);
  table.Add("MinWidth", &T::GetMinWidth, &T::SetMinWidth).Default(kDefaultMinWidth);
  table.Add("MaxWidth", &T::GetMaxWidth, &T::SetMaxWidth).Default(kDefaultMaxWidth);
  table.Add("Options", &T::GetOptions, &T::SetOptions).Default(kDefaultOptions);
  table.Add("Position", &T::GetPosition, &T::SetPosition);
  table.Add("Spacing", &T::GetSpacing, &T::SetSpacing).Default(kDefaultSpacing);
  table.Add("Style", &T::GetStyle, &T::SetStyle).Default(vsText);
  table.Add("Tag", &T::GetTag, &T::SetTag).Default(0);
  table.Add("Text", &T::GetText, &T::SetText).NotStored();
  table.Add("Width", &T::GetWidth, &T::SetWidth).Default(kDefaultWidth);
}

auto TTreeColumn::Hooks() const {
  return TTreeColumns::TColumnHooks(GetColumns());
}

void TTreeColumn::AfterConstruction() {
  inherited::AfterConstruction();
  Hooks().InitializePositionArray();
  FPosition = static_cast<TColumnPosition>(GetColumns().GetCount() - 1);
  ParentBiDiModeChanged();
  ParentColorChanged();
}

void TTreeColumn::BeforeDestruction() {
  if (GetIndex() >= 0 && !Hooks().IsClearing()) {
    Hooks().IndexChanged(GetIndex());
  }
  inherited::BeforeDestruction();
}

TTreeColumns& TTreeColumn::GetColumns() const {
  return *static_cast<TTreeColumns*>(GetCollection());
}

TBaseTree& TTreeColumn::GetTree() const {
  return GetColumns().GetTree();
}

WideString TTreeColumn::GetDisplayName() const {
  const bool isNarrow = std::ranges::all_of(FText, [](wchar_t character) { return character <= UINT8_MAX; });
  return isNarrow ? FText : Format(L"Column %d", GetIndex());
}

void TTreeColumn::SetText(const WideString& value) {
  if (Store(FText, value)) {
    Changed(false);
  }
}

void TTreeColumn::SetImageIndex(int value) {
  if (Store(FImageIndex, value)) {
    Changed(false);
  }
}

void TTreeColumn::SetPosition(TColumnPosition value) {
  TBaseTree& tree = GetTree();
  if (tree.IsLoading()) {
    FPosition = value;
    return;
  }
  TTreeColumns& columns = GetColumns();
  value = std::min(value, static_cast<TColumnPosition>(columns.GetCount() - 1));
  if (value == FPosition) {
    return;
  }
  tree.CancelEditNode();
  Hooks().AdjustPosition(*this, value);
  Changed(false);
  if (columns.GetUpdateCount() == 0 && tree.HandleAllocated()) {
    // The columns in between moved too.
    columns.GetHeader().Invalidate(nullptr);
    tree.Invalidate();
  }
  TakeFixedFromNeighbour();
}

void TTreeColumn::TakeFixedFromNeighbour() {
  const TTreeColumns& columns = GetColumns();
  const bool looksBack = FOptions.Has(coFixed) && FPosition > 0;
  const TColumnIndex neighbour = columns.ColumnFromPosition(looksBack ? FPosition - 1 : FPosition + 1);
  if (neighbour > NoColumn) {
    TTreeColumnOptions options = FOptions;
    options.Set(coFixed, columns[neighbour].FOptions.Has(coFixed));
    SetOptions(options);
  }
}

int TTreeColumn::GetLeft() const {
  return FOptions.HasAll({coVisible, coFixed}) ? FLeft : FLeft - GetTree().GetEffectiveOffsetX();
}

void TTreeColumn::GetAbsoluteBounds(int& left, int& right) const {
  left = FLeft;
  right = FLeft + FWidth;
}

TRect TTreeColumn::GetRect() const {
  TRect bounds = GetColumns().GetHeader().GetHeaderRect();
  bounds.left += FLeft;
  bounds.right = bounds.left + FWidth;
  return bounds;
}

void TTreeColumn::SetWidth(int value) {
  value = std::min(std::max(value, FMinWidth), FMaxWidth);
  if (value == FWidth) {
    return;
  }
  FLastWidth = FWidth;
  TTreeColumns& columns = GetColumns();
  const bool autoResize = columns.GetHeader().GetOptions().Has(hoAutoResize);
  if (!autoResize || GetIndex() != columns.GetHeader().GetAutoSizeIndex()) {
    FWidth = value;
    Hooks().UpdatePositions();
  }
  TBaseTree& tree = GetTree();
  if (tree.IsLoading() || columns.GetUpdateCount() > 0) {
    return;
  }
  const TColumnIndex index = GetIndex();
  if (autoResize) {
    columns.AdjustAutoSize(index);
  }
  Hooks().DoColumnResize(index);
}

void TTreeColumn::SetMinWidth(int value) {
  SetWidthAndLimits(FWidth, std::min(value, FMaxWidth), FMaxWidth);
}

void TTreeColumn::SetMaxWidth(int value) {
  SetWidthAndLimits(FWidth, FMinWidth, value);
}

void TTreeColumn::SetWidthAndLimits(int width, int minWidth, int maxWidth) {
  FMaxWidth = std::min(LimitForPlatform(std::max({maxWidth, minWidth, 0})), kMaxColumnWidth);
  FMinWidth = std::clamp(minWidth, 0, FMaxWidth);
  SetWidth(width);
}

void TTreeColumn::RestoreLastWidth() {
  GetColumns().AnimatedResize(GetIndex(), FLastWidth);
}

void TTreeColumn::SetOptions(TTreeColumnOptions value) {
  if (value == FOptions) {
    return;
  }
  const TTreeColumnOptions added = value - FOptions;
  const bool visibleChanged = (value ^ FOptions).Has(coVisible);
  FOptions = value;
  if (added.Has(coParentBidiMode)) {
    ParentBiDiModeChanged();
  }
  if (added.Has(coParentColor)) {
    ParentColorChanged();
  }
  if (added.Has(coAutoSpring)) {
    FSpringRest = 0;
  }
  Changed(false);

  TBaseTree& tree = GetTree();
  if ((visibleChanged || added.Has(coParentColor)) && !tree.IsLoading() && tree.GetUpdateCount() == 0 &&
      tree.HandleAllocated()) {
    tree.Invalidate();
    if (visibleChanged) {
      GetColumns().GetHeader().Invalidate(this, true);
      tree.UpdateHorizontalScrollBar(false);
    }
  }
}

void TTreeColumn::SetStyle(TTreeColumnStyle value) {
  if (Store(FStyle, value)) {
    Changed(false);
  }
}

void TTreeColumn::SetAlignment(TAlignment value) {
  if (Store(FAlignment, value)) {
    Changed(false);
    GetTree().Invalidate();
  }
}

void TTreeColumn::SetBiDiMode(TBiDiMode value) {
  if (Store(FBiDiMode, value)) {
    FOptions.Exclude(coParentBidiMode);
    Changed(false);
    GetTree().Invalidate();
  }
}

void TTreeColumn::SetColor(TColor value) {
  if (Store(FColor, value)) {
    FOptions.Exclude(coParentColor);
    Changed(false);
    GetTree().Invalidate();
  }
}

void TTreeColumn::SetLayout(TTreeHeaderColumnLayout value) {
  if (Store(FLayout, value)) {
    Changed(false);
  }
}

void TTreeColumn::SetMargin(int value) {
  if (Store(FMargin, value < 0 ? kDefaultMargin : std::min(value, kMaxHeaderGap))) {
    Changed(false);
  }
}

void TTreeColumn::SetSpacing(int value) {
  if (Store(FSpacing, std::clamp(value, -kMaxHeaderGap, kMaxHeaderGap))) {
    Changed(false);
  }
}

void TTreeColumn::ParentBiDiModeChanged() {
  if (FOptions.Has(coParentBidiMode) && Store(FBiDiMode, GetTree().GetBiDiMode())) {
    Changed(false);
  }
}

void TTreeColumn::ParentColorChanged() {
  if (FOptions.Has(coParentColor) && Store(FColor, GetTree().GetColor())) {
    Changed(false);
  }
}

void TTreeColumn::ComputeHeaderLayout(HDC dc, const TRect& client, bool useHeaderGlyph, bool useSortGlyph,
                                      TPoint& headerGlyphPos, TPoint& sortGlyphPos, TRect& textBounds) const {
  THeaderButtonContent content{.Alignment = FAlignment,
                               .Layout = FLayout,
                               .RightToLeft = UseRightToLeftReading(),
                               .Margin = FMargin,
                               .Spacing = FSpacing};
  if (!FText.empty()) {
    TSize extent;
    ::GetTextExtentPoint32W(dc, FText.data(), CountOf(FText), &extent);
    content.Text = TSize(extent.cx + kCaptionSlack, extent.cy);
  }
  if (const TCustomImageList* images = GetColumns().GetHeader().GetImages(); useHeaderGlyph && images != nullptr) {
    content.Glyph = TSize(images->GetWidth(), images->GetHeight());
  }
  if (useSortGlyph) {
    const TCustomImageList& utilities = SharedImages().GetUtilityImages();
    content.SortGlyph = TSize(utilities.GetWidth(), utilities.GetHeight());
  }

  const THeaderButtonLayout layout = LayOutHeaderButton(content, client);
  if (content.Text) {
    textBounds = layout.TextBounds;
  }
  if (content.Glyph) {
    headerGlyphPos = layout.GlyphPos;
  }
  if (content.SortGlyph) {
    sortGlyphPos = layout.SortGlyphPos;
  }
}

void TTreeColumn::Assign(const TPersistent* source) {
  const auto* column = dynamic_cast<const TTreeColumn*>(source);
  if (column == nullptr) {
    inherited::Assign(source);
    return;
  }
  const TTreeColumnOptions newOptions = column->FOptions;
  {
    // The setters change options as a side effect; that must not count as the old state.
    const TScopedValue noOptions(FOptions, {});
    SetBiDiMode(column->FBiDiMode);
    SetImageIndex(column->FImageIndex);
    SetLayout(column->FLayout);
    SetMargin(column->FMargin);
    SetPosition(column->FPosition);
    SetSpacing(column->FSpacing);
    SetStyle(column->FStyle);
    SetText(column->FText);
    FHint = column->FHint;
    SetWidthAndLimits(column->FWidth, column->FMinWidth, column->FMaxWidth);
    SetAlignment(column->FAlignment);
    SetColor(column->FColor);
    FTag = column->FTag;
  }
  SetOptions(newOptions);
  // The whole list, since it was laid out meanwhile as if this column were hidden.
  Changed(true);
}

bool TTreeColumn::Equals(const TTreeColumn& other) const {
  const auto settings = [](const TTreeColumn& c) {
    return std::tie(c.FBiDiMode, c.FImageIndex, c.FLayout, c.FMargin, c.FMaxWidth, c.FMinWidth, c.FPosition, c.FSpacing,
                    c.FStyle, c.FText, c.FHint, c.FWidth, c.FAlignment, c.FColor, c.FTag, c.FOptions);
  };
  return settings(*this) == settings(other);
}

void TTreeColumn::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty("WideText", std::bind_front(&TTreeColumn::ReadText, this),
                       std::bind_front(&TTreeColumn::WriteText, this), !FText.empty());
  filer.DefineProperty("WideHint", std::bind_front(&TTreeColumn::ReadHint, this),
                       std::bind_front(&TTreeColumn::WriteHint, this), !FHint.empty());
}

void TTreeColumn::ReadText(TReader& reader) {
  SetText(reader.ReadWideString());
}

void TTreeColumn::WriteText(TWriter& writer) const {
  writer.WriteWideString(FText);
}

void TTreeColumn::ReadHint(TReader& reader) {
  FHint = reader.ReadWideString();
}

void TTreeColumn::WriteHint(TWriter& writer) const {
  writer.WriteWideString(FHint);
}

}  // namespace tamsenvue
