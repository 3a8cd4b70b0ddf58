#include "tree/exchange/ContentExport.h"

#include "tree/columns/Header.h"
#include "tree/paint/FontWatch.h"

namespace tamsenvue {

// --- The table -------------------------------------------------------------------------------------------------------

TExportTable::TExportTable(TCustomStringTree& tree, TStringTreeTextSourceType source) : FTree(tree) {
  tree.GetRenderStartValues(source, FFirstNode, FGetNext);
  ForEachRow([this](const TRow& row) {
    FGreatestLevel = std::max(FGreatestLevel, row.Level);
    ++FRowCount;
  });

  if (!HasCaptions()) {
    FColumns.push_back(NoColumn);
  }
  for (const TTreeColumn* column : tree.GetHeader().GetColumns().GetVisibleColumns()) {
    FColumns.push_back(column->GetIndex());
  }
}

void TExportTable::ForEachRow(const std::function<void(const TRow& row)>& visit) const {
  std::size_t index = 0;
  for (TTreeNode* node = FFirstNode; node != nullptr; node = FGetNext(node)) {
    visit({node, FTree.GetNodeLevel(node), index++});
  }
}

bool TExportTable::HasCaptions() const {
  return FTree.GetHeader().GetUseColumns();
}

const TTreeColumn* TExportTable::GetColumn(TColumnIndex column) const {
  return column == NoColumn ? nullptr : FTree.GetHeader().GetColumns().GetItem(column);
}

bool TExportTable::IsMainColumn(TColumnIndex column) const {
  return column == FTree.GetHeader().GetMainColumn();
}

WideString TExportTable::GetText(const TRow& row, TColumnIndex column) const {
  return FTree.GetText(row.Node, column);
}

const TFont* TExportTable::GetOwnFont(const TRow& row, TColumnIndex column) const {
  TCanvas& canvas = FTree.GetCanvas();
  canvas.GetFont().Assign(&FTree.GetFont());
  const TFontWatch watch(canvas);
  FTree.DoPaintText(row.Node, canvas, column, ttNormal);
  return watch.HasChanged() ? &canvas.GetFont() : nullptr;
}

}  // namespace tamsenvue
