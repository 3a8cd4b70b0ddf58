#pragma once

#include <cstdint>
#include <iosfwd>

#include "framework/core/Event.h"
#include "support/system/Paths.h"

namespace tamsenvue {

class TOdcApplication;

// What becomes of a log file that has outgrown its limit: it grows on, is emptied, or is renamed to ".l0", ".l1", ...
DECLARE_ENUM(TOdcLogAction, laNone, laClearLog, laBackupLog);

using TOdcMaxLogSizeEvent = TEvent<void(TObject* sender, const WideString& logName, bool& cancel)>;
using TOdcOnHeaderWrite = TEvent<void(TObject* sender, std::ostream& target)>;

// The application object's log: an ANSI text file that is opened for each entry. The aoLog... options shape it, and
// the application object is the sender of its events.
class TOdcLog {
 public:
  explicit TOdcLog(TOdcApplication& application);

  // The full path. An empty name stands for the program's, and ".LOG" is added to one without an extension.
  const WideString& GetLogName() const { return FLogName; }
  void SetLogName(const WideString& value);
  TOdcPathPrefix GetLogPrefix() const { return FLogPrefix; }
  void SetLogPrefix(TOdcPathPrefix value);
  // The fields of an entry, in order: '#' its number, 't' the time, 'd' the date, 'l' the text.
  const WideString& GetLogFormat() const { return FLogFormat; }
  void SetLogFormat(const WideString& value) { FLogFormat = value; }
  // In bytes. Up to 100 is no limit.
  int GetMaxLogSize() const { return FMaxLogSize; }
  void SetMaxLogSize(int value) { FMaxLogSize = value; }
  TOdcLogAction GetLogAction() const { return FLogAction; }
  void SetLogAction(TOdcLogAction value) { FLogAction = value; }
  // The entries of this run.
  int GetLogCount() const { return FLogCount; }

  // Writes an entry; "#CR", "#Line" and "#Header" write an empty line, a rule and the header instead. When the file
  // cannot be opened the text is dropped.
  void Write(const WideString& text);

  // Cancelling drops the entry.
  TOdcMaxLogSizeEvent OnMaxLogSize;
  // The handler may add lines to the header.
  TOdcOnHeaderWrite OnHeaderWrite;

 private:
  bool IsOverLimit() const;
  bool MakeRoom() const;
  bool RenameToBackup() const;
  void WriteHeader(std::ostream& file) const;
  WideString FormatEntry(const WideString& text) const;

  TOdcApplication& FApplication;
  TOdcPathPrefix FLogPrefix = ppProgram;
  WideString FLogName;
  WideString FLogFormat = L"#tdl";
  int FMaxLogSize = -1;
  TOdcLogAction FLogAction = laNone;
  bool FLogStarted = false;
  int FLogCount = 0;
};

}  // namespace tamsenvue
