#include "tests/common/TestMain.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "framework/forms/Application.h"

namespace tamsenvue {
namespace {

// Without this a crash would open the debugger and wait.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
  std::printf("Crash 0x%08lX at %p\n", crash->ExceptionRecord->ExceptionCode, crash->ExceptionRecord->ExceptionAddress);
  std::array<void*, 32> frames{};
  const int count = ::CaptureStackBackTrace(0, frames.size(), frames.data(), nullptr);
  for (void* frame : std::span(frames).first(count)) {
    std::printf("  %p\n", frame);
  }
  std::fflush(stdout);
  ::TerminateProcess(::GetCurrentProcess(), 3);
  return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int RunTests(int argc, char** argv, std::initializer_list<TUnit*> units) {
  ::SetUnhandledExceptionFilter(ReportCrash);
  testing::InitGoogleTest(&argc, argv);
  std::deque<TUnitScope> scopes;
  for (TUnit* unit : units) {
    scopes.emplace_front(*unit);
  }
  Application().Initialize();
  Application().OnException = [](TObject*, const Exception& error) {
    ADD_FAILURE() << "Unhandled exception: " << error.what();
  };
  const int result = RUN_ALL_TESTS();
  Application().DestroyComponents();
  while (!scopes.empty()) {
    scopes.pop_front();
  }
  return result;
}

}  // namespace tamsenvue
