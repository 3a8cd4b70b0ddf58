#pragma once

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "app/Records.h"
#include "app/TraceTime.h"
#include "framework/core/Errors.h"
#include "framework/streaming/Stream.h"

namespace tamsenvue {

// Lets a test put a stream of its own between a file and its writer.
using TStreamWrapper = std::function<std::unique_ptr<TStream>(std::unique_ptr<TStream>)>;

// A trace file that cannot be made or written. It names the file that was tried.
class ETraceFileError : public EStreamError {
 public:
  ETraceFileError(const EStreamError& cause, WideString fileName)
      : EStreamError(cause.GetMessage()), FFileName(std::move(fileName)) {}

  const WideString& GetFileName() const { return FFileName; }

 private:
  WideString FFileName;
};

// A trace file being written: a header, then one line a row, each ended by a line feed alone.
// Whatever cannot be written raises EStreamError, and the file is cut back to its last whole line: a file only ever
// holds whole lines. The writer is on any stream; the files of a folder are made in app/TraceFolder.cpp.
class TTraceFile {
 public:
  // Creates the file in `folder` under the first name of the minute that nothing in the folder has. It never replaces
  // a file. A file that it cannot make with its header is removed, and raises ETraceFileError.
  TTraceFile(const WideString& folder, const TDateTime& moment, const TStreamWrapper& wrap = {});
  // Writes on `stream`, which its owner calls `fileName`. A header that cannot be written raises ETraceFileError.
  explicit TTraceFile(std::unique_ptr<TStream> stream, WideString fileName = {});

  // The full path; empty for a file made on a stream that has no name.
  const WideString& GetFileName() const { return FFileName; }
  void WriteRow(std::span<const std::string_view> cells);
  // Hands all rows so far to the system. Rows that are not flushed are lost, also when the flush fails.
  void Flush();
  // Writes and flushes each record with the time. The queue keeps exactly the records whose lines are not in the
  // file, also when a write fails.
  void WriteRecords(TRecordQueue& queue);

 private:
  void WriteHeader();
  void AppendRow(std::span<const std::string_view> cells);

  WideString FFileName;
  std::unique_ptr<TStream> FStream;
  // Where the stream ends after the last flush that it took whole.
  std::int64_t FWholeSize = 0;
  AnsiString FBuffer;
  TTraceClock FClock;
};

// Opens a trace file in `folder` for a moment, as the constructor of a folder's file does; a file that cannot be made
// raises ETraceFileError.
using TTraceFileOpener = std::function<TTraceFile(const WideString& folder, const TDateTime& moment)>;
TTraceFile OpenTraceFile(const WideString& folder, const TDateTime& moment);

// Writes a whole trace file in `folder` under a temporary name of its own, "trace_saving_" and eight hexadecimal
// digits with the extension ".tmp", and only then gives it the first name of the minute that no file has; returns
// its full path. No file is replaced, and a file that fails is removed before the error
// goes on.
WideString SaveTraceFile(const WideString& folder, const TDateTime& moment,
                         const std::function<void(TTraceFile&)>& writeRows, const TStreamWrapper& wrap = {});

// Removes from `folder` the temporary files that saves which never ended left there, and nothing else: only names of
// the form that SaveTraceFile gives its temporary file.
void RemoveSaveLeftovers(const WideString& folder);

}  // namespace tamsenvue
