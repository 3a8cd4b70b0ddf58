// The header stream. Every field is a little-endian 32-bit integer, and a text is its length and its characters.
//
//   -1, version
//   column count, the column records, the column index at each display position
//   AutoSizeIndex, Background, Height, Options, Style, font (colour, height, ANSI name, pitch, style)
//   MainColumn, SortColumn, SortDirection
//
// The oldest streams start with the column count, and are read as version -1.
#include <algorithm>

#include "framework/core/Numbers.h"
#include "framework/streaming/Reader.h"
#include "framework/streaming/Writer.h"
#include "tree/BaseTree.h"
#include "tree/columns/ButtonLayout.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

constexpr int kMagic = -1;
constexpr int kUnversioned = -1;
// Added a column's Tag and Alignment, and the header's last three fields.
constexpr int kVersionWithSorting = 1;
// Added a column's Color, and coParentColor.
constexpr int kVersionWithColor = 2;
// Added coAutoSpring and coFixed.
constexpr int kVersionWithFixed = 3;
constexpr int kCurrentVersion = kVersionWithFixed;

constexpr std::size_t kFieldSize = sizeof(std::int32_t);
// The oldest record, with empty texts.
constexpr std::size_t kMinColumnRecordSize = 12 * kFieldSize;

int ReadInt(TStream& stream) {
  return stream.ReadValue<std::int32_t>();
}

// A margin or a spacing. One that no button can be laid out with is damage.
int ReadGap(TStream& stream) {
  const int gap = ReadInt(stream);
  if (gap < -kMaxHeaderGap || gap > kMaxHeaderGap) {
    RaiseReadError();
  }
  return gap;
}

// A width, or the least width. One that no column can have is damage. The greatest width may be anything, as one that
// stands for no limit, and is kept to what a column can have.
int ReadWidth(TStream& stream) {
  const int width = ReadInt(stream);
  if (width < -kMaxColumnWidth || width > kMaxColumnWidth) {
    RaiseReadError();
  }
  return width;
}

template <NamedEnum E>
E ReadOrdinal(TStream& stream) {
  const std::optional<E> value = EnumFromOrdinal<E>(ReadInt(stream));
  if (!value) {
    RaiseReadError();
  }
  return *value;
}

template <class Set>
Set ReadSet(TStream& stream) {
  return Set::FromBits(stream.ReadValue<std::uint32_t>());
}

TTreeColumnOptions ReadColumnOptions(TStream& stream, int version) {
  constexpr std::uint32_t kBelowParentColor = 0x0F;
  constexpr std::uint32_t kMovedByParentColor = 0x70;
  const auto bits = stream.ReadValue<std::uint32_t>();
  if (version < kVersionWithColor) {
    return TTreeColumnOptions::FromBits((bits & kBelowParentColor) | (bits & kMovedByParentColor) << 1);
  }
  return TTreeColumnOptions::FromBits(version < kVersionWithFixed ? bits & UINT8_MAX : bits);
}

template <class... Fields>
void WriteFields(TStream& stream, Fields... fields) {
  (stream.WriteValue(static_cast<std::int32_t>(fields)), ...);
}

template <class Char>
void WriteCounted(TStream& stream, const std::basic_string<Char>& text) {
  WriteFields(stream, text.size());
  stream.WriteBuffer(text.data(), text.size() * sizeof(Char));
}

int ReadVersion(TStream& stream) {
  if (ReadInt(stream) < 0) {
    return ReadInt(stream);
  }
  stream.Seek(-static_cast<std::int64_t>(kFieldSize), soCurrent);
  return kUnversioned;
}

}  // namespace

void TTreeColumn::LoadFromStream(TStream& stream, int version) {
  SetText(stream.ReadWideChars(ReadInt(stream)));
  FHint = stream.ReadWideChars(ReadInt(stream));
  const int width = ReadWidth(stream);
  const int minWidth = ReadWidth(stream);
  SetWidthAndLimits(width, minWidth, ReadInt(stream));
  SetStyle(ReadOrdinal<TTreeColumnStyle>(stream));
  SetImageIndex(ReadInt(stream));
  SetLayout(ReadOrdinal<TTreeHeaderColumnLayout>(stream));
  SetMargin(ReadGap(stream));
  SetSpacing(ReadGap(stream));
  SetBiDiMode(ReadOrdinal<TBiDiMode>(stream));
  SetOptions(ReadColumnOptions(stream, version));
  if (version >= kVersionWithSorting) {
    FTag = ReadInt(stream);
    SetAlignment(ReadOrdinal<TAlignment>(stream));
  }
  if (version >= kVersionWithColor) {
    SetColor(stream.ReadValue<TColor>());
  }
}

