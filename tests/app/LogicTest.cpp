#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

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
  // A folder in the way is passed over too.
  TDateTime nextMinute = moment;
  ++nextMinute.wMinute;
  std::filesystem::create_directory(folder.File(L"trace_03_07_09_06.txt"));
  live.emplace(path, nextMinute);
  EXPECT_EQ(live->GetFileName(), path + L"trace_03_07_09_06_2.txt");
  live.reset();
  EXPECT_EQ(SaveTraceFile(path, nextMinute, saveRow), path + L"trace_03_07_09_06_3.txt");

  const auto files = FilesIn(folder);
  ASSERT_EQ(files.size(), 7U);
  EXPECT_EQ(files.at(L"trace_03_07_09_05.txt"), "earlier");
  EXPECT_TRUE(files.at(L"trace_03_07_09_05_2.txt").ends_with("\n\nlive\n"));
  EXPECT_TRUE(files.at(L"trace_03_07_09_05_3.txt").ends_with("\n\nsaved \t row\n"));
  EXPECT_TRUE(files.at(L"trace_03_07_09_05_4.txt").ends_with("\n\n"));
  EXPECT_EQ(files.at(L"trace_03_07_09_05_3.txt"), files.at(L"trace_03_07_09_06_3.txt"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.File(L"trace_03_07_09_06.txt").c_str()));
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
  EXPECT_TRUE(FilesIn(folder).empty());
}

// A live file that cannot be made, or not with its header, is not left behind, and the error names the file tried.
TEST(TraceFile, ALiveFileThatFailsLeavesNoFileAndNamesTheOneTried) {
  const TTempFolder folder;
  const WideString path = folder.GetPath() + L"\\";
  const TDateTime moment{2026, 3, 0, 7, 9, 5, 2, 45};
  std::ofstream(folder.File(L"trace_03_07_09_05.txt").c_str()) << "earlier";
  const auto tried = [&](const WideString& place, std::size_t room) {
    try {
      TTraceFile(place, moment,
                 [room](std::unique_ptr<TStream> disk) { return std::make_unique<TFullDisk>(std::move(disk), room); });
    } catch (const ETraceFileError& error) {
      return error.GetFileName();
    }
    return WideString(L"none");
  };
  for (const std::size_t room : {0, 100}) {
    EXPECT_EQ(tried(path, room), path + L"trace_03_07_09_05_2.txt") << room;
    EXPECT_EQ(FilesIn(folder).size(), 1U) << room;
  }
  EXPECT_EQ(tried(folder.File(L"missing\\"), SIZE_MAX), folder.File(L"missing\\trace_03_07_09_05.txt"));
  EXPECT_EQ(FilesIn(folder).size(), 1U);
}

// While a save writes, its file has a name of the viewer's own, which a save killed then leaves behind; such files
// are removed, but no other, nor one that a save still writes.
TEST(TraceFile, RemovesWhatKilledSavesLeftAndNothingElse) {
  const TTempFolder folder;
  const WideString path = folder.GetPath() + L"\\";
  const std::vector<std::wstring> leftovers = {L"trace_saving_0000ABCD.tmp", L"trace_saving_FFFFFFFF.tmp"};
  const std::vector<std::wstring> others = {L"trace_saving_0000ABC.tmp",
                                            L"trace_saving_0000ABCDE.tmp",
                                            L"trace_saving_0000ABCG.tmp",
                                            L"trace_saving_0000ABCD.tmp.txt",
                                            L"trace_saving_0000ABCD.txt",
                                            L"xtrace_saving_0000ABCD.tmp",
                                            L"trc1234.tmp",
                                            L"trace_03_07_09_05.txt"};
  for (const std::wstring& name : leftovers) {
    std::ofstream(folder.File(name).c_str()) << "left";
  }
  for (const std::wstring& name : others) {
    std::ofstream(folder.File(name).c_str()) << "not ours";
  }
  std::filesystem::create_directory(folder.File(L"trace_saving_00000001.tmp").c_str());

  const auto named = [](const std::vector<std::wstring>& names) { return std::set(names.begin(), names.end()); };
  std::set<std::wstring> known = named(leftovers);
  known.merge(named(others));
  known.insert(L"trace_saving_00000001.tmp");
  std::wstring whileSaving;
  const WideString saved = SaveTraceFile(path, TDateTime{2026, 3, 0, 7, 9, 6, 0, 0}, [&](TTraceFile& file) {
    const std::string_view cells[] = {"row"};
    file.WriteRow(cells);
    for (const auto& [name, text] : FilesIn(folder)) {
      if (!known.contains(name)) {
        whileSaving = name;
      }
    }
    RemoveSaveLeftovers(path);
    EXPECT_TRUE(FilesIn(folder).contains(whileSaving));
  });
  EXPECT_TRUE(std::regex_match(whileSaving, std::wregex(L"trace_saving_[0-9A-F]{8}\\.tmp"))) << whileSaving;

  auto expected = others;
  expected.push_back(L"trace_03_07_09_06.txt");
  expected.push_back(L"trace_saving_00000001.tmp");
  std::sort(expected.begin(), expected.end());
  std::vector<std::wstring> names;
  for (const auto& [name, text] : FilesIn(folder)) {
    names.push_back(name);
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(saved, path + L"trace_03_07_09_06.txt");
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
