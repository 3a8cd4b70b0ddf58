#pragma once

#include <functional>
#include <memory>
#include <span>

#include "app/Records.h"
#include "app/TraceTime.h"
#include "framework/streaming/Stream.h"

namespace tamsenvue {

// Lets a test put a stream of its own between a file and its writer.
using TStreamWrapper = std::function<std::unique_ptr<TStream>(std::unique_ptr<TStream>)>;

// A trace file being written: a header, then one line a row, each ended by a line feed alone.
// Whatever cannot be written raises EStreamError. The writer is on any stream; the files of a folder are made in
// app/TraceFolder.cpp.
class TTraceFile {
 public:
  // Creates the file in `folder` under the first name of the minute that no file has. It never replaces a file.
  TTraceFile(const WideString& folder, const TDateTime& moment, const TStreamWrapper& wrap = {});
  // Writes on `stream`, which its owner calls `fileName`.
  explicit TTraceFile(std::unique_ptr<TStream> stream, WideString fileName = {});

  // The full path; empty for a file made on a stream that has no name.
  const WideString& GetFileName() const { return FFileName; }
  void WriteRow(std::span<const std::string_view> cells);
  // Hands all rows so far to the system. Rows that are not flushed are lost.
  void Flush();
  // Writes and flushes each record with the time, and only then empties the queue.
  void WriteRecords(TRecordQueue& queue);

 private:
  void WriteHeader();

  WideString FFileName;
  std::unique_ptr<TStream> FStream;
  AnsiString FBuffer;
  TTraceClock FClock;
};

// Opens a trace file in `folder` for a moment, as the constructor of a folder's file does.
using TTraceFileOpener = std::function<TTraceFile(const WideString& folder, const TDateTime& moment)>;
TTraceFile OpenTraceFile(const WideString& folder, const TDateTime& moment);

// Writes a whole trace file in `folder` under a temporary name, and only then gives it the first name of the minute
// that no file has; returns its full path. No file is replaced, and a file that fails is removed before the error
// goes on.
WideString SaveTraceFile(const WideString& folder, const TDateTime& moment,
                         const std::function<void(TTraceFile&)>& writeRows, const TStreamWrapper& wrap = {});

}  // namespace tamsenvue
