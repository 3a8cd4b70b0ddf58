#include <gtest/gtest.h>

#include <fstream>

#include "app/ClsUpdateThread.h"
#include "app/EdgeSnap.h"
#include "app/Settings.h"
#include "app/TraceFile.h"
#include "tests/common/Desktop.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

TEST(Records, EndAtTheFirstNulOrWithTheBlock) {
  char bytes[] = "abc\0def";
  const std::pair<std::size_t, std::string_view> cases[] = {{7, "abc"}, {2, "ab"}, {0, ""}};
  for (const auto& [size, record] : cases) {
    EXPECT_EQ(RecordOf(bytes, size), record);
  }
  EXPECT_EQ(RecordOf(nullptr, 5), "");
}

TEST(Records, SplitAtTheFirstThreeBarsThatAreCharacters) {
  const std::pair<const char*, const char*> cases[] = {{"a|b|c|d|e", "a/b/c/d|e"},
                                                       {"a|b", "a///b"},
                                                       {"abc", "///abc"},
                                                       {"|1|f|", "/1/f/"},
                                                       {"\x83||1|f|p", "\x83|/1/f/p"}};
  for (const auto& [record, expected] : cases) {
    const TRecordFields fields = SplitRecord(record, 932);
    EXPECT_EQ(Format("%s/%s/%s/%s", fields.Text, fields.Line, fields.Function, fields.SourcePath), expected);
  }
  EXPECT_EQ(BarsToTabs("\x83||a|", 932), "\x83|\ta\t");
}

TEST(TraceTime, HasFixedWidths) {
  const TDateTime moment{2026, 3, 0, 7, 9, 5, 2, 45};
  EXPECT_EQ(FormatTraceTime(moment).View(), "03-07 09:05:02:045");
  EXPECT_EQ(TraceFileName(moment), L"trace_03_07_09_05.txt");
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

TEST(EdgeSnap, HoldsTheWindowUntilTheMouseHasMovedOn) {
  TEdgeSnap snap;
  const auto left = [&](int dragged, int cursor) {
    return snap.Moving(TRect::FromBounds(dragged, 300, 200, 100), {cursor, 0}, {1000, 800}).left;
  };
  EXPECT_EQ(left(11, 111), 11);
  EXPECT_EQ(left(10, 110), 0);
  EXPECT_EQ(left(-1, 109), 0);
  EXPECT_EQ(left(1, 110), 11);
  EXPECT_EQ(left(795, 900), 800);
  snap.Moved();
  EXPECT_EQ(left(500, 905), 500);

  EXPECT_EQ(ResizeHitTest({3, 3}, {200, 100}), HTTOPLEFT);
  EXPECT_EQ(ResizeHitTest({197, 50}, {200, 100}), HTRIGHT);
  EXPECT_EQ(ResizeHitTest({196, 96}, {200, 100}), std::nullopt);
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
