#include "tree/model/WorkerThread.h"

#include <algorithm>

namespace tamsenvue {

TWorkerJob::TWorkerJob() : FIdle(Win32Check(::CreateEventW(nullptr, TRUE, TRUE, nullptr))) {}

std::shared_ptr<TWorkerThread> TWorkerThread::AddThreadReference() {
  static std::weak_ptr<TWorkerThread> shared;
  std::shared_ptr<TWorkerThread> worker = shared.lock();
  if (worker == nullptr) {
    worker = std::make_shared<TWorkerThread>();
    shared = worker;
  }
  return worker;
}

TWorkerThread::TWorkerThread() : FWorkEvent(Win32Check(::CreateEventW(nullptr, FALSE, FALSE, nullptr))) {
  Start();
}

TWorkerThread::~TWorkerThread() {
  Stop();
}

void TWorkerThread::QueueTree(TWorkerJob& job) {
  {
    const std::lock_guard lock(FLock);
    if (std::ranges::find(FQueue, &job) == FQueue.end()) {
      FQueue.push_back(&job);
    }
  }
  ::SetEvent(FWorkEvent.get());
}

void TWorkerThread::UnqueueTree(TWorkerJob& job) {
  std::unique_lock lock(FLock);
  std::erase(FQueue, &job);
  if (FCurrent == &job) {
    lock.unlock();
    WaitServingSentMessages(job.FIdle.get());
    // The worker signals under the lock: once we get that, it has let go of the job.
    lock.lock();
  }
}

void TWorkerThread::Execute() {
  while (!GetTerminated()) {
    if (TWorkerJob* job = TakeJob()) {
      job->Run();
      FinishJob();
    } else {
      ::WaitForSingleObject(FWorkEvent.get(), INFINITE);
    }
  }
}

void TWorkerThread::TerminatedSet() {
  ::SetEvent(FWorkEvent.get());
}

TWorkerJob* TWorkerThread::TakeJob() {
  const std::lock_guard lock(FLock);
  if (!FQueue.empty()) {
    FCurrent = FQueue.front();
    FQueue.pop_front();
    ::ResetEvent(FCurrent->FIdle.get());
  }
  return FCurrent;
}

void TWorkerThread::FinishJob() {
  const std::lock_guard lock(FLock);
  ::SetEvent(FCurrent->FIdle.get());
  FCurrent = nullptr;
}

}  // namespace tamsenvue
