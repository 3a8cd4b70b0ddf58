// What a record costs the viewer, from its arrival to its row.
#include <algorithm>
#include <array>
#include <cstdio>

#include "app/FormMain.h"
#include "bench/Bench.h"
#include "bench/Peers.h"
#include "controls/ControlsUnit.h"
#include "controls/buttons/SpeedButton.h"
#include "framework/forms/Application.h"
#include "framework/streaming/FileStream.h"
#include "framework/system/Files.h"
#include "tree/StringTree.h"

namespace tamsenvue {
namespace {

constexpr std::string_view kRecord =
    "Order 1043 was paid and is ready to ship|322|Payments::Charge|c:\\shop\\src\\payments.cpp";
constexpr int kSmall = 20;
constexpr int kMillion = 1'000'000;
constexpr int kBatch = 10'000;

// The viewer's list on a form of its own, fed as WM_COPYDATA and a tick feed it.
class TListUnderTest {
 public:
  TListUnderTest(int limit, TAddType addType) : FSettings{.MaxCount = limit, .AddType = addType} {
    auto* tree = Create<TStringTree>(FForm.get());
    tree->SetAlign(alClient);
    tree->SetParent(FForm.get());
    FForm->Show();
    FList.emplace(*tree, FSettings).SetTraceMode(TTraceMode::Trace12);
  }

  void Add(int count) {
    const COPYDATASTRUCT block{0, kRecord.size() + 1, const_cast<char*>(kRecord.data())};
    for (int record = 0; record < count; ++record) {
      FQueue.emplace_back(RecordOf(block.lpData, block.cbData));
    }
    FList->AddRecords(FQueue);
  }

 private:
  TOwned<TForm> FForm = MakeOwned<TForm>(nullptr);
  TSettings FSettings;
  std::optional<TTraceList> FList;
  TRecordQueue FQueue;
};

// Seconds a record, into a full list.
double RowCost(int limit, TAddType addType, int batch = kBatch) {
  TListUnderTest list(limit, addType);
  list.Add(limit);
  return BestSeconds([&] { list.Add(batch); }) / batch;
}

template <std::size_t Count>
double Median(std::array<double, Count> values) {
  std::ranges::nth_element(values, values.begin() + Count / 2);
  return values[Count / 2];
}

double WorseOfBothEnds(const std::function<double(TAddType)>& figure) {
  return std::max(figure(TAddType::Top), figure(TAddType::Bottom));
}

double ListViewCost(int limit, int batch) {
  const auto form = MakeOwned<TForm>(nullptr);
  HWND view = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 300, 200,
                                form->GetHandle(), nullptr, nullptr, nullptr);
  const TRecordFields fields = SplitRecord(kRecord);
  std::array cells = {ToWide(TTraceClock().Read().View()), ToWide(fields.Text), ToWide(fields.Line),
                      ToWide(fields.Function), ToWide(fields.SourcePath)};
  for (std::size_t index = 0; index < cells.size(); ++index) {
    LVCOLUMNW column{LVCF_WIDTH, 0, 100};
    ::SendMessageW(view, LVM_INSERTCOLUMNW, index, ToLParam(&column));
  }
  ::SendMessageW(view, WM_SETREDRAW, FALSE, 0);
  const auto insert = [&](int row) {
    for (int column = 0; WideString & cell : cells) {
      LVITEMW item{LVIF_TEXT, row, column, 0, 0, cell.data()};
      ::SendMessageW(view, column++ == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0, ToLParam(&item));
    }
  };
  for (int row = 0; row < limit; ++row) {
    insert(row);
  }
  const auto add = [&] {
    for (int record = 0; record < batch; ++record) {
      ::SendMessageW(view, LVM_DELETEITEM, limit - 1, 0);
      insert(0);
    }
  };
  return BestSeconds(add) / batch;
}

double BytesOfARow() {
  TListUnderTest list(kMillion, TAddType::Top);
  const double before = AllocatedBytes();
  for (int rows = 0; rows < kMillion; rows += kBatch) {
    list.Add(kBatch);
  }
  return (AllocatedBytes() - before) / kMillion;
}

// Runs the sample sender on a file of records, while this thread handles messages.
void RunSender(const WideString& input) {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  const TKernelHandle file(
      ::CreateFileW(input.c_str(), GENERIC_READ, FILE_SHARE_READ, &inheritable, OPEN_EXISTING, 0, nullptr));
  STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES, .hStdInput = file.get()};
  PROCESS_INFORMATION started{};
  const WideString sender = ExtractFilePath(ProgramFileName()) + L"send_trace.exe";
  Win32Check(
      ::CreateProcessW(sender.c_str(), nullptr, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started));
  const TKernelHandle thread(started.hThread);
  const TKernelHandle process(started.hProcess);
  while (::MsgWaitForMultipleObjects(1, &started.hProcess, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    Application().ProcessMessages();
  }
}

// A file of the sample record, one a line, beside the program.
WideString WriteRecords(const wchar_t* name, int count) {
  const WideString input = ExtractFilePath(ProgramFileName()) + name;
  TFileStream file(input, fmCreate);
  for (int record = 0; record < count; ++record) {
    file.WriteBuffer(kRecord.data(), kRecord.size());
    file.WriteValue('\n');
  }
  return input;
}

void Pump(const std::function<bool()>& done) {
  while (!done()) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
    Application().ProcessMessages();
  }
}

