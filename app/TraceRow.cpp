#include "app/TraceRow.h"

#include <memory>
#include <new>
#include <utility>

#include "framework/core/Errors.h"
#include "framework/core/Win32.h"

namespace tamsenvue {

static_assert(TTraceRow::kInlineBytes <= UINT8_MAX && kTraceColumnCount <= UINT8_MAX);
static_assert(sizeof(TTraceRow) % alignof(std::string_view) == 0, "the cells follow the row");

TTraceRow::TTraceRow(int columns, TTreeNode* node, AnsiString&& bytes, const TTraceTime& time, bool isStatus)
    : FNode(node), FTime(time), FIsStatus(isStatus), FColumns(static_cast<std::uint8_t>(columns)) {
  if (bytes.size() <= kInlineBytes) {
    FInlineSize = static_cast<std::uint8_t>(bytes.copy(FInline.data(), FInline.size()));
  } else {
    FLong = std::move(bytes);
  }
}

TTraceRow& TTraceRow::Build(void* area, int columns, TTreeNode* node, AnsiString&& bytes, const TTraceTime& time,
                            bool isStatus) {
  Assert(columns > 1 && columns <= kTraceColumnCount, "A row has the time and at least one field");
  auto* row = new (area) TTraceRow(columns, node, std::move(bytes), time, isStatus);
  const std::string_view record = row->GetBytes();
  const bool isCut = columns > kShortLayoutColumns && !isStatus;
  const TRecordFields fields = isCut ? SplitRecord(record) : TRecordFields{record};
  TCell* cells = row->Cells();
  for (int column = 1; column < columns; ++column) {
    new (&cells[column - 1]) TCell(fields.*kTraceColumns[column].Field);
  }
  return *row;
}

std::string_view TTraceRow::GetCell(int column) const {
  CheckIndex(column, FColumns);
  return column == 0 ? FTime.View() : Cells()[column - 1];
}

unsigned TTraceRow::GetCodePage() const {
  return FIsStatus ? CP_UTF8 : kAnsiCodePage;
}

std::string_view TTraceRow::GetBytes() const {
  return FLong.empty() ? std::string_view(FInline.data(), FInlineSize) : FLong;
}

// The views that Build placed right after the row, in the same data area.
TTraceRow::TCell* TTraceRow::Cells() {
  return std::launder(reinterpret_cast<TCell*>(reinterpret_cast<std::byte*>(this) + sizeof(TTraceRow)));
}

const TTraceRow::TCell* TTraceRow::Cells() const {
  return std::launder(reinterpret_cast<const TCell*>(reinterpret_cast<const std::byte*>(this) + sizeof(TTraceRow)));
}

}  // namespace tamsenvue
