// A row of the viewer as its node keeps it. Needs no Win32 beyond the code pages.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/TraceColumns.h"
#include "app/TraceTime.h"

namespace tamsenvue {

class TTreeNode;

// Lives in its node's data area: the record's bytes, the time of their arrival, and after the row, one view of the
// bytes for each column but the time. A record of the usual length is kept in the row itself, so that replacing the
// oldest row of a full list visits no distant heap block and allocates nothing.
class TTraceRow {
 public:
  static constexpr std::size_t kInlineBytes = 96;

  // What a row of the first `columns` columns of kTraceColumns takes of a data area.
  static constexpr std::size_t SizeFor(int columns) { return sizeof(TTraceRow) + (columns - 1) * sizeof(TCell); }
  // Makes a row of the first `columns` columns, 1 < columns <= kTraceColumnCount, in `area`, which holds SizeFor
  // bytes and no row. A record of more than one column of fields is cut into them. A status row, or one that came from
  // another tree, is UTF-8, so that it reads the same under every code page; it is not cut, but shown whole as text.
  static TTraceRow& Build(void* area, int columns, TTreeNode* node, AnsiString&& bytes, const TTraceTime& time,
                          bool isStatus);
  // Frees what the row holds; the area is then free for another.
  ~TTraceRow() = default;
  // A copy's views would still point into the original; a move's could too.
  TTraceRow(const TTraceRow&) = delete;
  TTraceRow& operator=(const TTraceRow&) = delete;

  int GetColumnCount() const { return FColumns; }
  // Raises EListError for a column that the row does not have.
  std::string_view GetCell(int column) const;
  const TTraceTime& GetTime() const { return FTime; }
  bool IsStatus() const { return FIsStatus; }
  // The record whole, as it was built.
  std::string_view GetBytes() const;
  // Of the bytes of every cell but the time's, which is ASCII.
  unsigned GetCodePage() const;

 private:
  using TCell = std::string_view;

  TTraceRow(int columns, TTreeNode* node, AnsiString&& bytes, const TTraceTime& time, bool isStatus);
  TCell* Cells();
  const TCell* Cells() const;

  // The node whose area holds the row.
  [[maybe_unused]] TTreeNode* FNode;
  // A record that does not fit in the row.
  AnsiString FLong;
  TTraceTime FTime;
  bool FIsStatus;
  std::uint8_t FColumns;
  std::uint8_t FInlineSize = 0;
  std::array<char, kInlineBytes> FInline;
};

}  // namespace tamsenvue
