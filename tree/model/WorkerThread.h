#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "framework/core/Thread.h"

namespace tamsenvue {

// Work that the worker thread does for one tree, any number of times.
class TWorkerJob {
 public:
  TWorkerJob();

 protected:
  ~TWorkerJob() = default;
  // Runs on the worker thread. It may send messages to the GUI thread.
  virtual void Run() noexcept = 0;

 private:
  friend class TWorkerThread;

  // Signalled while the worker is not inside Run.
  TKernelHandle FIdle;
};

// The one thread on which all trees rebuild their position caches, in the order in which they asked.
class TWorkerThread : public TThread {
 public:
  // The thread runs while anyone holds a reference. GUI thread only.
  static std::shared_ptr<TWorkerThread> AddThreadReference();

  TWorkerThread();
  ~TWorkerThread() override;

  // A job is in the queue at most once.
  void QueueTree(TWorkerJob& job);
  // Takes the job out of the queue and, if it is running, waits for its end. Messages that are sent to this thread are
  // served meanwhile, and posted ones stay queued.
  void UnqueueTree(TWorkerJob& job);

 protected:
  void Execute() override;
  void TerminatedSet() override;

 private:
  TWorkerJob* TakeJob();
  void FinishJob();

  TKernelHandle FWorkEvent;
  std::mutex FLock;
  std::deque<TWorkerJob*> FQueue;
  TWorkerJob* FCurrent = nullptr;
};

}  // namespace tamsenvue
