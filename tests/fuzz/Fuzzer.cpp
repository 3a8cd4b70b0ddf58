#include "tests/fuzz/Fuzzer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <utility>

#include "framework/core/Errors.h"
#include "framework/core/Win32.h"
#include "tests/fuzz/GuardedHeap.h"

// After Win32.h.
#include <psapi.h>

namespace tamsenvue {
namespace {

constexpr unsigned kDefaultInputs = 200;
constexpr unsigned kForever = 1'000'000'000;
constexpr DWORD kHangMilliseconds = 20'000;

// The heap sees only operator new. Other memory, such as a bitmap's, shows in the working set's high-water mark, which
// one input may raise by this much. Under Wine the mark can also fall a little, and on a busy machine it once rose by
// more than 256 MB during an input that needs no more than a few when it is run again.
constexpr SIZE_T kMostOtherMemory = SIZE_T{1} << 30;

SIZE_T PeakMemory() {
  PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakWorkingSetSize;
}

unsigned NumberFromEnvironment(const char* name, unsigned fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtoul(text, nullptr, 10) : fallback;
}

class TMutator {
 public:
  explicit TMutator(unsigned seed) : FRandom(seed) {}

  TBytes Mutate(TBytes bytes) {
    constexpr std::size_t kMostEdits = 4;
    for (std::size_t edits = 1 + Below(1 + Below(kMostEdits)); edits > 0 && !bytes.empty(); --edits) {
      Edit(bytes);
    }
    return bytes;
  }

 private:
  enum class TEdit { FlipBit, SetByte, Nudge, SetNumber, SetDigits, Erase, Repeat, Truncate, Count };

  std::size_t Below(std::size_t limit) { return FRandom() % limit; }

  void Edit(TBytes& bytes) {
    constexpr std::size_t kHeaderSize = 64;
    constexpr std::size_t kLongestRun = 24;
    constexpr std::uint32_t kNumbers[] = {0,      1,       0x7F,       0x80,       0xFF,       0x7FFF,     0x8000,
                                          0xFFFF, 0x10000, 0x10000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    const std::uint32_t number = kNumbers[Below(std::size(kNumbers))];
    // Headers decide the most, so they get more than their share.
    const std::size_t offset = Below(Below(4) == 0 ? std::min(bytes.size(), kHeaderSize) : bytes.size());
    const std::size_t rest = bytes.size() - offset;
    const auto at = bytes.begin() + offset;
    const TBytes run(at, at + 1 + Below(std::min(rest, kLongestRun)));
    switch (static_cast<TEdit>(Below(static_cast<std::size_t>(TEdit::Count)))) {
      case TEdit::FlipBit:
        *at ^= 1 << Below(CHAR_BIT);
        break;
      case TEdit::SetByte:
        *at = FRandom();
        break;
      case TEdit::Nudge:
        *at += Below(2) == 0 ? 1 : -1;
        break;
      case TEdit::SetNumber:
        std::memcpy(&*at, &number, std::min(rest, sizeof number));
        break;
      case TEdit::SetDigits: {
        const auto first = std::find_if(at, bytes.end(), isdigit);
        const std::string digits = std::to_string(static_cast<std::int32_t>(number));
        bytes.insert(bytes.erase(first, std::find_if_not(first, bytes.end(), isdigit)), digits.begin(), digits.end());
        break;
      }
      case TEdit::Erase:
        bytes.erase(at, at + run.size());
        break;
      case TEdit::Repeat:
        bytes.insert(bytes.begin() + Below(bytes.size()), run.begin(), run.end());
        break;
      default:
        bytes.resize(offset);
    }
  }

  std::mt19937 FRandom;
};

std::string Keep(const TBytes& input) {
  std::string name = std::string("fuzz-") + testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(input.data()), input.size());
  return name;
}

// While it lives, a crash, an abort or a hang keeps the input before it ends the program.
class TLastWords {
 public:
  explicit TLastWords(const TBytes& input) {
    Input = &input;
    NextFilter = ::SetUnhandledExceptionFilter([](EXCEPTION_POINTERS* crash) WINAPI -> LONG {
      std::printf("The input is in %s\n", Keep(*Input).c_str());
      return NextFilter(crash);
    });
    FNextAbortHandler = std::signal(SIGABRT, [](int) { Crash(); });
    FTimer = ::CreateThreadpoolTimer([](PTP_CALLBACK_INSTANCE, void*, PTP_TIMER) WINAPI { CheckProgress(); }, nullptr,
                                     nullptr);
    NoteProgress();
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    ::SetThreadpoolTimer(FTimer, &now, kHangMilliseconds, 0);
  }
  ~TLastWords() {
    ::SetThreadpoolTimer(FTimer, nullptr, 0, 0);
    ::WaitForThreadpoolTimerCallbacks(FTimer, TRUE);
    ::CloseThreadpoolTimer(FTimer);
    std::signal(SIGABRT, FNextAbortHandler);
    ::SetUnhandledExceptionFilter(NextFilter);
  }

