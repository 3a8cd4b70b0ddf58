#include "tests/e2e/Viewer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "framework/core/Scope.h"
#include "framework/forms/Screen.h"
#include "framework/graphics/Guards.h"
#include "framework/system/Clipboard.h"
#include "tests/common/Pixels.h"

namespace tamsenvue {
namespace {

using TRows = std::vector<std::string>;

constexpr int kSaveModeBox = 0, kModeBox = 1, kAddTypeBox = 2;
constexpr TPoint kFirstRow(200, 68);
constexpr int kSenders = 4;

#define EXPECT_ROWS(viewer, ...) EXPECT_EQ((viewer).WaitForRows({__VA_ARGS__}), (TRows{__VA_ARGS__}))

// The copied rows' text, from the first tab on.
WideString CopySelection(const TViewer& viewer) {
  viewer.AwaitInputIdle();
  const DWORD before = ::GetClipboardSequenceNumber();
  TypeCopy();
  WideString text;
  Await("the clipboard", [&] {
    return ::GetClipboardSequenceNumber() != before && ErrorOf([&] { text = TClipboard::GetAsText(); }).empty() &&
           !text.empty();
  });
  return text.substr(text.find(L'\t'));
}

// Each sender sends "sender|number|padding" for as long as `goOn(number)` holds. Returns how many each one sent.
std::array<int, kSenders> Flood(const TViewer& viewer, std::size_t padding, const std::function<bool(int)>& goOn) {
  std::array<int, kSenders> sent{};
  {
    std::vector<std::jthread> senders;
    senders.reserve(kSenders);
    for (int sender = 0; sender < kSenders; ++sender) {
      senders.emplace_back([&, sender] {
        for (int& number = sent[sender]; goOn(number); ++number) {
          viewer.Send(Format("%d|%d|%s", sender, number, std::string(padding, 'x')));
        }
      });
    }
  }
  return sent;
}

void ExpectEachOnceInOrder(const TRows& rows, const std::array<int, kSenders>& sent) {
  std::array<int, kSenders> next{};
  for (const std::string& row : rows) {
    const int sender = std::stoi(row);
    ASSERT_EQ(row, Format("%d\t%d\t", sender, next.at(sender)++));
  }
  EXPECT_EQ(next, sent);
}

// Tree data as another program's tree puts it on the clipboard: node chunks, each a base chunk (with the chunks of
// its children) and a caption.
namespace nodes {

constexpr std::uint16_t kInitialized = 1 << 0, kExpanded = 1 << 5, kHasChildren = 1 << 6, kVisible = 1 << 7;
constexpr std::int32_t kNode = 1, kBase = 2, kCaption = 3, kUser = 4;

template <class Value>
void Append(std::string& bytes, Value value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string Chunk(std::int32_t type, std::string_view body, std::int32_t size = -1) {
  std::string bytes;
  Append(bytes, type);
  Append(bytes, size < 0 ? static_cast<std::int32_t>(body.size()) : size);
  return bytes.append(body);
}

std::string Base(std::uint16_t states, std::int32_t childCount = 0, std::string_view children = {}) {
  std::string body;
  Append(body, childCount);
  Append(body, std::uint32_t{24});
  Append(body, states);
  body.append(3, '\0');
  Append(body, std::uint32_t{0});
  return Chunk(kBase, body.append(children));
}

std::string Caption(std::wstring_view text) {
  return Chunk(kCaption, {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)});
}

UINT TreeDataFormat() {
  static const UINT format = ::RegisterClipboardFormatW(L"Node Tree Data");
  return format;
}

// The chunks in a memory block, as a tree renders them.
HGLOBAL BlockOf(const std::string& chunks) {
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(std::uint32_t) + chunks.size());
  const TGlobalLock lock(block);
  const auto size = static_cast<std::uint32_t>(chunks.size());
  std::memcpy(lock.GetBytes().data(), &size, sizeof size);
  std::memcpy(lock.GetBytes().data() + sizeof size, chunks.data(), chunks.size());
  return block;
}

// Puts the chunks on the clipboard, and has the list paste them.
void Paste(HWND list, const std::string& chunks) {
  Await("the clipboard", [] { return ::OpenClipboard(nullptr) != FALSE; });
  ::EmptyClipboard();
  ::SetClipboardData(TreeDataFormat(), BlockOf(chunks));
  ::CloseClipboard();
  ::PostMessageW(list, WM_PASTE, 0, 0);
}

// Offers the chunks to whatever it is dragged over, and drops them where the left button is let go.
class TNodeDrag : public IDataObject, public IDropSource {
 public:
  explicit TNodeDrag(std::string chunks) : FChunks(std::move(chunks)) {}

