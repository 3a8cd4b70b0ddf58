// How soon the viewer answers the user while four programs send it records as fast as they can.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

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
TEST(Flood, AnswersClicksAndKeysWhileFourProgramsSend) {
  constexpr int kClicks = 6, kKeys = 12, kFloodRecords = 2000;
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

}  // namespace
}  // namespace tamsenvue