void TTreeColumn::SaveToStream(TStream& stream) const {
  WriteCounted(stream, FText);
  WriteCounted(stream, FHint);
  WriteFields(stream, FWidth, FMinWidth, FMaxWidth, FStyle, FImageIndex, FLayout, FMargin, FSpacing, FBiDiMode,
              FOptions.ToBits(), FTag, FAlignment, FColor);
}

void TTreeColumns::LoadFromStream(TStream& stream, int version) {
  const auto update = UpdateScope(*this);
  Clear();
  const std::size_t count = stream.CheckCount(ReadInt(stream), kMinColumnRecordSize);
  // Columns that reach further than any layout of them can are damage too.
  int totalWidth = 0;
  for (std::size_t i = 0; i < count; ++i) {
    TTreeColumn* column = Add();
    column->LoadFromStream(stream, version);
    if (column->GetWidth() > kMaxColumnsWidth - totalWidth) {
      column->Free();
      RaiseReadError();
    }
    totalWidth += column->GetWidth();
  }
  ReadDisplayOrder(stream);
}

void TTreeColumns::ReadDisplayOrder(TStream& stream) {
  std::vector<TColumnIndex> order(FPositionToIndex.size());
  std::ranges::generate(order, [&stream] { return ReadInt(stream); });
  // The columns were just added, so the present order is the sorted one.
  std::vector<TColumnIndex> sorted = order;
  std::ranges::sort(sorted);
  if (sorted != FPositionToIndex) {
    RaiseReadError();
  }
  FPositionToIndex = std::move(order);
  RenumberPositions();
}

void TTreeColumns::SaveToStream(TStream& stream) const {
  WriteFields(stream, GetCount());
  for (TColumnIndex index = 0; index < GetCount(); ++index) {
    GetItem(index)->SaveToStream(stream);
  }
  for (const TColumnIndex index : FPositionToIndex) {
    WriteFields(stream, index);
  }
}

void TTreeHeader::LoadFromStream(TStream& stream) {
  const TScopeExit announce([this] {
    ClampIndexes();
    TreeHooks().DoColumnResize(NoColumn);
    RecalculateHeader();
    Invalidate(nullptr);
    FTree.Invalidate();
  });
  const auto loading = EnterState(hsLoading);
  int version = 0;
  {
    // No option acts while the columns load; the stored ones are then set against those from before.
    const TScopedValue noOptions(FOptions, {});
    version = ReadVersion(stream);
    FColumns->LoadFromStream(stream, version);
    ClampIndexes();
    SetAutoSizeIndex(ReadInt(stream));
    SetBackground(stream.ReadValue<TColor>());
    FHeight = CheckedCast<int>(stream.ReadValue<std::uint32_t>());
  }
  SetOptions(ReadSet<TTreeHeaderOptions>(stream));
  SetStyle(ReadOrdinal<TTreeHeaderStyle>(stream));
  FFont.SetColor(stream.ReadValue<TColor>());
  FFont.SetHeight(ReadInt(stream));
  FFont.SetName(ToWide(stream.ReadChars(ReadInt(stream))));
  FFont.SetPitch(ReadOrdinal<TFontPitch>(stream));
  FFont.SetStyle(ReadSet<TFontStyles>(stream));
  if (version >= kVersionWithSorting) {
    SetMainColumn(ReadInt(stream));
    SetSortColumn(ReadInt(stream));
    SetSortDirection(ReadOrdinal<TSortDirection>(stream));
  }
}

void TTreeHeader::SaveToStream(TStream& stream) const {
  WriteFields(stream, kMagic, kCurrentVersion);
  FColumns->SaveToStream(stream);
  WriteFields(stream, FAutoSizeIndex, FBackground, FHeight, FOptions.ToBits(), FStyle, FFont.GetColor(),
              FFont.GetHeight());
  WriteCounted(stream, ToAnsi(FFont.GetName()));
  WriteFields(stream, FFont.GetPitch(), FFont.GetStyle().ToBits(), FMainColumn, FSortColumn, FSortDirection);
}

void TTreeHeader::ReadColumns(TReader& reader) {
  const auto loading = EnterState(hsLoading);
  FColumns->Clear();
  reader.CheckValue(vaCollection);
  reader.ReadCollection(*FColumns);
}

void TTreeHeader::WriteColumns(TWriter& writer) {
  writer.WriteCollection(*FColumns);
}

}  // namespace tamsenvue