  // How often the target has asked for data.
  std::atomic<int> Requests = 0;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IID_IDataObject) {
      *object = static_cast<IDataObject*>(this);
    } else if (iid == IID_IDropSource) {
      *object = static_cast<IDropSource*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    return S_OK;
  }
  // It lives on the test's stack, for longer than the drag.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    ++Requests;
    if (QueryGetData(format) != S_OK) {
      return DV_E_FORMATETC;
    }
    *medium = {TYMED_HGLOBAL, {.hGlobal = BlockOf(FChunks)}, nullptr};
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    return format->cfFormat == TreeDataFormat() && (format->tymed & TYMED_HGLOBAL) != 0 ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) {
      return DRAGDROP_S_CANCEL;
    }
    return (keys & MK_LBUTTON) == 0 ? DRAGDROP_S_DROP : S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 private:
  std::string FChunks;
};

}  // namespace nodes

HWND FindList(HWND window) {
  HWND list = nullptr;
  ::EnumChildWindows(
      window,
      [](HWND child, LPARAM found) {
        std::array<wchar_t, 64> name{};
        ::GetClassNameW(child, name.data(), static_cast<int>(name.size()));
        if (std::wstring_view(name.data()) != L"TStringTree") {
          return TRUE;
        }
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
      },
      ToLParam(&list));
  return list;
}

