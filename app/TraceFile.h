#pragma once

#include <memory>
#include <span>

#include "app/Records.h"
#include "app/TraceTime.h"
#include "framework/streaming/Stream.h"

namespace tamsenvue {

// "trace_03_07_09_05.txt".
WideString TraceFileName(const TDateTime& moment);

// A trace file being written: a header, then one line a row, each ended by a line feed alone.
// Whatever cannot be written raises EStreamError.
class TTraceFile {
 public:
  // Replaces a file of that name, unless it is being written.
  explicit TTraceFile(const WideString& fileName);
  explicit TTraceFile(std::unique_ptr<TStream> stream);

  void WriteRow(std::span<const std::string_view> cells);
  // Hands all rows so far to the system. Rows that are not flushed are lost.
  void Flush();
  // Writes and flushes each record with the time, and only then empties the queue.
  void WriteRecords(TRecordQueue& queue);

 private:
  std::unique_ptr<TStream> FStream;
  AnsiString FBuffer;
  TTraceClock FClock;
};

}  // namespace tamsenvue
