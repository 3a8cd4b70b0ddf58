// The edge between Windows and our code. An exception that unwinds through a system frame ends a 32-bit process, so
// every window procedure and every other callback runs its work through GuardCallback.
#pragma once

#include "framework/core/Event.h"

namespace tamsenvue {

// Receives each exception that is stopped at the edge, while it is being handled. The application object installs it.
void SetExceptionReporter(TNotifyEvent reporter);
// To be called from a catch block.
void ReportException(TObject* sender) noexcept;

// Says, while it lives, whether the calls of TThread::Synchronize may run when their wake-up is sent to the GUI thread.
// They may only while a message loop fetches a message, never in the middle of a handler.
class TSynchronizeScope {
 public:
  explicit TSynchronizeScope(bool allowed) noexcept;
  ~TSynchronizeScope();
  TSynchronizeScope(const TSynchronizeScope&) = delete;
  TSynchronizeScope& operator=(const TSynchronizeScope&) = delete;

  static bool IsAllowed() noexcept;

 private:
  bool FPrevious;
};

// Runs `work` on the GUI thread and reports what it throws. Returns whether it ran to its end.
template <class Work>
bool GuardCallback(TObject* sender, Work&& work) noexcept {
  const TSynchronizeScope insideHandler(false);
  try {
    work();
    return true;
  } catch (...) {
    ReportException(sender);
    return false;
  }
}

}  // namespace tamsenvue
