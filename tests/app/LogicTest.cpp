#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/ClsUpdateThread.h"
#include "app/Settings.h"
#include "app/TraceFile.h"
#include "tests/app/FullDisk.h"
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