TEST(Viewer, RunsOnceAndKeepsItsSettings) {
  TViewer viewer;
  EXPECT_EQ(::FindWindowW(nullptr, L"Tamsenvue"), viewer.GetWindow());
  EXPECT_EQ(viewer.RunSecondInstance(), 1);
  viewer.Choose(kAddTypeBox, 1);
  viewer.Choose(kModeBox, 1);
  viewer.Enter(TViewer::kLimit, "7A");
  viewer.Enter(TViewer::kAlpha, "200");
  viewer.Click(TViewer::kTopMost);
  const auto isTopMost = [&] { return (::GetWindowLongW(viewer.GetWindow(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  Await("top-most", isTopMost);
  EXPECT_EQ(viewer.Close(), 0);
  EXPECT_EQ(
      viewer.ReadSettings(),
      "[config]\r\nalpha=200\r\nmax=7\r\ntype=1\r\nver=1\r\ntopmost=1\r\nCol_W1=120\r\nCol_W2=500\r\nCol_W3=50\r\n"
      "Col_W4=200\r\nCol_W5=300\r\nsave mode=0\r\n");

  viewer.Open();
  Await("top-most", isTopMost);
  BYTE alpha = 0;
  ::GetLayeredWindowAttributes(viewer.GetWindow(), nullptr, &alpha, nullptr);
  EXPECT_EQ(alpha, 200);
  viewer.SetCapture(true);
  viewer.Send(ToAnsi(L"한글|12|Func|c:\\a|b.cpp"));
  EXPECT_ROWS(viewer, ToAnsi(L"Trace 1.2모드 \t  \t  \t "), ToAnsi(L"폼을 최상위로... \t  \t  \t "),
              ToAnsi(L"한글 \t 12 \t Func \t c:\\a|b.cpp"));
}

TEST(Viewer, ListsLimitsCopiesDeletesAndClears) {
  const TViewer viewer("max=4\n");
  viewer.Send("dropped while stopped");
  EXPECT_ROWS(viewer, ToAnsi(L"Trace 1.0모드"));
  viewer.SetCapture(true);
  const std::string huge(1 << 20, 'x');
  for (const std::string_view record :
       {std::string_view("too old"), {}, std::string_view(huge), {"%n%s|\0hidden", 12}, {"cut off", 3}}) {
    viewer.Send(record);
  }
  const TRows expected{"cut", "%n%s|", huge, ""};
  EXPECT_TRUE(viewer.WaitForRows(expected) == expected);

  viewer.Click(kFirstRow);
  EXPECT_EQ(CopySelection(viewer), L"\tcut\r\n");
  TypeKeys({VK_DELETE});
  viewer.Choose(kAddTypeBox, 1);
  viewer.Enter(TViewer::kLimit, "9");
  const TRows edited{ToAnsi(L"클립보드에 저장하였습니다."), "%n%s|", huge, ToAnsi(L"리스트 최대 : 9")};
  EXPECT_TRUE(viewer.WaitForRows(edited) == edited);

  viewer.Click(TViewer::kClear);
  EXPECT_ROWS(viewer);
  viewer.Send("first");
  viewer.Send("second");
  EXPECT_ROWS(viewer, "first", "second");
}

TEST(Viewer, WritesEveryRecordOfAFloodUpToStop) {
  const TViewer viewer;
  viewer.Choose(kSaveModeBox, 1);
  viewer.SetCapture(true);
  const auto sent = Flood(viewer, 0, [](int number) { return number < 500; });
  // The file is complete and closed once the window shows capture as stopped: one may move it away then.
  viewer.SetCapture(false);
  std::filesystem::rename(viewer.FindTraceFile().value(), viewer.GetFolder() / "moved.txt");
  ExpectEachOnceInOrder(viewer.ReadRows(), sent);
}

TEST(Viewer, WritesEveryRecordOfAFloodUpToItsEnd) {
  TViewer viewer("save mode=1\n");
  viewer.SetCapture(true);
  const auto sent = Flood(viewer, 0, [](int number) { return number < 500; });
  EXPECT_EQ(viewer.Close(), 0);
  ExpectEachOnceInOrder(viewer.ReadRows(), sent);
}

// The rows of each trace file in the viewer's folder, by name.
std::map<std::string, TRows> TraceFilesOf(const TViewer& viewer) {
  std::map<std::string, TRows> files;
  for (const auto& entry : std::filesystem::directory_iterator(viewer.GetFolder())) {
    if (entry.path().extension() == ".txt") {
      std::ostringstream text;
      text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
      files[entry.path().filename().string()] = TraceFileRows(text.str());
    }
  }
  return files;
}

TEST(Viewer, KeepsEachCaptureAndSaveOfAMinuteInAFileOfItsOwn) {
  const TViewer viewer("save mode=1\n");
  for (const char* record : {"first capture", "second capture"}) {
    viewer.SetCapture(true);
    viewer.Send(record);
    viewer.SetCapture(false);
  }
  viewer.Click(TViewer::kSave);
  viewer.CloseBox(L"TfrmMsg");

  const auto files = TraceFilesOf(viewer);
  ASSERT_EQ(files.size(), 3U);
  std::vector<std::string> captures, saved;
  for (const auto& [name, rows] : files) {
    (rows.size() == 1 ? captures : saved).push_back(name);
  }
  ASSERT_EQ(captures.size(), 2U);
  ASSERT_EQ(saved.size(), 1U);
  if (files.at(captures[0]) != TRows{"first capture"}) {
    std::swap(captures[0], captures[1]);
  }
  EXPECT_EQ(files.at(captures[0]), TRows{"first capture"});
  EXPECT_EQ(files.at(captures[1]), TRows{"second capture"});
  // The status rows, newest at the top, name the files that were written.
  const TRows& status = files.at(saved[0]);
  ASSERT_EQ(status.size(), 5U);
  EXPECT_EQ(status[4], ToAnsi(L"Trace 1.0모드"));
  for (int capture = 0; capture < 2; ++capture) {
    EXPECT_TRUE(status[3 - 2 * capture].ends_with("\\" + captures[capture] + ToAnsi(L" 파일 생성")));
    EXPECT_TRUE(status[2 - 2 * capture].ends_with("\\" + captures[capture] + ToAnsi(L" 파일 저장 완료")));
  }
  // "trace_MM_DD_hh_mm": within one minute, the later files take the next free names.
  constexpr std::size_t kStampLength = 17;
  const std::string first = captures[0].substr(0, kStampLength);
  if (captures[1].starts_with(first) && saved[0].starts_with(first)) {
    EXPECT_EQ(captures, (std::vector<std::string>{first + ".txt", first + "_2.txt"}));
    EXPECT_EQ(saved[0], first + "_3.txt");
  }
}

// The first names of the trace files of this minute and the next.
std::array<std::string, 2> TraceFileNamesOfNow() {
  constexpr std::int64_t kUnitsPerMinute = 60LL * 10'000'000;
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  FILETIME stamp;
  ::SystemTimeToFileTime(&now, &stamp);
  const auto units = std::bit_cast<std::int64_t>(stamp) + kUnitsPerMinute;
  stamp = std::bit_cast<FILETIME>(units);
  SYSTEMTIME next;
  ::FileTimeToSystemTime(&stamp, &next);
  const auto nameOf = [](const SYSTEMTIME& time) {
    return Format("trace_%2.2d_%2.2d_%2.2d_%2.2d.txt", time.wMonth, time.wDay, time.wHour, time.wMinute);
  };
  return {nameOf(now), nameOf(next)};
}

// A folder that has the live file's name does not stop a capture: the file takes the next free name.
TEST(Viewer, StartsTheLiveFilePastAFolderOfItsName) {
  const TViewer viewer("save mode=1\n");
  for (const std::string& name : TraceFileNamesOfNow()) {
    std::filesystem::create_directory(viewer.GetFolder() / name);
  }
  viewer.SetCapture(true);
  viewer.Send("past the folder");
  viewer.SetCapture(false);

  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(viewer.GetFolder())) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") {
      files.push_back(entry.path());
    }
  }
  ASSERT_EQ(files.size(), 1U);
  EXPECT_TRUE(files[0].filename().string().ends_with("_2.txt")) << files[0];
  std::ostringstream text;
  text << std::ifstream(files[0], std::ios::binary).rdbuf();
  EXPECT_EQ(TraceFileRows(text.str()), TRows{"past the folder"});
}

// A save that was killed leaves its temporary file beside the program. The next start removes it, and nothing else.
TEST(Viewer, RemovesWhatAKilledSaveLeftAtTheNextStart) {
  TViewer viewer;
  EXPECT_EQ(viewer.Close(), 0);
  const std::filesystem::path& folder = viewer.GetFolder();
  const std::filesystem::path leftover = folder / "trace_saving_0123ABCD.tmp";
  const std::vector<std::filesystem::path> others = {folder / "trace_saving_0123ABCD.txt", folder / "trc1A2B.tmp",
                                                     folder / "trace_saving_unknown.tmp"};
  for (const auto& file : others) {
    std::ofstream(file) << "not the viewer's";
  }
  std::ofstream(leftover) << std::string(100'000, 'x');
  viewer.Open();
  EXPECT_FALSE(std::filesystem::exists(leftover));
  for (const auto& file : others) {
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }
}

// Milliseconds since the start of the month, from "12-29 06:26:32:677" or the local time now.
std::int64_t StampTime(std::string_view stamp) {
  int month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  EXPECT_EQ(std::sscanf(std::string(stamp).c_str(), "%2d-%2d %2d:%2d:%2d:%3d", &month, &day, &hour, &minute, &second,
                        &millisecond),
            6)
      << stamp;
  return (((day * 24LL + hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

std::int64_t LocalTimeNow() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return (((now.wDay * 24LL + now.wHour) * 60 + now.wMinute) * 60 + now.wSecond) * 1000 + now.wMilliseconds;
}

// Killed while records flow, the live file still holds all that came before its last tick, in whole lines. Only what
// came in after that tick may be missing: the drain writes the file out on every tick.
TEST(Viewer, KeepsTheLiveFileWhenKilled) {
  TViewer viewer("save mode=1\n");
  viewer.SetCapture(true);
  const auto path = viewer.FindTraceFile();
  ASSERT_TRUE(path);
  const auto linesInFile = [&] {
    std::ifstream file(*path, std::ios::binary);
    return std::count(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>(), '\n');
  };
  constexpr int kHeaderLines = 5;

  // For each sender, when each of its records was taken.
  std::array<std::vector<std::int64_t>, kSenders> taken;
  std::atomic<bool> paused = false, over = false;
  std::atomic<int> waiting = 0;
  std::vector<std::jthread> senders;
  senders.reserve(kSenders);
  for (int sender = 0; sender < kSenders; ++sender) {
    senders.emplace_back([&, sender] {
      while (!over) {
        if (paused) {
          ++waiting;
          while (paused && !over) {
            ::Sleep(1);
          }
          --waiting;
          continue;
        }
        const std::string record = Format("%d|%d", sender, static_cast<int>(taken[sender].size()));
        COPYDATASTRUCT block{0, static_cast<DWORD>(record.size()), const_cast<char*>(record.data())};
        DWORD_PTR result = 0;
        if (::SendMessageTimeoutW(viewer.GetWindow(), WM_COPYDATA, 0, ToLParam(&block), SMTO_ABORTIFHUNG, 30'000,
                                  &result) == 0) {
          return;
        }
        taken[sender].push_back(LocalTimeNow());
      }
    });
  }
  const TScopeExit end([&] { over = true; });
  const auto sentSoFar = [&] {
    std::size_t count = 0;
    for (const auto& times : taken) {
      count += times.size();
    }
    return count;
  };
  constexpr int kRecords = 300;
  Await("the first records in the file", [&] { return linesInFile() > kHeaderLines + kRecords; });
  // With nothing more coming in, the next tick writes out all that is queued.
  paused = true;
  Await("the senders to wait", [&] { return waiting == kSenders; });
  const std::size_t beforePause = sentSoFar();
  Await("all records in the file", [&] { return linesInFile() == kHeaderLines + static_cast<long>(beforePause); });
  paused = false;
  Await("more records in the file",
        [&] { return linesInFile() > kHeaderLines + static_cast<long>(beforePause) + kRecords; });
  viewer.Kill();
  over = true;
  senders.clear();

  std::ifstream file(*path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n') << "The file ends inside a line";
  std::istringstream lines(text);
  std::string line;
  for (int header = 0; header < kHeaderLines; ++header) {
    std::getline(lines, line);
  }
  std::array<std::size_t, kSenders> held{};
  std::int64_t lastStamp = 0;
  for (std::size_t row = 0; std::getline(lines, line); ++row) {
    const std::size_t tab = line.find(" \t ");
    ASSERT_EQ(tab, 18U) << line;
    lastStamp = StampTime(line.substr(0, tab));
    int sender = -1;
    ASSERT_EQ(std::sscanf(line.c_str() + tab + 3, "%d", &sender), 1) << line;
    ASSERT_TRUE(sender >= 0 && sender < kSenders) << line;
    ASSERT_EQ(line.substr(tab + 3), Format("%d\t%d", sender, static_cast<int>(held[sender]))) << "row " << row;
    ++held[sender];
  }
  std::size_t inFile = 0;
  for (int sender = 0; sender < kSenders; ++sender) {
    inFile += held[sender];
    // A record taken before the last tick began is in the file; the stamps count whole milliseconds.
    for (std::size_t number = held[sender]; number < taken[sender].size(); ++number) {
      EXPECT_GE(taken[sender][number], lastStamp - 1) << "record " << sender << "|" << number << " is missing";
    }
  }
  EXPECT_GT(inFile, beforePause + kRecords);
}

TEST(Viewer, ShowsRowsAndStaysSmallDuringAFlood) {
  const TViewer viewer;
  viewer.SetCapture(true);
  const auto firstRow = [&] {
    const TWindowDC screen;
    TCanvas canvas(screen.get());
    TBitmap row(120, 20, pf24bit);
    row.GetCanvas().CopyRect(row.GetBounds(), canvas,
                             row.GetBounds().Moved(viewer.GetBounds().TopLeft() + TPoint(10, 58)));
    return row.GetDIB();
  };
  constexpr std::size_t kRecordSize = 20'000;
  std::atomic<int> count = 0;
  const std::jthread flood([&](const std::stop_token& stop) {
    Flood(viewer, kRecordSize, [&](int) { return ++count > 0 && !stop.stop_requested(); });
  });
  const auto watch = [&] {
    for (int change = 0; change < 5; ++change) {
      Await("new rows", [&, before = firstRow()] { return firstRow() != before; });
    }
    return viewer.GetMemoryUse();
  };
  const std::size_t warm = watch();
  constexpr int kRecords = 5000;
  Await("the flood", [&, start = count.load()] { return count > start + kRecords; });
  EXPECT_GT(warm, 0U);
  EXPECT_LT(watch(), warm + kRecords * kRecordSize / 2);
  viewer.SetCapture(false);
}

TEST(Viewer, MovesResizesAndHidesWithOneHandle) {
  TViewer viewer;
  const TRect centered = viewer.GetBounds();
  EXPECT_EQ(centered.Size(), TSize(843, 480));
  const TPoint grip = centered.TopLeft() + TViewer::kTitle;
  const TPoint snapped(0, centered.top + 30);
  viewer.Drag(grip, grip + TPoint(7 - centered.left, 30), snapped);
  EXPECT_EQ(viewer.GetBounds().TopLeft(), snapped);
  const TPoint corner = viewer.GetBounds().BottomRight() - TPoint(1, 1);
  viewer.Drag(corner, corner + TPoint(40, 20));
  const TRect normal = viewer.GetBounds();
  EXPECT_EQ(normal.Size(), TSize(883, 500));

  viewer.Click(TViewer::kMaximize);
  Await("the whole screen", [&] { return viewer.IsShownAt(TScreen::GetWorkArea()); });
  viewer.Click(TViewer::kMaximize);
  Await("the old bounds", [&] { return viewer.IsShownAt(normal); });

  viewer.SetCapture(true);
  viewer.Click(TViewer::kToTray);
  Await("the window to hide", [&] { return !viewer.IsShownAt(normal); });
  viewer.Send("while in the tray");
  viewer.ChooseFromTrayMenu(1);
  viewer.CloseBox(L"TfrmAbout");
  viewer.ChooseFromTrayMenu(0);
  Await("the window to come back", [&] { return viewer.IsShownAt(normal); });
  EXPECT_ROWS(viewer, "while in the tray", ToAnsi(L"Trace 1.0모드"));
  viewer.ChooseFromTrayMenu(2);
  Await("the end", [&] { return ::IsWindow(viewer.GetWindow()) == FALSE; });
  EXPECT_EQ(viewer.Close(), 0);
}

// A corner dragged past the opposite one leaves the window as small as it goes, with its controls side by side and a
// row of the list between the bars. Its buttons, the notification area and its edges still bring it back.
TEST(Viewer, StaysWithinReachWhenShrunkPastItsOppositeCorner) {
  constexpr TPoint kPast(20, 20);
  const TSize kSmallest(672, 108 + ::GetSystemMetrics(SM_CYHSCROLL));
  const TViewer viewer;
  const TRect normal = viewer.GetBounds();
  viewer.Drag(normal.BottomRight() - TPoint(1, 1), normal.TopLeft() - kPast);
  const TRect shrunk = viewer.GetBounds();
  EXPECT_EQ(shrunk, TRect(normal.TopLeft(), kSmallest));
  viewer.Drag(shrunk.TopLeft(), shrunk.BottomRight() + kPast);
  const TRect smallest = viewer.GetBounds();
  // The system's loop may hold the pointer a pixel short of the limit.
  EXPECT_NEAR(smallest.Width(), kSmallest.cx, 1);
  EXPECT_NEAR(smallest.Height(), kSmallest.cy, 1);
  EXPECT_EQ(smallest.BottomRight(), shrunk.BottomRight());

  viewer.Click(TViewer::kMaximize);
  Await("the whole screen", [&] { return viewer.IsShownAt(TScreen::GetWorkArea()); });
  viewer.Click(TViewer::kMaximize);
  Await("the smallest bounds", [&] { return viewer.IsShownAt(smallest); });
  viewer.Click(TViewer::kToTray);
  Await("the window to hide", [&] { return !viewer.IsShownAt(smallest); });
  viewer.ChooseFromTrayMenu(0);
  Await("the window to come back", [&] { return viewer.IsShownAt(smallest); });
  viewer.SetCapture(true);
  viewer.SetCapture(false);

  const TPoint corner = smallest.BottomRight() - TPoint(1, 1);
  viewer.Drag(corner, corner + TPoint(40, 20));
  EXPECT_EQ(viewer.GetBounds(), TRect(smallest.left, smallest.top, smallest.right + 40, smallest.bottom + 20));
}

// Two drags by hand: to the left edge and a little past it, and away from there with another grip. Each step of a few
// pixels is followed by a pixel of wobble up or down.
TEST(Viewer, SnapsToTheLeftEdgeAndLetsGoWithItsGrip) {
  constexpr int kStep = 4, kReach = 10, kPast = 6, kStepsAway = 15;
  constexpr TPoint kOtherGrip = TViewer::kTitle + TPoint(40, 0);
  const TViewer viewer;
  TPoint grip = TViewer::kTitle;
  TPoint cursor = viewer.GetBounds().TopLeft() + grip;
  int wobble = 1;
  // The window's left after each move: its top shows when it has taken the move in.
  const auto moveBy = [&](TPoint delta, std::vector<int>& lefts) {
    cursor = cursor + delta;
    viewer.MoveMouse(cursor);
    Await("the move", [&] { return viewer.GetBounds().top == cursor.y - grip.y; });
    lefts.push_back(viewer.GetBounds().left);
  };
  const auto step = [&](int dx, std::vector<int>& lefts) {
    wobble = -wobble;
    moveBy({dx, wobble}, lefts);
    moveBy({0, -wobble}, lefts);
  };
  // Where the grip alone would put the window's left.
  const auto gripped = [&] { return cursor.x - grip.x; };

  viewer.BeginDrag(cursor);
  std::vector<int> towards, expectedTowards;
  while (gripped() > -kPast) {
    step(-kStep, towards);
    expectedTowards.insert(expectedTowards.end(), 2, gripped() > kReach ? gripped() : 0);
  }
  EXPECT_EQ(towards, expectedTowards);
  viewer.EndDrag(cursor);
  EXPECT_EQ(viewer.GetBounds().left, 0);

  grip = kOtherGrip;
  cursor = viewer.GetBounds().TopLeft() + grip;
  viewer.BeginDrag(cursor);
  std::vector<int> away, expectedAway;
  for (int count = 0; count < kStepsAway; ++count) {
    step(kStep, away);
    expectedAway.insert(expectedAway.end(), 2, gripped() < kReach ? 0 : gripped());
  }
  EXPECT_EQ(away, expectedAway);
  viewer.EndDrag(cursor);
  EXPECT_EQ(viewer.GetBounds().TopLeft(), cursor - grip);
}

// A focus loss in the middle of a drag of the title cancels the mode. The move ends there: the window follows the hand
// no further, also where the hand lets go beside it, and the next click reaches its target.
TEST(Viewer, EndsAMoveWhenTheModeIsCancelled) {
  constexpr int kStep = 5, kSteps = 8;
  const TViewer viewer;
  TPoint cursor = viewer.GetBounds().TopLeft() + TViewer::kTitle;
  const auto steps = [&] {
    for (int step = 1; step <= kSteps; ++step) {
      cursor = cursor + TPoint(kStep, step % 2 == 0 ? 1 : -1);
      viewer.MoveMouse(cursor);
    }
  };
  viewer.BeginDrag(cursor);
  steps();
  Await("the move", [&] { return viewer.GetBounds().TopLeft() == cursor - TViewer::kTitle; });
  const TRect moved = viewer.GetBounds();

  ::SendMessageW(viewer.GetWindow(), WM_CANCELMODE, 0, 0);
  steps();
  const TPoint beside(moved.left - kStep, cursor.y);
  viewer.MoveMouse(beside);
  viewer.EndDrag(beside);
  // The click takes the mouse back over the window, and its effect shows that the viewer has seen all the moves.
  viewer.SetCapture(true);
  EXPECT_EQ(viewer.GetBounds(), moved);
  viewer.Send("after the move");
  EXPECT_ROWS(viewer, "after the move", ToAnsi(L"Trace 1.0모드"));
}

TEST(Viewer, ShowsKoreanUnderAnyCodePageAndKeepsTheRecordsBytes) {
  const TViewer viewer;
  viewer.Click(kFirstRow);
  EXPECT_EQ(CopySelection(viewer), L"\tTrace 1.0모드\r\n");
  viewer.Click(TViewer::kClear);
  viewer.SetCapture(true);
  viewer.Send("caf\xE9 \xFF\x81");
  EXPECT_ROWS(viewer, "caf\xE9 \xFF\x81");
}

// Another program's nodes become rows from the time they arrive, and go as rows do, also what a damaged stream left.
// Each one, nested or not and wherever the focus is, is a top-level row where a new record would go, within the limit.
TEST(Viewer, TakesPastedNodesAsRows) {
  using namespace nodes;
  TViewer viewer("max=4\n");
  EXPECT_ROWS(viewer, ToAnsi(L"Trace 1.0모드"));
  HWND list = FindList(viewer.GetWindow());
  ASSERT_NE(list, nullptr);

  const std::uint16_t shown = kInitialized | kVisible;
  const std::string child = Chunk(kNode, Base(shown) + Caption(L"child"));
  viewer.Click(kFirstRow);
  Paste(list, Chunk(kNode, Base(shown | kHasChildren | kExpanded, 1, child) + Caption(L"붙인 행")) +
                  Chunk(kNode, Base(shown)) + Chunk(kNode, Base(kVisible) + Caption(std::wstring(200, L'u'))));
  EXPECT_ROWS(viewer, std::string(200, 'u'), "", "child", ToAnsi(L"붙인 행"));
  viewer.Choose(kAddTypeBox, 1);
  Paste(list, Chunk(kNode, Base(shown) + Caption(L"last")));
  EXPECT_ROWS(viewer, "", "child", ToAnsi(L"붙인 행"), "last");
  viewer.Click(TViewer::kClear);
  EXPECT_ROWS(viewer);

  // The user chunk claims more than its node holds, so the reading stops after the caption.
  Paste(list, Chunk(kNode, Base(shown) + Caption(L"half") + Chunk(kUser, "", 1000)));
  viewer.CloseBox(L"#32770");
  EXPECT_ROWS(viewer, "half");
  viewer.Click(kFirstRow);
  TypeKeys({VK_DELETE});
  EXPECT_ROWS(viewer);

  Paste(list, Chunk(kNode, Base(shown, 3)));
  viewer.CloseBox(L"#32770");
  EXPECT_ROWS(viewer, "");
  EXPECT_EQ(viewer.Close(), 0);
}

// A hand drags another program's nodes from beside the viewer onto its list, and lets go there: the list refuses them.
TEST(Viewer, RefusesNodesDroppedOnTheList) {
  using namespace nodes;
  TViewer viewer;
  EXPECT_ROWS(viewer, ToAnsi(L"Trace 1.0모드"));
  const TRect list = BoundsOf(FindList(viewer.GetWindow()));
  const TPoint from(list.Center().x, viewer.GetBounds().bottom + 20);
  ASSERT_LT(from.y, TScreen::GetHeight());

  ASSERT_EQ(::OleInitialize(nullptr), S_OK);
  const TScopeExit uninitialize([] { ::OleUninitialize(); });
  TNodeDrag drag(Chunk(kNode, Base(kInitialized | kVisible) + Caption(L"dropped")));
  SendMouse(from, MOUSEEVENTF_LEFTDOWN);
  Await("the button", [] { return ::GetAsyncKeyState(VK_LBUTTON) < 0; });
  const DWORD self = ::GetCurrentThreadId();
  std::jthread hand([&] {
    Await("the drag loop", [&] {
      GUITHREADINFO state{sizeof state};
      return ::GetGUIThreadInfo(self, &state) && state.hwndCapture != nullptr;
    });
    constexpr int kSteps = 40;
    for (int step = 1; step <= kSteps; ++step) {
      const TPoint to = from + TPoint(step % 2, (list.Center().y - from.y) * step / kSteps);
      SendMouse(to, 0);
      Await("the pointer", [&] {
        TPoint at;
        return ::GetCursorPos(&at) && at == to;
      });
    }
    SendMouse(list.Center(), MOUSEEVENTF_LEFTUP);
  });
  DWORD effect = DROPEFFECT_NONE;
  ::DoDragDrop(&drag, &drag, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
  hand.join();
  EXPECT_GT(drag.Requests, 0);
  EXPECT_EQ(effect, DROPEFFECT_NONE);
  EXPECT_ROWS(viewer, ToAnsi(L"Trace 1.0모드"));
  EXPECT_EQ(viewer.Close(), 0);
}

}  // namespace
}  // namespace tamsenvue
