// A long run of the viewer under four senders and random input, for scripts/soak; the suite leaves it out.
//
// Every record is numbered, and tagged with the stretch of time ("epoch") in which it was sent. An epoch ends before
// every action that decides what becomes of records: Start and Stop, the layout, the save mode, the add position, the
// limit, Clear and Del. The senders wait meanwhile, and in list capture the list is saved first, after a marker record
// that shows the queue to be empty. So each record can be placed: in the list at the end, in a saved or live file,
// dropped while capture was stopped, or cut by the row limit, which takes the oldest rows of a full list.
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "framework/core/Scope.h"
#include "framework/forms/Screen.h"
#include "tests/e2e/Viewer.h"

namespace tamsenvue {
namespace {

namespace fs = std::filesystem;

constexpr int kSenders = 4;
// The driver's own sender, for the markers.
constexpr int kMarker = kSenders;
constexpr int kSaveModeBox = 0, kModeBox = 1, kAddTypeBox = 2;

std::string RecordText(int sender, int number) {
  return Format("%d|%d|%s", sender, number, std::string(number % 37, static_cast<char>('a' + sender)));
}

struct TEpoch {
  bool Capturing = false;
  bool ToFile = false;
  int Limit = 20;
  // 0 "Trace1.0", 1 "Trace1.2".
  int Mode = 0;
  int AddType = 0;
  // In "Trace1.2" the status rows keep the add position of the last change of layout.
  int StatusAddType = 0;
};

// Lets the senders through, or holds them between two records.
class TGate {
 public:
  // Returns false when the run is over.
  bool Enter(const std::function<void()>& inside) {
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [&] { return !FHeld || FOver; });
    if (FOver) {
      return false;
    }
    ++FInFlight;
    inside();
    return true;
  }
  void Leave() {
    const std::scoped_lock lock(FLock);
    --FInFlight;
    FChanged.notify_all();
  }
  void Hold() {
    std::unique_lock lock(FLock);
    FHeld = true;
    FChanged.wait(lock, [&] { return FInFlight == 0; });
  }
  void Release(bool over = false) {
    const std::scoped_lock lock(FLock);
    FHeld = false;
    FOver = over;
    FChanged.notify_all();
  }

 private:
  std::mutex FLock;
  std::condition_variable FChanged;
  bool FHeld = false;
  bool FOver = false;
  int FInFlight = 0;
};

// A record found in a file.
struct TFound {
  int Sender, Number;
};

// The rows of a trace file after its header: records, and how many rows there are in all.
struct TFileRows {
  std::vector<TFound> Records;
  std::size_t Rows = 0;
};

TFileRows ReadTraceFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  TFileRows rows;
  if (text.empty()) {
    return rows;
  }
  for (const std::string& row : TraceFileRows(text)) {
    ++rows.Rows;
    if (row.empty() || row[0] < '0' || row[0] > '9') {
      continue;  // a status row
    }
    const int sender = row[0] - '0';
    const std::size_t digits = row.find_first_of("0123456789", 2);
    const int number = digits == std::string::npos ? -1 : std::atoi(row.c_str() + digits);
    std::string tabs = RecordText(sender, number);
    std::ranges::replace(tabs, '|', '\t');
    const std::string text = RecordText(sender, number);
    const std::size_t bar = text.find('|', 2);
    const std::string fields =
        Format("%d \t %d \t  \t %s", sender, number, text.substr(bar + 1));  // text, line, no function, source path
    EXPECT_TRUE(row == text || row == tabs || row == fields) << path << ": " << row;
    rows.Records.push_back({sender, number});
  }
  EXPECT_TRUE(text.empty() || text.back() == '\n') << path << " ends in the middle of a line";
  return rows;
}

class TSoak {
 public:
  explicit TSoak(int seconds) : FSeconds(seconds), FViewer("max=20\n") {}

  void Run();

 private:
  // Senders
  void Sender(int sender);
  void SendMarker();

  // Epochs
  void Decide(const std::function<void()>& action);
  void EndEpoch();
  void BeginEpoch();
  void SaveEndOfEpoch();

  // Actions: gestures leave the records alone, decisions do not.
  static constexpr int kDrag = 11, kFirstDecision = 12;
  // Those that hide and show the window, or open the tray icon's menu and the about box.
  static constexpr std::array kWindowGestures = {6, 7, 8, 10};
  void RandomAction();
  void Gesture(int action);
  void Decision(int action);
  void Recover();
  void ClickRow();
  std::optional<fs::path> Save();
  void StartOrStop();
  void TakeLiveFile();
  void SampleNow();

