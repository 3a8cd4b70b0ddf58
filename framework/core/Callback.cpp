#include "framework/core/Callback.h"

#include <utility>

#include "framework/core/Win32.h"

namespace tamsenvue {
namespace {

TNotifyEvent& Reporter() {
  static TNotifyEvent reporter;
  return reporter;
}

constinit bool synchronizeAllowed = false;

}  // namespace

void SetExceptionReporter(TNotifyEvent reporter) {
  Reporter() = std::move(reporter);
}

void ReportException(TObject* sender) noexcept {
  try {
    Reporter()(sender);
  } catch (...) {
    ::OutputDebugStringW(L"An exception was raised while another was being reported.\n");
  }
}

TSynchronizeScope::TSynchronizeScope(bool allowed) noexcept : FPrevious(std::exchange(synchronizeAllowed, allowed)) {}

TSynchronizeScope::~TSynchronizeScope() {
  synchronizeAllowed = FPrevious;
}

bool TSynchronizeScope::IsAllowed() noexcept {
  return synchronizeAllowed;
}

}  // namespace tamsenvue
