#include "tree/StringTree.h"

#include "framework/core/Numbers.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "tree/TreeProperties.h"
#include "tree/columns/Header.h"
#include "tree/input/StringEditLink.h"
#include "tree/model/StreamFormat.h"
#include "tree/paint/CellText.h"
#include "tree/paint/TextRoutines.h"

namespace tamsenvue {
namespace {

DECLARE_ENUM(TOldTreeStringOption, soSaveCaptions, soShowStaticText);

}  // namespace

// --- Options ---------------------------------------------------------------------------------------------------------

void TCustomStringTreeOptions::Publish(TPropertyTable<TCustomStringTreeOptions>& table) {
  using T = TCustomStringTreeOptions;
  table.Declare("StringOptions", &T::GetStringOptions, &T::SetStringOptions).Default(kDefaultStringOptions);
}

void TStringTreeOptions::Publish(TPropertyTable<TStringTreeOptions>& table) {
  table.Expose({"AnimationOptions", "AutoOptions", "MiscOptions", "PaintOptions", "SelectionOptions", "StringOptions"});
}

void TCustomStringTreeOptions::SetStringOptions(TTreeStringOptions value) {
  const TTreeStringOptions changed = std::exchange(FStringOptions, value) ^ value;
  if (changed.Has(toShowStaticText) && GetTree().IsLive()) {
    GetTree().Invalidate();
  }
}

void TCustomStringTreeOptions::ReadOldStringOptions(TReader& reader) {
  GetTree().UpdateDesigner();
  if (reader.NextValue() != vaSet) {
    reader.SkipValue();
    return;
  }
  TTreeStringOptions options;
  for (const std::string& name : reader.ReadSetNames()) {
    if (const auto old = EnumFromName<TOldTreeStringOption>(name)) {
      options.Include(*old == soSaveCaptions ? toSaveCaptions : toShowStaticText);
    }
  }
  SetStringOptions(options);
}

void TCustomStringTreeOptions::AssignTo(TPersistent& destination) const {
  if (auto* options = dynamic_cast<TCustomStringTreeOptions*>(&destination)) {
    options->SetStringOptions(FStringOptions);
  }
  inherited::AssignTo(destination);
}

// --- The class -------------------------------------------------------------------------------------------------------

TCustomStringTree::TCustomStringTree(TComponent* owner)
    : TBaseTree(owner),
      FInternalDataOffset(AllocateInternalDataArea(sizeof(std::uint32_t))),
      FCellText(AddPart<TCellText>()) {}

void TCustomStringTree::Publish(TPropertyTable<TCustomStringTree>& table) {
  using T = TCustomStringTree;
  // DefineProperties writes it, as "WideDefaultText".
  table.Declare("DefaultText", &T::GetDefaultText, &T::SetDefaultText).NotStored();
  table.Declare("OnGetHint", &T::OnGetHint);
  table.Declare("OnGetText", &T::OnGetText);
  table.Declare("OnNewText", &T::OnNewText);
  table.Declare("OnPaintText", &T::OnPaintText);
  table.Declare("OnShortenString", &T::OnShortenString);
}

void TStringTree::Publish(TPropertyTable<TStringTree>& table) {
  ExposeTreeProperties(table);
  table.Expose({"DefaultText", "OnGetHint", "OnGetText", "OnNewText", "OnPaintText", "OnShortenString"});
}

TTreeOptionsClass TCustomStringTree::GetOptionsClass() const {
  return &TCustomTreeOptions::Make<TCustomStringTreeOptions>;
}

TTreeOptionsClass TStringTree::GetOptionsClass() const {
  return &TCustomTreeOptions::Make<TStringTreeOptions>;
}

void TCustomStringTree::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineProperty(
      "WideDefaultText", [this](TReader& reader) { SetDefaultText(reader.ReadWideString()); },
      [this](TWriter& writer) { writer.WriteWideString(FDefaultText); }, FDefaultText != kDefaultText);
  filer.DefineProperty(
      "StringOptions", [this](TReader& reader) { GetOptions().ReadOldStringOptions(reader); }, nullptr, false);
}

// --- Text ------------------------------------------------------------------------------------------------------------

void TCustomStringTree::SetDefaultText(const WideString& value) {
  if (Store(FDefaultText, value)) {
    FCellText->ForgetAllWidths();
    if (IsLive()) {
      Invalidate();
    }
  }
}