  static void NoteProgress() { LastProgress = ::GetTickCount(); }

 private:
  static void Crash() { ::RaiseException(EXCEPTION_NONCONTINUABLE_EXCEPTION, EXCEPTION_NONCONTINUABLE, 0, nullptr); }
  static void CheckProgress() {
    if (const DWORD last = LastProgress; ::GetTickCount() - last > kHangMilliseconds) {
      std::printf("Hang. The input is in %s\n", Keep(*Input).c_str());
      std::fflush(stdout);
      ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
    }
  }

  static inline const TBytes* Input;
  static inline LPTOP_LEVEL_EXCEPTION_FILTER NextFilter;
  static inline std::atomic<DWORD> LastProgress;
  void (*FNextAbortHandler)(int);
  PTP_TIMER FTimer;
};

}  // namespace

std::string FaultOf(const TBytes& input, const TFuzzedReader& read) {
  // Caches fill up, but a leak grows each time.
  constexpr int kLeakRounds = 5;
  // Asking for it takes the Wine server a while, so each reading serves as the next one's start.
  static SIZE_T peak = PeakMemory();
  for (int round = 0; round < kLeakRounds; ++round) {
    const std::size_t blocksBefore = CountLiveBlocks();
    try {
      TMemoryStream stream(input);
      read(stream);
    } catch (const Exception&) {
      // The reader's way to refuse an input.
    } catch (const std::exception& error) {
      const char* fault = TakeHeapFault();
      return fault != nullptr ? fault : error.what();
    }
    if (const char* fault = TakeHeapFault()) {
      return fault;
    }
    if (const SIZE_T peakBefore = std::exchange(peak, PeakMemory()); peak > peakBefore + kMostOtherMemory) {
      std::printf("The working set's high-water mark rose from %zu to %zu bytes.\n",
                  static_cast<std::size_t>(peakBefore), static_cast<std::size_t>(peak));
      return "memory out of proportion";
    }
    if (CountLiveBlocks() <= blocksBefore) {
      return {};
    }
  }
  return "leak";
}

void Fuzz(const std::vector<TBytes>& samples, const TFuzzedReader& read) {
  for (const TBytes& sample : samples) {
    TMemoryStream stream(sample);
    read(stream);
  }
  const unsigned seed = NumberFromEnvironment("FUZZ_SEED", 1);
  const unsigned count = NumberFromEnvironment("FUZZ_INPUTS", kDefaultInputs);
  const ULONGLONG end = ::GetTickCount64() + 1000ULL * NumberFromEnvironment("FUZZ_SECONDS", kForever);
  TMutator mutator(seed);
  TBytes input;
  const TLastWords lastWords(input);
  unsigned index = 0;
  for (; index < count && ::GetTickCount64() < end; ++index) {
    input = mutator.Mutate(samples[index % samples.size()]);
    TLastWords::NoteProgress();
    const std::string fault = FaultOf(input, read);
    ASSERT_EQ(fault, "") << "Input " << index << " of seed " << seed << " is in " << Keep(input);
  }
  std::printf("%u inputs\n", index);
}

void FuzzNumbers(const std::vector<TBytes>& samples, const TFuzzedReader& read, std::span<const std::int32_t> limits) {
  constexpr std::int32_t kExtremes[] = {INT_MAX, INT_MIN, INT_MAX / 2 + 1, INT_MIN / 2};
  TBytes input;
  const TLastWords lastWords(input);
  unsigned count = 0;
  for (const TBytes& sample : samples) {
    for (std::size_t offset = 0; offset + sizeof(std::int32_t) <= sample.size(); ++offset) {
      std::int32_t was = 0;
      std::memcpy(&was, sample.data() + offset, sizeof was);
      std::vector<std::int32_t> numbers(std::begin(kExtremes), std::end(kExtremes));
      numbers.insert(numbers.end(), limits.begin(), limits.end());
      // Without wrapping around, which the extremes cover.
      numbers.push_back(was == INT_MAX ? was : was + 1);
      numbers.push_back(was == INT_MIN ? was : was - 1);
      for (const std::int32_t number : numbers) {
        input = sample;
        std::memcpy(input.data() + offset, &number, sizeof number);
        TLastWords::NoteProgress();
        ++count;
        ASSERT_EQ(FaultOf(input, read), "") << "The input is in " << Keep(input);
      }
    }
  }
  std::printf("%u inputs with extreme numbers\n", count);
}

}  // namespace tamsenvue
