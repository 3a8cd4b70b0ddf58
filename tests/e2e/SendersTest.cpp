// The viewer as its senders find it: answering the user while four of them send as fast as they can, and a record
// that never arrives.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/system/Files.h"
#include "framework/system/WindowHook.h"
#include "tests/e2e/Viewer.h"

namespace tamsenvue {
namespace {

constexpr int kSenders = 4;

using TMilliseconds = std::vector<double>;

// Four senders that send records of the second layout until they go.
class TFlood {
 public:
  explicit TFlood(const TViewer& viewer) {
    for (int sender = 0; sender < kSenders; ++sender) {
      FSenders.emplace_back([&viewer, sender, this](const std::stop_token& stop) {
        for (int number = 0; !stop.stop_requested(); ++number) {
          viewer.Send(Format("%d|%d|Flood|c:\\src\\flood.cpp", sender, number));
          ++FSent;
        }
      });
    }
  }

  int GetSent() const { return FSent; }

 private:
  std::atomic<int> FSent = 0;
  std::vector<std::jthread> FSenders;
};

// The time from `act` to the moment when `done` holds.
double AnswerTime(const char* what, const std::function<void()>& act, const std::function<bool()>& done) {
  const auto start = std::chrono::steady_clock::now();
  act();
  Await(what, done);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string Distribution(TMilliseconds times) {
  std::ranges::sort(times);
  const auto at = [&](double share) { return times.at(static_cast<std::size_t>(share * (times.size() - 1))); };
  std::array<char, 128> text{};
  std::snprintf(text.data(), text.size(), "%zu times, least %.0f, median %.0f, 90%% %.0f, most %.0f ms", times.size(),
                times.front(), at(0.5), at(0.9), times.back());
  return text.data();
}

std::wstring TextOf(HWND field) {
  std::array<wchar_t, 32> text{};
  DWORD_PTR length = 0;
  ::SendMessageTimeoutW(field, WM_GETTEXT, text.size(), ToLParam(text.data()), SMTO_NORMAL, 30'000, &length);
  return text.data();
}

// The figures are reported, not judged: the test asks only that each click and key has its effect.
TEST(Senders, FourOfThemLeaveTheViewerAnsweringClicksAndKeys) {
  constexpr int kClicks = 10, kKeys = 20, kFloodRecords = 2000;
  const TViewer viewer;
  HWND field = ::WindowFromPoint(viewer.GetBounds().TopLeft() + TViewer::kLimit);
  ASSERT_NE(field, nullptr);
  viewer.SetCapture(true);
  const TFlood flood(viewer);
  Await("the flood", [&] { return flood.GetSent() > kFloodRecords; });

  TMilliseconds stops, starts, keys;
  for (int click = 0; click < kClicks; ++click) {
    for (const bool on : {false, true}) {
      (on ? starts : stops)
          .push_back(AnswerTime(
              "the capture to switch", [&] { viewer.Click(TViewer::kStart); },
              [&] { return viewer.IsCapturing() == on; }));
    }
  }

  viewer.Click(TViewer::kLimit);
  Await("the focus in the field", [&] { return viewer.GetFocus() == field; });
  TypeKeys({VK_END});
  const std::wstring before = TextOf(field);
  for (int key = 0; key < kKeys; ++key) {
    const bool digit = key % 2 == 0;
    const std::wstring expected = digit ? before + L"7" : before;
    keys.push_back(AnswerTime(
        "the key", [&] { TypeKeys({digit ? WORD{'7'} : WORD{VK_BACK}}); }, [&] { return TextOf(field) == expected; }));
  }

  const std::string report =
      "Stop: " + Distribution(stops) + "\nStart: " + Distribution(starts) + "\nKeys: " + Distribution(keys);
  std::printf("Answers during a flood of %d senders, %d records\n%s\n", kSenders, flood.GetSent(), report.c_str());
  testing::Test::RecordProperty("answers", report);
}

// What any receiver meets under Wine, here a plain window of this program: a fetch serves the messages that other
// threads send first, whatever its filter, and returns anything else only once none is queued. So the user's input
// and posted messages wait for a pause in the flood, which a receiver cannot bring about: while a sender waits, its
// handler holds up every fetch, and once answered it sends again.
TEST(Senders, KeepEveryFetchOfAPlainReceiverServingThemFirst) {
  constexpr int kRecords = 500;
  constexpr UINT kRecord = WM_APP, kPosted = WM_APP + 1;
  const auto sentMessageWaits = [] { return (HIWORD(::GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) != 0; };
  for (const UINT filter : {0U, UINT{PM_QS_POSTMESSAGE}, UINT{PM_QS_POSTMESSAGE | PM_QS_INPUT}}) {
    std::atomic<int> taken = 0, sending = kSenders;
    bool postedSeenInHandler = false;
    // Its handler returns only once another record is queued, as when senders are quicker than their receiver, for
    // as long as another sender is left to queue one.
    const TUtilityWindow receiver([&](TMessage& message) {
      if (message.Msg != kRecord) {
        return false;
      }
      postedSeenInHandler = postedSeenInHandler || (HIWORD(::GetQueueStatus(QS_POSTMESSAGE)) & QS_POSTMESSAGE) != 0;
      for (++taken; !sentMessageWaits() && sending > 1;) {
        std::this_thread::yield();
      }
      return true;
    });
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < kSenders; ++sender) {
      senders.emplace_back([&] {
        for (int record = 0; record < kRecords; ++record) {
          ::SendMessageW(receiver.GetHandle(), kRecord, 0, 0);
        }
        --sending;
      });
    }
    while (!sentMessageWaits()) {
      std::this_thread::yield();
    }
    ::PostMessageW(receiver.GetHandle(), kPosted, 0, 0);
    MSG msg{};
    while (::PeekMessageW(&msg, receiver.GetHandle(), kPosted, kPosted, PM_REMOVE | filter) == FALSE) {
    }
    const int stillSending = sending;
    while (sending > 0) {
      ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    senders.clear();
    EXPECT_LE(stillSending, 1) << "filter " << filter;
    EXPECT_EQ(taken, kSenders * kRecords);
    EXPECT_TRUE(postedSeenInHandler);
  }
}

// Runs the sample sender with `input` as its standard input. Returns its exit code, and what it wrote on its standard
// error.
std::pair<DWORD, std::string> RunSendTrace(const TViewer& viewer, const std::string& input) {
  const std::filesystem::path in = viewer.GetFolder() / "records.in", out = viewer.GetFolder() / "errors.out";
  std::ofstream(in, std::ios::binary) << input;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const TKernelHandle reading(
      ::CreateFileW(in.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherited, OPEN_EXISTING, 0, nullptr));
  const TKernelHandle writing(
      ::CreateFileW(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr));
  STARTUPINFOW startup{sizeof startup};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = reading.get();
  startup.hStdOutput = writing.get();
  startup.hStdError = writing.get();
  std::wstring command = L"\"" + ExtractFilePath(ProgramFileName()) + L"send_trace.exe\"";
  PROCESS_INFORMATION process{};
  if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process) ==
      FALSE) {
    throw std::runtime_error("send_trace.exe did not start");
  }
  const TKernelHandle thread(process.hThread), running(process.hProcess);
  Await("the sender's end", [&] { return ::WaitForSingleObject(running.get(), 0) == WAIT_OBJECT_0; });
  DWORD code = 0;
  ::GetExitCodeProcess(running.get(), &code);
  std::ifstream errors(out, std::ios::binary);
  return {code, std::string(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>())};
}

TEST(Senders, TheSampleSenderGivesUpOnARecordThatNeverArrives) {
  constexpr std::size_t kTooLarge = 3 << 20;
  const TViewer viewer;
  viewer.SetCapture(true);
  const auto [code, errors] = RunSendTrace(viewer, "before\n" + std::string(kTooLarge, 'x') + "\nafter\n");
  EXPECT_EQ(code, 2U);
  EXPECT_EQ(errors, Format("Tamsenvue did not take a record of %d bytes within 10 s. Under Wine a record of more than "
                           "about 2 MB never arrives.\r\n",
                           static_cast<int>(kTooLarge)));
  viewer.Send("next");
  const std::vector<std::string> rows{"next", "before", ToAnsi(L"Trace 1.0모드")};
  EXPECT_EQ(viewer.WaitForRows(rows), rows);
}

}  // namespace
}  // namespace tamsenvue