WideString TCustomStringTree::GetText(TTreeNode* node, TColumnIndex column) {
  Assert(node != nullptr, "Node must not be nil.");
  EnsureInitialized(node);
  WideString text = FDefaultText;
  DoGetText(node, column, ttNormal, text);
  return text;
}

void TCustomStringTree::SetText(TTreeNode* node, TColumnIndex column, const WideString& value) {
  DoNewText(node, column, value);
  if (IsLiveNode(node)) {
    InvalidateNode(node);
  }
}

WideString TCustomStringTree::Path(TTreeNode* node, TColumnIndex column, TStringTreeTextType textType,
                                   wchar_t delimiter) {
  if (node == nullptr || node->IsRoot()) {
    return {delimiter};
  }
  WideString path;
  for (; !node->IsRoot(); node = node->Parent) {
    WideString text;
    DoGetText(node, column, textType, text);
    path.insert(0, text + delimiter);
  }
  return path;
}

void TCustomStringTree::DoGetText(TTreeNode* node, TColumnIndex column, TStringTreeTextType textType,
                                  WideString& text) {
  OnGetText(this, node, column, textType, text);
}

void TCustomStringTree::DoNewText(TTreeNode* node, TColumnIndex column, const WideString& text) {
  // Before the scroll bar measures the rows, which must find the new text.
  FCellText->ForgetWidth(node);
  OnNewText(this, node, column, text);
  if (!IsUpdating()) {
    UpdateHorizontalScrollBar(true);
  }
}

WideString TCustomStringTree::DoGetNodeHint(TTreeNode* node, TColumnIndex column,
                                            TTreeTooltipLineBreakStyle& lineBreakStyle) {
  WideString hint = inherited::DoGetNodeHint(node, column, lineBreakStyle);
  OnGetHint(this, node, column, lineBreakStyle, hint);
  return hint;
}

WideString TCustomStringTree::DoGetNodeTooltip(TTreeNode* node, TColumnIndex column,
                                               TTreeTooltipLineBreakStyle& lineBreakStyle) {
  WideString hint = inherited::DoGetNodeTooltip(node, column, lineBreakStyle);
  if (!OnGetHint) {
    return GetText(node, column);
  }
  OnGetHint(this, node, column, lineBreakStyle, hint);
  return hint;
}

bool TCustomStringTree::ColumnIsEmpty(TTreeNode* node, TColumnIndex column) {
  return GetText(node, column).empty() && inherited::ColumnIsEmpty(node, column);
}

int TCustomStringTree::DoIncrementalSearch(TTreeNode* node, const WideString& text) {
  if (OnIncrementalSearch) {
    return inherited::DoIncrementalSearch(node, text);
  }
  return GetText(node, GetFocusedColumn()).starts_with(text) ? 0 : 1;
}

// --- Measuring -------------------------------------------------------------------------------------------------------

void* TCustomStringTree::InternalData(const TTreeNode* node) const {
  if (node == nullptr || node->IsRoot()) {
    return nullptr;
  }
  return reinterpret_cast<std::byte*>(const_cast<TTreeNode*>(node)) + FInternalDataOffset;
}

int TCustomStringTree::DoGetNodeWidth(TTreeNode* node, TColumnIndex column, TCanvas* canvas) {
  return FCellText->GetNodeWidth(node, column, canvas);
}

int TCustomStringTree::CalculateTextWidth(TCanvas& canvas, TTreeNode* node, TColumnIndex column,
                                          const WideString& text) {
  const int margins = CheckedMul(2, GetTextMargin());
  if (text.empty()) {
    return margins;
  }
  canvas.GetFont().Assign(&GetFont());
  DoPaintText(node, canvas, column, ttNormal);
  return CheckedAdd(margins, DoTextMeasuring(canvas, node, column, text));
}

int TCustomStringTree::DoTextMeasuring(TCanvas& canvas, TTreeNode* /*node*/, TColumnIndex /*column*/,
                                       const WideString& text) {
  return MeasureTextWidth(canvas.GetHandle(), text);
}

int TCustomStringTree::ComputeNodeHeight(TCanvas& canvas, TTreeNode* node, TColumnIndex column,
                                         const WideString& text) {
  return FCellText->ComputeNodeHeight(canvas, node, column, text.empty() ? GetText(node, column) : text);
}

