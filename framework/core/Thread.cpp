#include "framework/core/Thread.h"

#include <process.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "framework/core/Callback.h"

namespace tamsenvue {
namespace {

constexpr UINT kSentWakeUp = WM_USER;
constexpr UINT kPostedWakeUp = WM_USER + 1;

struct TLaunch {
  TThread* Thread;
  HANDLE Running;
};

struct TCall {
  const TThread* Caller = nullptr;
  std::function<void()> Work;
  bool Done = false;
};

struct TSynchronizer {
  std::mutex Lock;
  std::condition_variable Changed;
  std::deque<std::shared_ptr<TCall>> Calls;
  TWindowHandle Window;
};

TSynchronizer& Synchronizer() {
  static TSynchronizer instance;
  return instance;
}

// Windows serves sent messages before posted ones, so only a sent wake-up gets through a flood of them. It can also
// arrive in the middle of a handler, though, or in one of the system's own loops; then a posted one takes its place.
LRESULT CALLBACK SynchronizerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kSentWakeUp && !TSynchronizeScope::IsAllowed()) {
    ::PostMessageW(window, kPostedWakeUp, 0, 0);
  } else if (msg == kSentWakeUp || msg == kPostedWakeUp) {
    CheckSynchronize();
  } else {
    return ::DefWindowProcW(window, msg, wParam, lParam);
  }
  return 0;
}

std::shared_ptr<TCall> TakeCall() {
  TSynchronizer& synchronizer = Synchronizer();
  const std::scoped_lock lock(synchronizer.Lock);
  if (synchronizer.Calls.empty()) {
    return nullptr;
  }
  auto call = std::move(synchronizer.Calls.front());
  synchronizer.Calls.pop_front();
  return call;
}

void Enqueue(std::shared_ptr<TCall> call) {
  TSynchronizer& synchronizer = Synchronizer();
  synchronizer.Calls.push_back(std::move(call));
  ::SendNotifyMessageW(synchronizer.Window.get(), kSentWakeUp, 0, 0);
}

}  // namespace

TThread::~TThread() {
  Stop();
}

// Returns once the thread runs. Threads that start at the same moment confuse qemu-i386, under which the 32-bit
// program is run where the kernel cannot.
void TThread::Start() {
  Assert(!FHandle, "The thread has been started before");
  const TKernelHandle running(Win32Check(::CreateEventW(nullptr, FALSE, FALSE, nullptr)));
  TLaunch launch{this, running.get()};
  const auto thread = ::_beginthreadex(nullptr, 0, ThreadMain, &launch, CREATE_SUSPENDED, nullptr);
  FHandle.reset(Win32Check(reinterpret_cast<HANDLE>(thread)));
  ::ResumeThread(FHandle.get());
  ::WaitForSingleObject(running.get(), INFINITE);
}

unsigned __stdcall TThread::ThreadMain(void* thread) {
  const TLaunch launch = *static_cast<TLaunch*>(thread);
  ::SetEvent(launch.Running);
  try {
    launch.Thread->Execute();
  } catch (...) {
    const std::scoped_lock lock(Synchronizer().Lock);
    Enqueue(
        std::make_shared<TCall>(TCall{nullptr, [error = std::current_exception()] { std::rethrow_exception(error); }}));
  }
  return 0;
}

void TThread::Terminate() {
  TSynchronizer& synchronizer = Synchronizer();
  {
    const std::scoped_lock lock(synchronizer.Lock);
    FTerminated = true;
    std::erase_if(synchronizer.Calls, [this](const auto& call) { return call->Caller == this; });
  }
  synchronizer.Changed.notify_all();
  TerminatedSet();
}

void TThread::Stop() {
  if (FHandle) {
    Terminate();
    // A thread of low priority might not get to its end on a busy machine.
    SetPriority(tpNormal);
    WaitServingSentMessages(FHandle.get());
    FHandle.reset();
  }
}

void TThread::SetPriority(TThreadPriority priority) {
  constexpr std::array kLevels = {
      THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,  THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_NORMAL,
      THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST, THREAD_PRIORITY_TIME_CRITICAL};
  ::SetThreadPriority(FHandle.get(), kLevels[Ord(priority)]);
}

void TThread::Synchronize(std::function<void()> work) {
  TSynchronizer& synchronizer = Synchronizer();
  const auto call = std::make_shared<TCall>(TCall{this, std::move(work)});
  std::unique_lock lock(synchronizer.Lock);
  if (!FTerminated) {
    Enqueue(call);
    synchronizer.Changed.wait(lock, [&] { return call->Done || FTerminated; });
  }
}

void WaitServingSentMessages(HANDLE object) {
  const TSynchronizeScope insideHandler(false);
  while (::MsgWaitForMultipleObjects(1, &object, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
    MSG msg;
    ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

void CheckSynchronize() {
  TSynchronizer& synchronizer = Synchronizer();
  while (const auto call = TakeCall()) {
    GuardCallback(nullptr, call->Work);
    const std::scoped_lock lock(synchronizer.Lock);
    call->Done = true;
    synchronizer.Changed.notify_all();
  }
}

void StartSynchronization() {
  Synchronizer().Window =
      CreateHiddenWindow(L"TSynchronizer", SynchronizerProc, ::GetModuleHandleW(nullptr), HWND_MESSAGE);
}

void StopSynchronization() {
  const std::scoped_lock lock(Synchronizer().Lock);
  Synchronizer().Window.reset();
}

}  // namespace tamsenvue
