#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/Capture.h"
#include "app/ClsUpdateThread.h"
#include "app/Settings.h"
#include "app/TraceFile.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

// The names of the files in the folder, and their texts.
std::map<std::wstring, std::string> FilesIn(const TTempFolder& folder) {
  std::map<std::wstring, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.GetPath())) {
    std::ifstream file(entry.path(), std::ios::binary);
    files[entry.path().filename().wstring()] = {std::istreambuf_iterator<char>(file), {}};
  }
  return files;
}

// Takes `room` bytes, then no more.
class TFullDisk : public TStream {
 public:
  TFullDisk(std::unique_ptr<TStream> disk, std::size_t room) : FDisk(std::move(disk)), FRoom(room) {}

  std::size_t Read(void* buffer, std::size_t count) override { return FDisk->Read(buffer, count); }
  std::size_t Write(const void* buffer, std::size_t count) override {
    const std::size_t written = FDisk->Write(buffer, std::min(count, FRoom));
    FRoom -= written;
    return written;
  }
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override { return FDisk->Seek(offset, origin); }
  void SetSize(std::int64_t size) override { FDisk->SetSize(size); }
  void Fill() { FRoom = 0; }

 private:
  std::unique_ptr<TStream> FDisk;
  std::size_t FRoom;
};

TEST(TraceFile, TakesTheNextFreeNameOfTheMinuteAndReplacesNoFile) {
  const TTempFolder folder;
  const WideString path = folder.GetPath() + L"\\";
  const TDateTime moment{2026, 3, 0, 7, 9, 5, 2, 45};
  std::ofstream(folder.File(L"trace_03_07_09_05.txt").c_str()) << "earlier";
  std::optional<TTraceFile> live;
  live.emplace(path, moment);
  EXPECT_EQ(live->GetFileName(), path + L"trace_03_07_09_05_2.txt");
  const std::string_view row[] = {"live"};
  live->WriteRow(row);
  live->Flush();

  // While the live file is open, and after it is closed.
  const auto saveRow = [](TTraceFile& file) {
    const std::string_view cells[] = {"saved", "row"};
    file.WriteRow(cells);
  };
  EXPECT_EQ(SaveTraceFile(path, moment, saveRow), path + L"trace_03_07_09_05_3.txt");
  live.reset();
  live.emplace(path, moment);
  EXPECT_EQ(live->GetFileName(), path + L"trace_03_07_09_05_4.txt");
  live.reset();
  TDateTime nextMinute = moment;
  ++nextMinute.wMinute;
  EXPECT_EQ(SaveTraceFile(path, nextMinute, saveRow), path + L"trace_03_07_09_06.txt");

  const auto files = FilesIn(folder);
  ASSERT_EQ(files.size(), 5U);
  EXPECT_EQ(files.at(L"trace_03_07_09_05.txt"), "earlier");
  EXPECT_TRUE(files.at(L"trace_03_07_09_05_2.txt").ends_with("\n\nlive\n"));
  EXPECT_TRUE(files.at(L"trace_03_07_09_05_3.txt").ends_with("\n\nsaved \t row\n"));
  EXPECT_TRUE(files.at(L"trace_03_07_09_05_4.txt").ends_with("\n\n"));
  EXPECT_EQ(files.at(L"trace_03_07_09_05_3.txt"), files.at(L"trace_03_07_09_06.txt"));
}