  // Accounting
  void Mark(const TFileRows& rows);
  void CheckEpochEnd(const TFileRows& rows);
  void CheckLiveFile(const TFileRows& rows, std::size_t firstEpoch);
  void Reconcile();

  int Random(int below) { return std::uniform_int_distribution(0, below - 1)(FRandom); }

  const int FSeconds;
  TViewer FViewer;
  std::mt19937 FRandom{20261229};
  TGate FGate;
  std::vector<TEpoch> FEpochs{TEpoch{}};
  // For each sender, the epoch of each of its records; the index is the record's number.
  std::array<std::vector<std::uint32_t>, kSenders + 1> FSent;
  // Whether the record is in a file, in the final list, or cut.
  std::array<std::vector<std::uint8_t>, kSenders + 1> FSeen, FInList, FCut;
  TEpoch FState;
  std::size_t FLiveFrom = 0;
  std::optional<fs::path> FLiveFile;
  int FFiles = 0;
  std::vector<std::pair<double, TViewer::TSample>> FSamples;
  std::size_t FLost = 0, FKeptWhileStopped = 0, FBadFiles = 0;
  int FMissedGestures = 0;
  // Whether the senders wait until the next action.
  bool FSettling = false;
  const DWORD FBegan = ::GetTickCount();
};

// --- Senders ---------------------------------------------------------------------------------------------------------

