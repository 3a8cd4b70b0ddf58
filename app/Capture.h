// The capture of records: the queue, the drains that empty it, the live file, and starting and stopping. It needs no
// window; the main window drives it and shows what it is told.
#pragma once

#include <optional>
#include <string_view>

#include "app/Records.h"
#include "app/Settings.h"
#include "app/TraceFile.h"

namespace tamsenvue {

// What a capture has its window do.
class ICaptureHost {
 public:
  // The Start button is down and reads "Stop", and the mode choices are locked, while `capturing`.
  virtual void ShowCapturing(bool capturing) = 0;
  // A status row in the list.
  virtual void ShowStatus(const WideString& text) = 0;
  // The failure box for a file that cannot be created or written.
  virtual void ShowFileFailure(const WideString& fileName) = 0;
  // Moves the queued records into the list and shows them now.
  virtual void ShowRecords(TRecordQueue& queue) = 0;
  // Flips the tray icon, as a sign that records were handled.
  virtual void ToggleTrayIcon() = 0;
  // Whether the timer that calls a drain ticks.
  virtual void SetTicking(bool ticking) = 0;

 protected:
  ~ICaptureHost() = default;
};

// Records are queued as they arrive, while capture runs, and a drain empties the queue at each tick: into the list, or
// in file mode into the live file, which is open from start to stop. Records still queued at a stop wait for the next
// start. The timer stops itself after a run of empty ticks, and the next record starts it again.
class TCapture {
 public:
  // The save mode is read from `settings` at each start. The live file is opened by `open` in `folder`, which ends
  // with a backslash.
  TCapture(ICaptureHost& host, const TSettings& settings, WideString folder, TTraceFileOpener open);

  bool IsCapturing() const { return FCapturing; }
  // Whether a capture started now writes into the live file rather than the list.
  bool WritesToFile() const { return FSettings.SaveMode == TSaveMode::File; }

  // A record from a sender. It is dropped while capture is stopped.
  void Receive(std::string_view record);
  // A live file that cannot be created is reported, and capture stays stopped.
  void Start();
  // Records queued for the live file go into it, and the file is closed, before the window shows capture as stopped.
  void Stop();
  // The drains, one for each tick of the timer.
  void DrainToList();
  void DrainToFile();

 private:
  bool OpenLiveFile();
  bool WriteLiveFile();
  bool HasRecordsThisTick();

  ICaptureHost& FHost;
  const TSettings& FSettings;
  WideString FFolder;
  TTraceFileOpener FOpen;
  TRecordQueue FQueue;
  bool FCapturing = false;
  int FIdleTicks = 0;
  WideString FLiveFileName;
  std::optional<TTraceFile> FLiveFile;
};

}  // namespace tamsenvue