// The same window drops the records and takes them, turn about. The load of a busy machine drifts, and moves one run by
// a third; so each run that takes them is compared with the one just before, and the figure is the median of those
// ratios.
double IntakeAgainstDropping() {
  constexpr int kPairs = 9;
  // Enough that the start of the sender's process, which varies most on a busy machine, is a small part of a run.
  constexpr int kSentRecords = 50'000;
  const WideString input = WriteRecords(L"records.txt", kSentRecords);
  const auto viewer = MakeOwned<TFormTrace>(nullptr, ExtractFilePath(ProgramFileName()) + L"no settings\\");
  viewer->Show();
  auto& start = dynamic_cast<TOdcSpeedButton&>(*viewer->FindComponent("btnStart"));
  const auto run = [&](bool capturing) {
    start.SetPressed(capturing);
    start.Click();
    return BestSeconds([&] { RunSender(input); }, {}, 1);
  };
  std::array<double, kPairs> ratios{};
  for (double& ratio : ratios) {
    const double dropping = run(false);
    ratio = dropping / run(true);
  }
  return Median(ratios);
}

// Seconds of one sender's burst to the viewer, in Trace1.2 with its default twenty rows, capturing into the list. The
// viewer is made for the run, since a peer's window would take its class.
double BurstToViewer(const WideString& input) {
  const WideString folder = ExtractFilePath(ProgramFileName()) + L"one core\\";
  ::CreateDirectoryW(folder.c_str(), nullptr);
  SaveConfig(folder + L"trace.ini", {.Mode = TTraceMode::Trace12});
  const auto viewer = MakeOwned<TFormTrace>(nullptr, folder);
  viewer->Show();
  const auto& list = dynamic_cast<TStringTree&>(*viewer->FindComponent("lstTrace"));
  // Its start-up timer shows the mode.
  Pump([&] { return list.GetRootNodeCount() > 0; });
  auto& start = dynamic_cast<TOdcSpeedButton&>(*viewer->FindComponent("btnStart"));
  start.SetPressed(true);
  start.Click();
  return BestSeconds([&] { RunSender(input); }, {}, 1);
}

double BurstToPeer(TPeer peer, const WideString& input) {
  const TPeerProcess receiver(peer);
  return BestSeconds([&] { RunSender(input); }, {}, 1);
}

struct TAgainstSink {
  double Viewer;
  double ListView;
};

// Bursts of records from one sender to the viewer and to a plain list-view viewer, each as a rate against a bare
// receiver. Each round runs the receiver between the two, in alternating order, and each figure is the median of the
// rounds' ratios.
TAgainstSink BurstsAgainstSink() {
  constexpr int kRounds = 9;
  constexpr int kBurst = 4'000;
  const WideString input = WriteRecords(L"burst.txt", kBurst);
  std::array<double, kRounds> viewer{};
  std::array<double, kRounds> listView{};
  for (int round = 0; round < kRounds; ++round) {
    const bool viewerFirst = round % 2 == 0;
    const double first = viewerFirst ? BurstToViewer(input) : BurstToPeer(TPeer::ListView, input);
    const double sink = BurstToPeer(TPeer::Sink, input);
    const double last = viewerFirst ? BurstToPeer(TPeer::ListView, input) : BurstToViewer(input);
    viewer[round] = sink / (viewerFirst ? first : last);
    listView[round] = sink / (viewerFirst ? last : first);
    // The spread, on stderr; not a figure.
    std::fprintf(stderr, "  round %d: sink %.3f s, viewer %.3f, list view %.3f\n", round, sink, viewer[round],
                 listView[round]);
    std::fflush(stderr);
  }
  return {Median(viewer), Median(listView)};
}

}  // namespace

void BenchViewer() {
  const TUnitScope controls(ControlsUnit);
  Application().Initialize();
  constexpr int kLarge = 200'000;
  const auto cost = [](int limit) { return WorseOfBothEnds([=](TAddType end) { return RowCost(limit, end); }); };
  Report("row_1m_vs_20", WorseOfBothEnds([](TAddType end) { return RowCost(kMillion, end) / RowCost(kSmall, end); }));
  Report("row_vs_listview_20", cost(kSmall) / ListViewCost(kSmall, kBatch));
  Report("row_vs_listview_200k", cost(kLarge) / ListViewCost(kLarge, 200));
  Report("queue_1m_vs_10k",
         WorseOfBothEnds([](TAddType end) { return RowCost(kSmall, end, kMillion) / RowCost(kSmall, end); }));
  Report("row_bytes", BytesOfARow());
  Report("intake_vs_empty", IntakeAgainstDropping());
}

void BenchViewerOnOneCore() {
  const TUnitScope controls(ControlsUnit);
  Application().Initialize();
  const TAgainstSink bursts = BurstsAgainstSink();
  Report("intake_one_core_vs_sink", bursts.Viewer);
  Report("listview_one_core_vs_sink", bursts.ListView);
  Report("intake_one_core_vs_empty", IntakeAgainstDropping());
}

}  // namespace tamsenvue