void TSoak::Sender(int sender) {
  for (;;) {
    int number = 0;
    if (!FGate.Enter([&] {
          number = static_cast<int>(FSent[sender].size());
          FSent[sender].push_back(static_cast<std::uint32_t>(FEpochs.size() - 1));
        })) {
      return;
    }
    const std::string text = RecordText(sender, number);
    COPYDATASTRUCT block{0, static_cast<DWORD>(text.size()), const_cast<char*>(text.data())};
    DWORD_PTR result = 1;
    const bool answered =
        ::SendMessageTimeoutW(FViewer.GetWindow(), WM_COPYDATA, 0, ToLParam(&block), SMTO_NORMAL, 60'000, &result) != 0;
    FGate.Leave();
    if (!answered || result != 0) {
      ADD_FAILURE() << "The viewer did not take record " << text << " within a minute";
      return;
    }
  }
}

void TSoak::SendMarker() {
  const int number = static_cast<int>(FSent[kMarker].size());
  FSent[kMarker].push_back(static_cast<std::uint32_t>(FEpochs.size() - 1));
  FViewer.Send(RecordText(kMarker, number));
}

// --- Epochs ----------------------------------------------------------------------------------------------------------

void TSoak::Decide(const std::function<void()>& action) {
  FGate.Hold();
  EndEpoch();
  action();
  // The viewer takes input in order: once the box of a later Save shows, the action has had its effect.
  if (const auto file = Save()) {
    Mark(ReadTraceFile(*file));
  }
  BeginEpoch();
  FGate.Release();
}

void TSoak::EndEpoch() {
  if (FState.Capturing && !FState.ToFile) {
    SaveEndOfEpoch();
  }
}

void TSoak::BeginEpoch() {
  FEpochs.push_back(FState);
}

// Saves until the file holds the marker: then the queue has been drained, and what is not in the file was cut.
void TSoak::SaveEndOfEpoch() {
  SendMarker();
  const TFound marker{kMarker, static_cast<int>(FSent[kMarker].size()) - 1};
  TFileRows rows;
  Await("the marker in the list", [&] {
    const auto file = Save();
    if (!file) {
      return false;
    }
    rows = ReadTraceFile(*file);
    if (std::ranges::none_of(rows.Records, [&](const TFound& found) {
          return found.Sender == marker.Sender && found.Number == marker.Number;
        })) {
      fs::remove(*file);
      return false;
    }
    return true;
  });
  Mark(rows);
  CheckEpochEnd(rows);
}

// --- Actions ---------------------------------------------------------------------------------------------------------

void TSoak::ClickRow() {
  FViewer.Click({20 + Random(780), 72 + Random(360)});
}

// Returns the saved file, renamed so that a later save of the same minute cannot replace it.
std::optional<fs::path> TSoak::Save() {
  FViewer.Click(TViewer::kSave);
  FViewer.CloseBox(L"TfrmMsg");
  for (const auto& entry : fs::directory_iterator(FViewer.GetFolder())) {
    if (entry.path().extension() == ".txt" && entry.path() != FLiveFile) {
      const fs::path kept = FViewer.GetFolder() / Format("%d.saved", ++FFiles);
      fs::rename(entry.path(), kept);
      return kept;
    }
  }
  return std::nullopt;
}

void TSoak::StartOrStop() {
  FState.Capturing = !FState.Capturing;
  FViewer.SetCapture(FState.Capturing);
  if (FState.Capturing && FState.ToFile) {
    for (const auto& entry : fs::directory_iterator(FViewer.GetFolder())) {
      if (entry.path().extension() == ".txt") {
        FLiveFile = entry.path();
      }
    }
    EXPECT_TRUE(FLiveFile) << "no live file";
    FLiveFrom = FEpochs.size();
  } else if (!FState.Capturing && FLiveFile) {
    TakeLiveFile();
  }
}

void TSoak::TakeLiveFile() {
  const fs::path kept = FViewer.GetFolder() / Format("%d.live", ++FFiles);
  fs::rename(*FLiveFile, kept);
  FLiveFile.reset();
  const TFileRows rows = ReadTraceFile(kept);
  Mark(rows);
  CheckLiveFile(rows, FLiveFrom);
}

// A person's pace: input that is typed faster than the viewer takes it would only pile up in its queue.
void TSoak::RandomAction() {
  ::Sleep(50U + static_cast<DWORD>(Random(150)));
  if (std::exchange(FSettling, false)) {
    FGate.Release();
  }
  // A status row at the other end from the records would make room at its own end, among the newest records.
  const bool statusRowsCutAnywhere =
      FState.Capturing && !FState.ToFile && FState.Mode == 1 && FState.StatusAddType != FState.AddType;
  const int action = Random(20);
  if (statusRowsCutAnywhere && (action == 4 || action == 9 || action == 10)) {
    return;
  }
  if (action >= kFirstDecision) {
    Decision(action);
    return;
  }
  // Under a flood the viewer would hear late of the focus changes that these gestures make, and one that came during
  // the next drag would cancel its move. So the senders wait from the gesture until the pause after it is over.
  if (std::ranges::find(kWindowGestures, action) != kWindowGestures.end()) {
    FGate.Hold();
    FSettling = true;
  }
  // A gesture that does not have its effect is told and undone; the run goes on, unless it was a drag.
  try {
    Gesture(action);
  } catch (const std::exception& error) {
    ++FMissedGestures;
    std::fprintf(stderr, "Gesture %d at %lu s: %s\n", action, (::GetTickCount() - FBegan) / 1000, error.what());
    if (action == kDrag) {
      ADD_FAILURE() << "A drag of the title did not move the window: " << error.what();
    }
    if (!std::exchange(FSettling, true)) {
      FGate.Hold();
    }
    Recover();
  }
}

// Closes whatever menu or box is open, lets go of the mouse, and brings the window back.
void TSoak::Recover() {
  ReleaseMouse();
  for (const wchar_t* box : {L"#32768", L"TfrmAbout", L"TfrmMsg"}) {
    if (::IsWindowVisible(::FindWindowW(box, nullptr)) != FALSE) {
      TypeKeys({VK_ESCAPE});
    }
  }
  Await("the menus and boxes to close", [] {
    return ::IsWindowVisible(::FindWindowW(L"#32768", nullptr)) == FALSE &&
           ::IsWindowVisible(::FindWindowW(L"TfrmAbout", nullptr)) == FALSE &&
           ::IsWindowVisible(::FindWindowW(L"TfrmMsg", nullptr)) == FALSE;
  });
  if (::IsWindowVisible(FViewer.GetWindow()) == FALSE) {
    FViewer.ChooseFromTrayMenu(0);
    Await("the window to come back", [&] { return ::IsWindowVisible(FViewer.GetWindow()) != FALSE; });
  }
  if (FViewer.GetBounds() == TScreen::GetWorkArea()) {
    FViewer.Click(TViewer::kMaximize);
    Await("the old bounds", [&] { return FViewer.GetBounds() != TScreen::GetWorkArea(); });
  }
}

void TSoak::Gesture(int action) {
  switch (action) {
    case 0:
    case 1:
      ClickRow();
      break;
    case 2:
    case 3: {
      ClickRow();
      constexpr std::array<WORD, 8> kKeys = {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, 'T', '1'};
      for (int count = 1 + Random(5); count > 0; --count) {
        const WORD key = kKeys[Random(kKeys.size())];
        TypeKeys({key});
        ::Sleep(20U + static_cast<DWORD>(Random(60)));
      }
      break;
    }
    case 4:
      ClickRow();
      TypeCopy();
      break;
    case 5:
      if (const auto file = Save()) {
        const TFileRows rows = ReadTraceFile(*file);
        FGate.Hold();
        Mark(rows);
        FGate.Release();
      }
      break;
    case 6:
      FViewer.ChooseFromTrayMenu(1);
      FViewer.CloseBox(L"TfrmAbout");
      break;
    case 7: {
      // The window is hidden while it changes its bounds.
      const TRect before = FViewer.GetBounds();
      FViewer.Click(TViewer::kMaximize);
      Await("the whole screen", [&] { return FViewer.IsShownAt(TScreen::GetWorkArea()); });
      FViewer.Click(TViewer::kMaximize);
      Await("the old bounds", [&] { return FViewer.IsShownAt(before); });
      break;
    }
    case 8: {
      const TRect before = FViewer.GetBounds();
      FViewer.Click(TViewer::kToTray);
      Await("the window to hide", [&] { return ::IsWindowVisible(FViewer.GetWindow()) == FALSE; });
      FViewer.ChooseFromTrayMenu(0);
      Await("the window to come back",
            [&] { return ::IsWindowVisible(FViewer.GetWindow()) != FALSE && FViewer.GetBounds() == before; });
      break;
    }
    case 9: {
      const int alpha = 120 + Random(136);
      FViewer.Enter(TViewer::kAlpha, std::to_string(alpha));
      Await("the new opacity", [&] {
        BYTE now = 0;
        ::GetLayeredWindowAttributes(FViewer.GetWindow(), nullptr, &now, nullptr);
        return now == alpha;
      });
      break;
    }
    case 10: {
      const bool topMost = (::GetWindowLongW(FViewer.GetWindow(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
      FViewer.Click(TViewer::kTopMost);
      Await("the other z-order", [&] {
        return ((::GetWindowLongW(FViewer.GetWindow(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) != topMost &&
               ::IsWindowVisible(FViewer.GetWindow()) != FALSE;
      });
      break;
    }
    case 11: {
      const TRect bounds = FViewer.GetBounds();
      // Somewhere on the free part of the title bar: a press where the last drag let go would be a double click,
      // which "maximizes".
      const TPoint grip = bounds.TopLeft() + TPoint(560 + Random(130), 6 + Random(17));
      // Towards the middle of the screen, so that the window stays on it.
      const TPoint middle((TScreen::GetWidth() - bounds.Width()) / 2, (TScreen::GetHeight() - bounds.Height()) / 2);
      const TPoint step = middle - bounds.TopLeft() + TPoint(Random(121) - 60, Random(81) - 40);
      if (step != TPoint()) {
        const TPoint dropped = bounds.TopLeft() + step;
        FViewer.Drag(grip, grip + step, dropped);
        if (FViewer.GetBounds().TopLeft() != dropped) {
          throw std::runtime_error(Format("The window went from (%d, %d) when the drag let go", dropped.x, dropped.y));
        }
      }
      break;
    }
  }
}

void TSoak::Decision(int action) {
  constexpr std::array kLimits = {0, 1, 3, 20, 100, 500, 2000};
  switch (action) {
    case 12:
    case 13:
      Decide([&] { StartOrStop(); });
      break;
    case 14:
      Decide([&] {
        FState.Limit = kLimits[Random(kLimits.size())];
        FViewer.Enter(TViewer::kLimit, std::to_string(FState.Limit));
      });
      break;
    case 15:
      Decide([&] {
        FState.AddType = Random(2);
        FState.StatusAddType = FState.Mode == 0 ? FState.AddType : FState.StatusAddType;
        FViewer.Choose(kAddTypeBox, FState.AddType);
      });
      break;
    case 16:
      Decide([&] { FViewer.Click(TViewer::kClear); });
      break;
    case 17:
      Decide([&] {
        ClickRow();
        TypeKeys({VK_DELETE});
      });
      break;
    case 18:
      if (!FState.Capturing) {
        Decide([&] {
          FState.Mode = Random(2);
          FState.StatusAddType = FState.AddType;
          FViewer.Choose(kModeBox, FState.Mode);
        });
      }
      break;
    default:
      if (!FState.Capturing) {
        Decide([&] {
          FState.ToFile = Random(2) == 1;
          FViewer.Choose(kSaveModeBox, FState.ToFile ? 1 : 0);
        });
      }
  }
}

void TSoak::SampleNow() {
  static const DWORD began = ::GetTickCount();
  FSamples.emplace_back((::GetTickCount() - began) / 1000.0, FViewer.Sample());
}

// --- Accounting ------------------------------------------------------------------------------------------------------

void TSoak::Mark(const TFileRows& rows) {
  for (const TFound& found : rows.Records) {
    auto& seen = FSeen.at(found.Sender);
    if (found.Number < 0 || static_cast<std::size_t>(found.Number) >= FSent[found.Sender].size()) {
      ADD_FAILURE() << "A record that was never sent: " << found.Sender << "|" << found.Number;
      ++FBadFiles;
      continue;
    }
    seen.resize(FSent[found.Sender].size());
    seen[found.Number] = 1;
  }
}

// The epoch's records that the list does not hold must have been cut: then the list is full, holds none of the
// records before them, and of each sender it holds the newest ones.
void TSoak::CheckEpochEnd(const TFileRows& rows) {
  const std::uint32_t epoch = static_cast<std::uint32_t>(FEpochs.size() - 1);
  bool cut = false, older = false;
  for (int sender = 0; sender <= kSenders; ++sender) {
    auto& seen = FSeen[sender];
    seen.resize(FSent[sender].size());
    FCut[sender].resize(FSent[sender].size());
    std::vector<int> held;
    for (const TFound& found : rows.Records) {
      if (found.Sender == sender && FSent[sender][found.Number] == epoch) {
        held.push_back(found.Number);
      } else if (found.Sender == sender) {
        older = older || FSent[sender][found.Number] < epoch;
      }
    }
    std::ranges::sort(held);
    const auto first = std::ranges::find(FSent[sender], epoch) - FSent[sender].begin();
    const auto end = static_cast<std::ptrdiff_t>(FSent[sender].size());
    const std::ptrdiff_t firstHeld = held.empty() ? end : held.front();
    // Newest ones only, and each once.
    if (static_cast<std::ptrdiff_t>(held.size()) != end - firstHeld) {
      ADD_FAILURE() << "Sender " << sender << " lost records in the middle of epoch " << epoch;
    }
    for (std::ptrdiff_t number = first; number < firstHeld; ++number) {
      FCut[sender][number] = 1;
      cut = true;
    }
  }
  const std::size_t full = std::max(FEpochs.back().Limit, 1);
  if (cut && (rows.Rows != full || older)) {
    ADD_FAILURE() << "Epoch " << epoch << " lacks records, but its list holds " << rows.Rows << " rows of " << full
                  << (older ? ", some of them older" : "");
    for (auto& flags : FCut) {
      std::ranges::replace(flags, std::uint8_t{1}, std::uint8_t{2});
    }
  }
}

// A live file holds every record of its epochs, each once, in its sender's order.
void TSoak::CheckLiveFile(const TFileRows& rows, std::size_t firstEpoch) {
  std::array<std::vector<int>, kSenders + 1> expected, found;
  for (int sender = 0; sender <= kSenders; ++sender) {
    for (std::size_t number = 0; number < FSent[sender].size(); ++number) {
      if (FSent[sender][number] >= firstEpoch) {
        expected[sender].push_back(static_cast<int>(number));
      }
    }
  }
  for (const TFound& record : rows.Records) {
    found.at(record.Sender).push_back(record.Number);
  }
  for (int sender = 0; sender <= kSenders; ++sender) {
    EXPECT_EQ(found[sender].size(), expected[sender].size()) << "sender " << sender;
    if (found[sender] != expected[sender]) {
      ++FBadFiles;
      ADD_FAILURE() << "The live file of epochs from " << firstEpoch << " differs for sender " << sender;
    }
  }
}

void TSoak::Reconcile() {
  std::size_t sent = 0, inList = 0, inFiles = 0, dropped = 0, cut = 0;
  for (int sender = 0; sender <= kSenders; ++sender) {
    FSeen[sender].resize(FSent[sender].size());
    FInList[sender].resize(FSent[sender].size());
    FCut[sender].resize(FSent[sender].size());
    for (std::size_t number = 0; number < FSent[sender].size(); ++number) {
      ++sent;
      const TEpoch& epoch = FEpochs[FSent[sender][number]];
      if (!epoch.Capturing) {
        ++(FSeen[sender][number] != 0 ? FKeptWhileStopped : dropped);
      } else if (FInList[sender][number] != 0) {
        ++inList;
      } else if (FSeen[sender][number] != 0) {
        ++inFiles;
      } else if (FCut[sender][number] == 1) {
        ++cut;
      } else {
        ++FLost;
      }
    }
  }
  std::printf(
      "\nRecords: %zu sent = %zu in the list + %zu in files + %zu dropped while stopped + %zu cut by the "
      "row limit; %zu unaccounted for, %zu kept although sent while stopped\n",
      sent, inList, inFiles, dropped, cut, FLost, FKeptWhileStopped);
  std::printf("Epochs: %zu; files saved or written: %d; gestures without their effect: %d\n", FEpochs.size(), FFiles,
              FMissedGestures);
  EXPECT_EQ(FLost, 0U);
  EXPECT_EQ(FKeptWhileStopped, 0U);
  EXPECT_EQ(FBadFiles, 0U);
  EXPECT_EQ(inList + inFiles + dropped + cut + FLost + FKeptWhileStopped, sent);
}

// --- The run ---------------------------------------------------------------------------------------------------------

void TSoak::Run() {
  const wchar_t* probe = ::_wgetenv(L"SOAK_PROBE");
  ASSERT_NE(probe, nullptr) << "Run it with scripts/soak";
  FViewer.StartProbe(probe);
  SampleNow();
  std::vector<std::jthread> senders;
  senders.reserve(kSenders);
  for (int sender = 0; sender < kSenders; ++sender) {
    senders.emplace_back([this, sender] { Sender(sender); });
  }
  const TScopeExit release([&] { FGate.Release(true); });
  Decide([&] { StartOrStop(); });

  const DWORD began = ::GetTickCount();
  DWORD sampled = began;
  constexpr DWORD kSampleEvery = 20'000;
  while (::GetTickCount() - began < static_cast<DWORD>(FSeconds) * 1000 && !testing::Test::HasFailure()) {
    RandomAction();
    if (::GetTickCount() - sampled >= kSampleEvery) {
      sampled = ::GetTickCount();
      SampleNow();
    }
  }

  FGate.Hold();
  EndEpoch();
  if (FState.Capturing && FState.ToFile) {
    StartOrStop();
  }
  FGate.Release(true);
  senders.clear();
  // What the list holds at the end.
  if (const auto file = Save()) {
    const TFileRows rows = ReadTraceFile(*file);
    Mark(rows);
    for (const TFound& found : rows.Records) {
      FInList[found.Sender].resize(FSent[found.Sender].size());
      FInList[found.Sender][found.Number] = 1;
    }
  }
  SampleNow();
  EXPECT_EQ(FViewer.Close(), 0);
  Reconcile();

  std::printf("\n%8s %8s %8s %12s %12s %6s\n", "seconds", "GDI", "handles", "working set", "private", "ms");
  for (const auto& [seconds, sample] : FSamples) {
    std::printf("%8.0f %8llu %8llu %12llu %12llu %6llu\n", seconds, sample.GdiObjects, sample.Handles,
                sample.WorkingSet, sample.PrivateBytes, sample.Milliseconds);
  }
  // Level: the second half of the run needs no more than the first.
  const std::size_t half = FSamples.size() / 2;
  const auto most = [&](std::size_t from, std::size_t to, auto field) {
    unsigned long long value = 0;
    for (std::size_t index = from; index < to; ++index) {
      value = std::max(value, FSamples[index].second.*field);
    }
    return value;
  };
  using T = TViewer::TSample;
  EXPECT_LE(most(half, FSamples.size(), &T::GdiObjects), most(1, half, &T::GdiObjects) + 8);
  EXPECT_LE(most(half, FSamples.size(), &T::Handles), most(1, half, &T::Handles) + 8);
  EXPECT_LE(most(half, FSamples.size(), &T::PrivateBytes), most(1, half, &T::PrivateBytes) + (16 << 20));
}

TEST(Soak, DISABLED_KeepsEveryRecordAndLevelsOff) {
  const wchar_t* seconds = ::_wgetenv(L"SOAK_SECONDS");
  TSoak(seconds != nullptr ? std::stoi(seconds) : 600).Run();
}

}  // namespace
}  // namespace tamsenvue
