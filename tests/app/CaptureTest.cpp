#include "app/Capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/TraceFile.h"
#include "framework/core/Errors.h"
#include "tests/app/FullDisk.h"

namespace tamsenvue {
namespace {

// A folder that keeps its files in memory. It opens a trace file under the first name of the minute that it does not
// have, and keeps what is written to each file after the file is closed.
class TMemoryFolder {
 public:
  WideString GetPath() const { return L"C:\\traces"; }
  WideString File(std::wstring_view name) const { return GetPath() + L"\\" + WideString(name); }

  // Only its own path, with a backslash, is a folder. Names of the minute before `FirstFree` are taken.
  TTraceFile Open(const WideString& folder, const TDateTime& moment, const TStreamWrapper& wrap = {}) {
    int number = FirstFree;
    while (Files.contains(TraceFileName(moment, number))) {
      ++number;
    }
    const WideString name = TraceFileName(moment, number);
    Tried = folder + name;
    if (folder != GetPath() + L"\\") {
      throw ETraceFileError(EFCreateError(Format(L"Cannot create file %s", Tried)), Tried);
    }
    std::unique_ptr<TStream> stream = std::make_unique<TFolderFile>(Files[name]);
    return TTraceFile(wrap ? wrap(std::move(stream)) : std::move(stream), Tried);
  }
  TTraceFileOpener Opener(const TStreamWrapper& wrap = {}) {
    return [this, wrap](const WideString& folder, const TDateTime& moment) { return Open(folder, moment, wrap); };
  }

  std::map<std::wstring, std::string> Files;
  int FirstFree = 1;
  // The last name that it was asked to open.
  WideString Tried;

 private:
  // A file of the folder. The writer only appends to it, so it is always at its end.
  class TFolderFile final : public TStream {
   public:
    explicit TFolderFile(std::string& text) : FText(text) {}

    std::size_t Read(void*, std::size_t) override { return 0; }
    std::size_t Write(const void* buffer, std::size_t count) override {
      FText.append(static_cast<const char*>(buffer), count);
      return count;
    }
    std::int64_t Seek(std::int64_t, TSeekOrigin) override { return static_cast<std::int64_t>(FText.size()); }
    void SetSize(std::int64_t size) override { FText.resize(static_cast<std::size_t>(size)); }

   private:
    std::string& FText;
  };
};

// The names of the files in the folder, and their texts.
const std::map<std::wstring, std::string>& FilesIn(const TMemoryFolder& folder) {
  return folder.Files;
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
  TMemoryFolder folder;
  TCapture capture(window, settings, L"", folder.Opener());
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
  TMemoryFolder folder;
  TCapture capture(window, settings, L"", folder.Opener());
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
  TMemoryFolder folder;
  TFakeWindow window;
  const TSettings settings{.SaveMode = TSaveMode::File};
  TCapture capture(window, settings, folder.GetPath() + L"\\", folder.Opener());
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

// Wherever the live file fails, the capture ends, the window shows it stopped and then the failure, which names the
// file that was tried, and the records that the file did not take wait for the next capture.
TEST(Capture, EndsWhenTheLiveFileFailsAndKeepsItsRecords) {
  enum class TWhere { NoFolder, Header, Tick, Stop };
  for (const TWhere where : {TWhere::NoFolder, TWhere::Header, TWhere::Tick, TWhere::Stop}) {
    SCOPED_TRACE(static_cast<int>(where));
    TMemoryFolder folder;
    TFakeWindow window;
    TSettings settings{.SaveMode = TSaveMode::File};
    TFullDisk* disk = nullptr;
    const std::size_t roomAtOpen = where == TWhere::Header ? 0 : SIZE_MAX;
    const auto wrap = [&](std::unique_ptr<TStream> stream) {
      auto full = std::make_unique<TFullDisk>(std::move(stream), roomAtOpen);
      disk = full.get();
      return full;
    };
    const WideString place = where == TWhere::NoFolder ? folder.File(L"missing\\") : folder.GetPath() + L"\\";
    TCapture capture(window, settings, place, folder.Opener(wrap));
    if (where == TWhere::NoFolder || where == TWhere::Header) {
      folder.FirstFree = 2;
      capture.Start();
      EXPECT_TRUE(folder.Tried.ends_with(L"_2.txt")) << folder.Tried;
      EXPECT_EQ(window.Log, (TLog{L"Start", L"failed " + folder.Tried}));
      EXPECT_FALSE(capture.IsCapturing() || window.Ticking);
      continue;
    }
    capture.Start();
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

// The records in the text of a trace file, in order. The file must hold whole lines only.
std::vector<AnsiString> RecordsIn(std::string_view text) {
  constexpr int kHeaderLines = 5;
  EXPECT_TRUE(text.ends_with('\n')) << "The file ends inside a line: " << text.substr(text.rfind('\n') + 1);
  std::vector<AnsiString> records;
  int line = 0;
  for (std::size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    if (++line > kHeaderLines) {
      const std::string_view row = text.substr(start, end - start);
      records.emplace_back(row.substr(row.find(" \t ") + 3));
    }
  }
  return records;
}

// However much of a tick's records the disk takes, the file that fails holds whole lines, and each record is in it or
// in the next capture's file, never in both.
TEST(Capture, PutsEachRecordInOneFileOfWholeLinesWhenTheDiskFills) {
  std::vector<AnsiString> sent;
  for (int record = 0; record < 2000; ++record) {
    sent.push_back(Format("%d\t%s", record, AnsiString(100, 'x')));
  }
  // Lines are about 130 bytes long, and the file is flushed every 64 KB.
  for (const std::size_t room : {0, 100, 130, 70'000, 200'000}) {
    SCOPED_TRACE(room);
    TMemoryFolder folder;
    TFakeWindow window;
    const TSettings settings{.SaveMode = TSaveMode::File};
    TFullDisk* disk = nullptr;
    const auto wrap = [&](std::unique_ptr<TStream> stream) {
      auto full = std::make_unique<TFullDisk>(std::move(stream), SIZE_MAX);
      disk = full.get();
      return full;
    };
    TCapture capture(window, settings, folder.GetPath() + L"\\", folder.Opener(wrap));
    capture.Start();
    ASSERT_EQ(FilesIn(folder).size(), 1U);
    const std::wstring first = FilesIn(folder).begin()->first;
    for (const AnsiString& record : sent) {
      capture.Receive(record);
    }
    disk->Fill(room);
    capture.DrainToFile();
    ASSERT_FALSE(capture.IsCapturing());
    capture.Start();
    capture.DrainToFile();
    capture.Stop();

    ASSERT_EQ(FilesIn(folder).size(), 2U);
    std::vector<AnsiString> written = RecordsIn(FilesIn(folder).at(first));
    for (const auto& [name, text] : FilesIn(folder)) {
      if (name != first) {
        const std::vector<AnsiString> records = RecordsIn(text);
        written.insert(written.end(), records.begin(), records.end());
      }
    }
    const auto wrong = std::mismatch(written.begin(), written.end(), sent.begin(), sent.end()).first;
    EXPECT_TRUE(written == sent) << written.size() << " records written; the first one wrong is number "
                                 << wrong - written.begin();
  }
}

}  // namespace
}  // namespace tamsenvue
