#include "app/TraceFile.h"

#include <array>
#include <cstddef>
#include <utility>

namespace tamsenvue {
namespace {

constexpr std::size_t kRuleLength = 52;
constexpr std::size_t kBufferSize = 0x10000;

}  // namespace

TTraceFile::TTraceFile(std::unique_ptr<TStream> stream, WideString fileName)
    : FFileName(std::move(fileName)), FStream(std::move(stream)) {
  try {
    FWholeSize = FStream->GetPosition();
    WriteHeader();
  } catch (const EStreamError& error) {
    throw ETraceFileError(error, FFileName);
  }
}

void TTraceFile::WriteHeader() {
  const AnsiString rule(kRuleLength, '*');
  FBuffer = Format("%s\nTrace Data\nTrace Date :  %s\n%s\n\n", rule, ToAnsi(DateTimeToStr(Now())), rule);
  Flush();
}

void TTraceFile::AppendRow(std::span<const std::string_view> cells) {
  for (std::string_view separator; const std::string_view cell : cells) {
    FBuffer.append(std::exchange(separator, " \t ")).append(cell);
  }
  FBuffer += '\n';
}

void TTraceFile::WriteRow(std::span<const std::string_view> cells) {
  AppendRow(cells);
  if (FBuffer.size() >= kBufferSize) {
    Flush();
  }
}

// A write that fails may have put part of the buffer on the disk; that part goes again.
void TTraceFile::Flush() {
  try {
    FStream->WriteBuffer(FBuffer.data(), FBuffer.size());
  } catch (const EStreamError&) {
    FBuffer.clear();
    try {
      FStream->SetSize(FWholeSize);
    } catch (const EStreamError&) {
      // A stream that cannot be cut keeps what it took; the first error is the one to tell.
    }
    throw;
  }
  FWholeSize += static_cast<std::int64_t>(FBuffer.size());
  FBuffer.clear();
}

void TTraceFile::WriteRecords(TRecordQueue& queue) {
  // The records at the front of the queue whose lines are in the buffer.
  std::size_t buffered = 0;
  const auto flush = [&] {
    Flush();
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(std::exchange(buffered, 0)));
  };
  while (buffered < queue.size()) {
    const AnsiString text = BarsToTabs(queue[buffered]);
    AppendRow(std::array{FClock.Read().View(), std::string_view(text)});
    ++buffered;
    if (FBuffer.size() >= kBufferSize) {
      flush();
    }
  }
  flush();
}

}  // namespace tamsenvue