void TCustomStringTree::GetTextInfo(TTreeNode* node, TColumnIndex column, TFont& font, TRect& bounds,
                                    WideString& text) {
  inherited::GetTextInfo(node, column, font, bounds, text);
  const int textHeight = FCellText->ChooseFont(node, column, font);
  text = GetText(node, column);
  bounds = GetDisplayRect(node, column, true, !node->Has(vsMultiline));
  bounds.bottom -= HasOption(toShowHorzGridLines) ? 1 : 0;
  bounds.Inflate(0, -(bounds.Height() - textHeight) / 2);
}

TRect TCustomStringTree::InvalidateNode(TTreeNode* node) {
  const TRect row = inherited::InvalidateNode(node);
  if (node != nullptr) {
    FCellText->ForgetWidth(node);
    node->States.Exclude(vsHeightMeasured);
  }
  return row;
}

void TCustomStringTree::ReinitNode(TTreeNode* node, bool recursive) {
  inherited::ReinitNode(node, recursive);
  FCellText->ForgetWidth(node);
}

void TCustomStringTree::MainColumnChanged() {
  inherited::MainColumnChanged();
  FCellText->ForgetAllWidths();
}

// --- Painting --------------------------------------------------------------------------------------------------------

void TCustomStringTree::AdjustPaintCellRect(TTreePaintInfo& paintInfo, TColumnIndex& nextNonEmpty) {
  if (HasOption(toAutoSpanColumns) && GetHeader().GetUseColumns() && paintInfo.IsLeftToRight()) {
    nextNonEmpty = FCellText->SpanEmptyColumns(paintInfo);
  } else {
    inherited::AdjustPaintCellRect(paintInfo, nextNonEmpty);
  }
}

void TCustomStringTree::DoPaintNode(TTreePaintInfo& paintInfo) {
  FCellText->Paint(paintInfo);
}

void TCustomStringTree::DoPaintText(TTreeNode* node, TCanvas& canvas, TColumnIndex column,
                                    TStringTreeTextType textType) {
  OnPaintText(this, canvas, node, column, textType);
}

WideString TCustomStringTree::DoShortenString(TCanvas& canvas, TTreeNode* node, TColumnIndex column,
                                              const WideString& text, int width, int ellipsisWidth) {
  WideString result;
  bool done = false;
  OnShortenString(this, canvas, node, column, text, width, result, done);
  return done ? result : ShortenString(canvas.GetHandle(), text, width, ellipsisWidth);
}

void TCustomStringTree::DoTextDrawing(TTreePaintInfo& paintInfo, const WideString& text, TRect cellRect,
                                      UINT drawFormat) {
  DrawWideText(paintInfo.Canvas->GetHandle(), text, cellRect, drawFormat);
}

// --- The caption chunk -----------------------------------------------------------------------------------------------

void TCustomStringTree::WriteChunks(TStream& stream, TTreeNode* node) {
  inherited::WriteChunks(stream, node);
  if (!HasOption(toSaveCaptions) || node->IsRoot() || !node->Has(vsInitialized)) {
    return;
  }
  const WideString caption = GetText(node, GetHeader().GetMainColumn());
  if (!caption.empty()) {
    const std::size_t size = caption.size() * sizeof(wchar_t);
    stream.WriteValue(TChunkHeader{kCaptionChunk, CheckedCast<std::int32_t>(size)});
    stream.WriteBuffer(caption.data(), size);
  }
}

bool TCustomStringTree::ReadChunk(TStream& stream, int version, TTreeNode* node, int chunkType, int chunkSize) {
  if (chunkType != kCaptionChunk) {
    return inherited::ReadChunk(stream, version, node, chunkType, chunkSize);
  }
  constexpr int kCharSize = sizeof(wchar_t);
  const WideString caption = stream.ReadWideChars(chunkSize / kCharSize);
  stream.Seek(chunkSize % kCharSize, soCurrent);
  SetText(node, GetHeader().GetMainColumn(), caption);
  return true;
}

// --- Editing ---------------------------------------------------------------------------------------------------------

TComPtr<ITreeEditLink> TCustomStringTree::DoCreateEditor(TTreeNode* node, TColumnIndex column) {
  TComPtr<ITreeEditLink> link = inherited::DoCreateEditor(node, column);
  return link ? link : TComPtr<ITreeEditLink>(MakeCom<TStringEditLink>());
}

}  // namespace tamsenvue