TEST(TraceFile, ASaveThatFailsLeavesNoFile) {
  const TTempFolder folder;
  const TDateTime moment{2026, 3, 0, 7, 9, 5, 2, 45};
  const AnsiString text(1000, 'x');
  const auto manyRows = [&](TTraceFile& file) {
    const std::string_view cells[] = {"12-29 06:26:32:677", text};
    for (int row = 0; row < 200; ++row) {
      file.WriteRow(cells);
    }
  };
  for (const std::size_t room : {0, 100, 70'000}) {
    const auto fullDisk = [room](std::unique_ptr<TStream> disk) {
      return std::make_unique<TFullDisk>(std::move(disk), room);
    };
    EXPECT_THROW(SaveTraceFile(folder.GetPath() + L"\\", moment, manyRows, fullDisk), EStreamError) << room;
    EXPECT_TRUE(FilesIn(folder).empty()) << room;
  }
  EXPECT_THROW(SaveTraceFile(folder.File(L"missing\\"), moment, manyRows), EStreamError);
  EXPECT_THROW(TTraceFile(folder.File(L"missing\\"), moment), EStreamError);
  EXPECT_TRUE(FilesIn(folder).empty());
}

TEST(TraceFile, KeepsTheQueueWhenTheDiskIsFull) {
  struct TSmallDisk : TMemoryStream {
    std::size_t Write(const void* buffer, std::size_t count) override {
      return GetSize() + count > 300 ? 0 : TMemoryStream::Write(buffer, count);
    }
  };
  TTraceFile file(std::make_unique<TSmallDisk>());
  TRecordQueue queue{"fits"};
  file.WriteRecords(queue);
  EXPECT_TRUE(queue.empty());
  queue = {"first", AnsiString(300, 'x')};
  EXPECT_THROW(file.WriteRecords(queue), EStreamError);
  EXPECT_EQ(queue.size(), 2U);
}

// What a capture has its window do, one line a call. The list takes every record that it is shown.
class TFakeWindow final : public ICaptureHost {
 public:
  void ShowCapturing(bool capturing) override { Log.emplace_back(capturing ? L"Stop" : L"Start"); }
  void ShowStatus(const WideString& text) override { Log.push_back(L"status " + text); }
  void ShowFileFailure(const WideString& fileName) override { Log.push_back(L"failed " + fileName); }
  void ShowRecords(TRecordQueue& queue) override {
    Log.push_back(L"rows " + ToWide(queue.front()) + L".." + ToWide(queue.back()));
    Rows.insert(Rows.end(), queue.begin(), queue.end());
    queue.clear();
  }
  void ToggleTrayIcon() override { Log.emplace_back(L"tray"); }
  void SetTicking(bool ticking) override { Ticking = ticking; }

  std::vector<WideString> TakeLog() { return std::exchange(Log, {}); }

  std::vector<WideString> Log;
  std::vector<AnsiString> Rows;
  bool Ticking = false;
};

using TLog = std::vector<WideString>;

TEST(Capture, DropsRecordsWhileStoppedAndKeepsThoseQueuedAtAStopForTheNextStart) {
  TFakeWindow window;
  const TSettings settings;
  TCapture capture(window, settings, L"");
  capture.Receive("while stopped");
  EXPECT_FALSE(window.Ticking);
  capture.Start();
  EXPECT_TRUE(capture.IsCapturing() && window.Ticking);
  capture.Receive("queued");
  capture.Stop();
  EXPECT_EQ(window.TakeLog(), (TLog{L"Stop", L"Start"}));
  EXPECT_FALSE(capture.IsCapturing() || window.Ticking);

  capture.Start();
  capture.DrainToList();
  EXPECT_EQ(window.TakeLog(), (TLog{L"Stop", L"rows queued..queued", L"tray"}));
  EXPECT_EQ(window.Rows, std::vector<AnsiString>{"queued"});
}

TEST(Capture, SleepsOnTheEleventhEmptyTickInARowAndWakesForTheNextRecord) {
  TFakeWindow window;
  const TSettings settings;
  TCapture capture(window, settings, L"");
  capture.Start();
  const auto ticksUntilAsleep = [&] {
    int ticks = 0;
    for (; window.Ticking && ticks < 100; ++ticks) {
      capture.DrainToList();
    }
    return ticks;
  };
  EXPECT_EQ(ticksUntilAsleep(), 11);
  capture.Receive("a");
  capture.Receive("b");
  EXPECT_TRUE(window.Ticking);
  // The tick that finds records starts the count anew.
  EXPECT_EQ(ticksUntilAsleep(), 12);
  EXPECT_EQ(window.TakeLog(), (TLog{L"Stop", L"rows a..b", L"tray"}));
  capture.Receive("c");
  capture.Stop();
  capture.Start();
  EXPECT_EQ(ticksUntilAsleep(), 12);
  EXPECT_EQ(window.Rows, (std::vector<AnsiString>{"a", "b", "c"}));
}

TEST(Capture, WritesTheLiveFileFromStartToStopAndClosesItBeforeShowingTheStop) {
  const TTempFolder folder;
  TFakeWindow window;
  const TSettings settings{.SaveMode = TSaveMode::File};
  TCapture capture(window, settings, folder.GetPath() + L"\\");
  ASSERT_TRUE(capture.WritesToFile());
  capture.Start();
  ASSERT_EQ(FilesIn(folder).size(), 1U);
  const WideString path = folder.File(FilesIn(folder).begin()->first);
  EXPECT_EQ(window.TakeLog(), (TLog{L"status " + path + L" 파일 생성", L"Stop"}));

  capture.Receive("a|b|c|d");
  capture.DrainToFile();
  capture.DrainToFile();
  capture.Receive("last");
  capture.Stop();
  EXPECT_EQ(window.TakeLog(), (TLog{L"tray", L"status " + path + L" 파일 저장 완료", L"Start"}));
  EXPECT_TRUE(window.Rows.empty());
  const auto files = FilesIn(folder);
  ASSERT_EQ(files.size(), 1U);
  const std::string& text = files.begin()->second;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7) << text;
  EXPECT_NE(text.find(" \t a\tb\tc\td\n"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with(" \t last\n")) << text;
}

// Wherever the live file fails, the capture ends, the window shows it stopped and then the failure, and the records
// that the file did not take wait for the next capture.
TEST(Capture, EndsWhenTheLiveFileFailsAndKeepsItsRecords) {
  enum class TWhere { Open, Tick, Stop };
  for (const TWhere where : {TWhere::Open, TWhere::Tick, TWhere::Stop}) {
    SCOPED_TRACE(static_cast<int>(where));
    const TTempFolder folder;
    TFakeWindow window;
    TSettings settings{.SaveMode = TSaveMode::File};
    TFullDisk* disk = nullptr;
    const auto wrap = [&](std::unique_ptr<TStream> stream) {
      auto full = std::make_unique<TFullDisk>(std::move(stream), SIZE_MAX);
      disk = full.get();
      return full;
    };
    const WideString place = where == TWhere::Open ? folder.File(L"missing\\") : folder.GetPath() + L"\\";
    TCapture capture(window, settings, place, wrap);
    capture.Start();
    if (where == TWhere::Open) {
      ASSERT_EQ(window.Log.size(), 2U);
      EXPECT_EQ(window.Log[0], L"Start");
      EXPECT_TRUE(window.Log[1].starts_with(L"failed " + place + L"trace_")) << window.Log[1];
      EXPECT_FALSE(capture.IsCapturing() || window.Ticking);
      continue;
    }
    ASSERT_EQ(FilesIn(folder).size(), 1U);
    const WideString path = folder.File(FilesIn(folder).begin()->first);
    window.TakeLog();
    capture.Receive("kept");
    disk->Fill();
    if (where == TWhere::Tick) {
      capture.DrainToFile();
    } else {
      capture.Stop();
    }
    EXPECT_EQ(window.TakeLog(), (TLog{L"Start", L"failed " + path}));
    EXPECT_FALSE(capture.IsCapturing() || window.Ticking);

    settings.SaveMode = TSaveMode::List;
    capture.Start();
    capture.DrainToList();
    EXPECT_EQ(window.Rows, std::vector<AnsiString>{"kept"});
  }
}

TEST(Settings, SurviveTheFileAndMakeSenseOfStrayValues) {
  const TTempFolder folder;
  const WideString name = folder.File(L"trace.ini");
  EXPECT_EQ(LoadConfig(name), TSettings());
  const TSettings changed{300, -1, TAddType::Bottom, TTraceMode::Trace12, true, {1, 2, 3, 4, 5}, TSaveMode::File};
  EXPECT_TRUE(SaveConfig(name, changed));
  EXPECT_EQ(LoadConfig(name), changed);

  std::ofstream(name.c_str()) << "[config]\nver=7\ntype=2\nsave mode=-1\ntopmost=5\nmax=many\n";
  EXPECT_EQ(LoadConfig(name), (TSettings{.Mode = TTraceMode::Trace12, .TopMost = true}));
  EXPECT_FALSE(SaveConfig(folder.File(L"missing\\trace.ini"), changed));
}

TEST(ThreadedTimer, TicksOnTheGuiThreadPastAnExceptionUntilItIsFreed) {
  const TExceptionLog errors;
  auto* timer = Create<TThreadedTimer>(nullptr);
  int ticks = 0;
  timer->SetInterval(1);
  timer->SetEnabled(true);
  timer->SetOnTimer([&, gui = ::GetCurrentThreadId()](TObject* sender) {
    EXPECT_EQ(::GetCurrentThreadId(), gui);
    if (++ticks == 1) {
      throw Exception(L"first tick");
    }
    sender->Free();
  });
  EXPECT_TRUE(PumpUntil([&] { return ticks == 2; }));
  EXPECT_EQ(errors.Messages, std::vector<WideString>{L"first tick"});
}

TEST(ThreadedTimer, DropsATickThatIsOnItsWayWhenDisabled) {
  const auto timer = MakeOwned<TThreadedTimer>(nullptr);
  timer->SetInterval(1);
  timer->SetOnTimer([](TObject*) { ADD_FAILURE() << "ticked while disabled"; });
  Application().ProcessMessages();
  timer->SetEnabled(true);
  ::MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_SENDMESSAGE);
  timer->SetEnabled(false);
  Application().ProcessMessages();
}

}  // namespace
}  // namespace tamsenvue
