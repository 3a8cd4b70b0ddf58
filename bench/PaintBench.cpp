// What one repaint of the viewer's list costs: its calls into the system from BeginPaint to EndPaint, and its time
// against the system's list view.
#include <cstdio>

#include "app/FormMain.h"
#include "app/Settings.h"
#include "bench/Bench.h"
#include "bench/ImportCounter.h"
#include "controls/ControlsUnit.h"
#include "controls/buttons/SpeedButton.h"
#include "framework/forms/Application.h"
#include "framework/system/Files.h"
#include "tree/StringTree.h"
#include "tree/columns/Column.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

constexpr std::string_view kRecord =
    "Order 1043 was paid and is ready to ship|322|Payments::Charge|c:\\shop\\src\\payments.cpp";
constexpr int kRecords = 20;
constexpr int kRuns = 50;

void Pump(const std::function<bool()>& done) {
  while (!done()) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    Application().ProcessMessages();
  }
}

// The viewer as it starts, with the five columns of Trace1.2 and a full list of the default twenty rows.
class TViewerScene {
 public:
  TViewerScene() {
    const WideString folder = ExtractFilePath(ProgramFileName()) + L"paint scene\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    SaveConfig(folder + L"trace.ini", {.Mode = TTraceMode::Trace12});
    FForm = MakeOwned<TFormTrace>(nullptr, folder);
    FForm->Show();
    Pump([&] { return List().GetRootNodeCount() > 0; });
    auto& start = dynamic_cast<TOdcSpeedButton&>(*FForm->FindComponent("btnStart"));
    start.SetPressed(true);
    start.Click();
    std::string record(kRecord);
    COPYDATASTRUCT block{0, static_cast<DWORD>(record.size() + 1), record.data()};
    for (int sent = 0; sent < kRecords; ++sent) {
      FForm->Perform(WM_COPYDATA, 0, ToLParam(&block));
    }
    Pump([&] { return List().GetText(List().GetFirst(), 2) == L"322" && List().GetRootNodeCount() >= kRecords; });
    start.SetPressed(false);
    start.Click();
    Repaint();
  }

  TStringTree& List() const { return dynamic_cast<TStringTree&>(*FForm->FindComponent("lstTrace")); }

  void Repaint() const { ::RedrawWindow(List().GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

  // The cells of which some part is in the list's client area.
  int VisibleCells() const {
    TStringTree& list = List();
    const TRect client = list.GetClientRect();
    int cells = 0;
    for (TTreeNode* node = list.GetFirst(); node != nullptr; node = list.GetNext(node)) {
      for (int column = 0; column < list.GetHeader().GetColumns().GetCount(); ++column) {
        TRect cell = list.GetDisplayRect(node, column, false);
        cells += ::IntersectRect(&cell, &cell, &client) != FALSE ? 1 : 0;
      }
    }
    return cells;
  }

 private:
  TOwned<TFormTrace> FForm;
};

// The system's list view with the same rows and cells, in a window of the list's size.
class TListViewScene {
 public:
  explicit TListViewScene(TStringTree& list) {
    const TRect client = list.GetClientRect();
    FForm->SetBounds(0, 0, client.Width() + 40, client.Height() + 40);
    FForm->Show();
    const int headerHeight = list.GetHeader().GetHeight();
    FView = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, client.Width(),
                              client.Height() + headerHeight, FForm->GetHandle(), nullptr, nullptr, nullptr);
    const TTreeColumns& columns = list.GetHeader().GetColumns();
    for (int column = 0; column < columns.GetCount(); ++column) {
      LVCOLUMNW item{LVCF_WIDTH, 0, columns[column].GetWidth()};
      ::SendMessageW(FView, LVM_INSERTCOLUMNW, column, ToLParam(&item));
    }
    int row = 0;
    for (TTreeNode* node = list.GetFirst(); node != nullptr; node = list.GetNext(node), ++row) {
      for (int column = 0; column < columns.GetCount(); ++column) {
        WideString text = list.GetText(node, column);
        LVITEMW item{LVIF_TEXT, row, column, 0, 0, text.data()};
        ::SendMessageW(FView, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0, ToLParam(&item));
      }
    }
    Repaint();
  }

  void Repaint() const { ::RedrawWindow(FView, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

 private:
  TOwned<TForm> FForm = MakeOwned<TForm>(nullptr);
  HWND FView = nullptr;
};

}  // namespace

void BenchPaint() {
  const TUnitScope controls(ControlsUnit);
  Application().Initialize();
  const TViewerScene viewer;
  {
    TImportCounter counter({"gdi32.dll", "user32.dll", "msimg32.dll"});
    counter.CountPaintsOf(viewer.List().GetHandle());
    viewer.Repaint();
    const auto total = static_cast<double>(counter.Total());
    const int cells = viewer.VisibleCells();
    Report("paint_visible_cells", cells);
    Report("paint_calls_per_cell", total / cells);
    // Where the calls go, for docs/performance.md; not a figure.
    for (const auto& [name, count] : counter.Calls()) {
      std::fprintf(stderr, "  %-28s %llu\n", name.c_str(), static_cast<unsigned long long>(count));
    }
  }
  const TListViewScene listView(viewer.List());
  const double ours = BestSeconds([&] { viewer.Repaint(); }, {}, kRuns);
  const double theirs = BestSeconds([&] { listView.Repaint(); }, {}, kRuns);
  Report("repaint_vs_listview", ours / theirs);
}

}  // namespace tamsenvue
