// Worker threads, and calls from them to the GUI thread.
#pragma once

#include <atomic>
#include <functional>

#include "framework/core/Enum.h"
#include "framework/core/Handle.h"

namespace tamsenvue {

DECLARE_ENUM(TThreadPriority, tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical);

// A descendant calls Start when it is ready to run, and Stop in its destructor.
class TThread {
 public:
  TThread() = default;
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  void Start();
  // Asks the thread to end, and withdraws a Synchronize call that has not begun.
  void Terminate();
  bool GetTerminated() const { return FTerminated; }
  // Terminates and waits for the end, serving sent messages meanwhile.
  void Stop();
  void SetPriority(TThreadPriority priority);

 protected:
  // An exception that leaves it ends the thread and is reported on the GUI thread.
  virtual void Execute() = 0;
  // Called by Terminate: the place to wake a waiting Execute.
  virtual void TerminatedSet() {}

  // Runs `work` on the GUI thread and waits for it; what it throws is reported there. It gets through however many
  // messages other threads send, and never runs in the middle of another handler. Returns at once when the thread is
  // terminated, so `work` may stop the thread that waits for it.
  void Synchronize(std::function<void()> work);

 private:
  static unsigned __stdcall ThreadMain(void* thread);

  TKernelHandle FHandle;
  std::atomic<bool> FTerminated = false;
};

// Waits for a kernel object. Messages that other threads send are served; posted ones, input and WM_QUIT stay queued.
void WaitServingSentMessages(HANDLE object);

// For the message loop: runs the calls that wait in Synchronize.
void CheckSynchronize();

// Makes the calling thread the GUI thread, and ends that. Called by the framework's unit.
void StartSynchronization();
void StopSynchronization();

}  // namespace tamsenvue
