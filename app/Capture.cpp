#include "app/Capture.h"

#include <utility>

#include "framework/core/Errors.h"

namespace tamsenvue {
namespace {

// After more empty ticks in a row than this the timer sleeps until the next record.
constexpr int kMaxIdleTicks = 10;

}  // namespace

TCapture::TCapture(ICaptureHost& host, const TSettings& settings, WideString folder, TTraceFileOpener open)
    : FHost(host), FSettings(settings), FFolder(std::move(folder)), FOpen(std::move(open)) {}

void TCapture::Receive(std::string_view record) {
  if (FCapturing) {
    FQueue.emplace_back(record);
    FHost.SetTicking(true);
  }
}

void TCapture::Start() {
  if (WritesToFile() && !OpenLiveFile()) {
    FHost.ShowCapturing(false);
    FHost.ShowFileFailure(FLiveFileName);
    return;
  }
  FCapturing = true;
  FIdleTicks = 0;
  FHost.ShowCapturing(true);
  FHost.SetTicking(true);
}

// A live file that fails here is reported once the window shows capture as stopped.
void TCapture::Stop() {
  FCapturing = false;
  FHost.SetTicking(false);
  const bool hadFile = FLiveFile.has_value();
  const bool written = hadFile && WriteLiveFile();
  if (written) {
    FLiveFile.reset();
    FHost.ShowStatus(FLiveFileName + L" 파일 저장 완료");
  }
  FHost.ShowCapturing(false);
  if (hadFile && !written) {
    FHost.ShowFileFailure(FLiveFileName);
  }
}

void TCapture::DrainToList() {
  if (HasRecordsThisTick()) {
    FHost.ShowRecords(FQueue);
    FHost.ToggleTrayIcon();
  }
}

// A file that fails ends the capture; the records that it did not take stay queued for the next one.
void TCapture::DrainToFile() {
  if (!HasRecordsThisTick()) {
    return;
  }
  if (WriteLiveFile()) {
    FHost.ToggleTrayIcon();
    return;
  }
  Stop();
  FHost.ShowFileFailure(FLiveFileName);
}

bool TCapture::OpenLiveFile() {
  try {
    FLiveFile.emplace(FOpen(FFolder, Now()));
  } catch (const ETraceFileError& error) {
    FLiveFileName = error.GetFileName();
    return false;
  }
  FLiveFileName = FLiveFile->GetFileName();
  FHost.ShowStatus(FLiveFileName + L" 파일 생성");
  return true;
}

// A file that fails is closed, and leaves queued the records that it did not take.
bool TCapture::WriteLiveFile() {
  try {
    FLiveFile->WriteRecords(FQueue);
    return true;
  } catch (const EStreamError&) {
    FLiveFile.reset();
  }
  return false;
}

bool TCapture::HasRecordsThisTick() {
  FIdleTicks = FQueue.empty() ? FIdleTicks + 1 : 0;
  if (FIdleTicks > kMaxIdleTicks) {
    FHost.SetTicking(false);
  }
  return !FQueue.empty();
}

}  // namespace tamsenvue
