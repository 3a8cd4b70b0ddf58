// A string tree's content as text, HTML and RTF.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "framework/core/Handle.h"
#include "tree/StringTree.h"

namespace tamsenvue {

// The names under which the clipboard knows the formats that are not built into it.
inline constexpr const wchar_t* kCsvFormatName = L"CSV";
inline constexpr const wchar_t* kHtmlFormatName = L"HTML Format";
inline constexpr const wchar_t* kRtfFormatName = L"Rich Text Format";
inline constexpr const wchar_t* kPlainRtfFormatName = L"Rich Text Format Without Objects";

// The cells that an export writes: some nodes of a tree, in its visible columns.
class TExportTable {
 public:
  struct TRow {
    TTreeNode* Node;
    int Level;
    // From 0, in the order of the walk.
    std::size_t Index;
  };

  TExportTable(TCustomStringTree& tree, TStringTreeTextSourceType source);

  TCustomStringTree& GetTree() const { return FTree; }
  void ForEachRow(const std::function<void(const TRow& row)>& visit) const;
  int GetGreatestLevel() const { return FGreatestLevel; }
  std::size_t GetRowCount() const { return FRowCount; }
  // In display order; just NoColumn for a tree without columns.
  std::span<const TColumnIndex> GetColumns() const { return FColumns; }
  bool HasCaptions() const;
  // Null for NoColumn.
  const TTreeColumn* GetColumn(TColumnIndex column) const;
  bool IsMainColumn(TColumnIndex column) const;
  WideString GetText(const TRow& row, TColumnIndex column) const;
  // The font that the owner gives the cell, until the next call; null when it leaves the tree's.
  const TFont* GetOwnFont(const TRow& row, TColumnIndex column) const;

 private:
  TCustomStringTree& FTree;
  TTreeNode* FFirstNode = nullptr;
  TGetNextNodeProc FGetNext;
  std::vector<TColumnIndex> FColumns;
  int FGreatestLevel = 0;
  std::size_t FRowCount = 0;
};

// Once the first row is written (from `rowStart` to the end), makes room for as many more rows of its size. A large
// export then fills one buffer, instead of touching new memory and copying the old at each doubling. Since the first
// row may be unlike the others, a guess beyond a limit is left to the string's own growth.
template <class String>
void ReserveForRows(String& out, std::size_t rowStart, const TExportTable::TRow& row, const TExportTable& table) {
  constexpr std::size_t kMostReserved = (std::size_t{64} << 20) / sizeof(typename String::value_type);
  if (row.Index == 0) {
    const std::size_t rowSize = std::max<std::size_t>(out.size() - rowStart, 1);
    const std::size_t rows = std::min(table.GetRowCount() - 1, kMostReserved / rowSize);
    out.reserve(out.size() + rows * rowSize + rows * rowSize / 8);
  }
}

AnsiString ExportText(const TExportTable& table, char separator);
WideString ExportUnicode(const TExportTable& table, wchar_t separator);
// In UTF-8.
std::string ExportHtml(const TExportTable& table, std::wstring_view caption);
AnsiString ExportRtf(const TExportTable& table);

// The fragment as a document, with the description that the clipboard's HTML format starts with.
std::string WrapHtmlFragment(std::string_view fragment);

}  // namespace tamsenvue
