#include "app/TraceFile.h"

#include <utility>

namespace tamsenvue {
namespace {

constexpr std::size_t kRuleLength = 52;
constexpr std::size_t kBufferSize = 0x10000;

}  // namespace

TTraceFile::TTraceFile(std::unique_ptr<TStream> stream, WideString fileName)
    : FFileName(std::move(fileName)), FStream(std::move(stream)) {
  WriteHeader();
}

void TTraceFile::WriteHeader() {
  const AnsiString rule(kRuleLength, '*');
  FBuffer = Format("%s\nTrace Data\nTrace Date :  %s\n%s\n\n", rule, ToAnsi(DateTimeToStr(Now())), rule);
  Flush();
}

void TTraceFile::WriteRow(std::span<const std::string_view> cells) {
  for (std::string_view separator; const std::string_view cell : cells) {
    FBuffer.append(std::exchange(separator, " \t ")).append(cell);
  }
  FBuffer += '\n';
  if (FBuffer.size() >= kBufferSize) {
    Flush();
  }
}

void TTraceFile::Flush() {
  FStream->WriteBuffer(FBuffer.data(), FBuffer.size());
  FBuffer.clear();
}

void TTraceFile::WriteRecords(TRecordQueue& queue) {
  for (const AnsiString& record : queue) {
    const AnsiString text = BarsToTabs(record);
    WriteRow(std::array{FClock.Read().View(), std::string_view(text)});
  }
  Flush();
  queue.clear();
}

}  // namespace tamsenvue
