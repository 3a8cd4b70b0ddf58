#include <algorithm>
#include <array>

#include "bench/Bench.h"
#include "framework/forms/Form.h"
#include "tree/StringTree.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

constexpr int kRuns = 25;
constexpr std::uint32_t kExportedRows = 100'000;

void AddColumns(TStringTree& tree) {
  for (const int width : {150, 400, 150}) {
    tree.GetHeader().GetColumns().Add()->SetWidth(width);
  }
}

// The first repaint after an update, when the position cache is not to be had; the slower of the list's two ends.
double RepaintSeconds(std::uint32_t rows) {
  const auto form = MakeOwned<TForm>(nullptr);
  form->SetBounds(0, 0, 800, 600);
  auto* tree = Create<TStringTree>(form.get());
  tree->SetAlign(alClient);
  tree->SetParent(form.get());
  AddColumns(*tree);
  form->Show();
  tree->SetRootNodeCount(rows);

  double worst = 0;
  for (const int end : {SB_TOP, SB_BOTTOM}) {
    const auto update = [&] {
      const auto bracket = UpdateScope(*tree);
      tree->Perform(WM_VSCROLL, end);
    };
    worst = std::max(worst, BestSeconds([&] { tree->Repaint(); }, update, kRuns));
  }
  return worst;
}

// The seconds that one row costs in each of text, HTML and RTF.
std::array<double, 3> ExportSeconds(std::uint32_t rows) {
  const auto tree = MakeOwned<TStringTree>(nullptr);
  AddColumns(*tree);
  tree->SetRootNodeCount(rows);
  // Every run exports as many rows, so that a busy machine slows the small tree and the large one alike.
  const auto secondsPerRow = [rows](const auto& exportAll) {
    const auto run = [&] {
      for (std::uint32_t done = 0; done < kExportedRows; done += rows) {
        exportAll();
      }
    };
    return BestSeconds(run) / kExportedRows;
  };
  return {secondsPerRow([&] { tree->ContentToText(tstAll, '\t'); }),
          secondsPerRow([&] { tree->ContentToHTML(tstAll); }), secondsPerRow([&] { tree->ContentToRTF(tstAll); })};
}

}  // namespace

void BenchTreeExport() {
  const auto few = ExportSeconds(1'000);
  const auto many = ExportSeconds(kExportedRows);
  Report("export_100k_vs_1k", std::max({many[0] / few[0], many[1] / few[1], many[2] / few[2]}));
}

void BenchTreePaint() {
  Report("tree_paint_1m_vs_100", RepaintSeconds(1'000'000) / RepaintSeconds(100));
}

}  // namespace tamsenvue
