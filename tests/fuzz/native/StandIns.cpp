// Natively the readers reach the edge at which a callback's exception stops, which is Win32 in the product, and these
// stand in for it. The system calls of their text routines are those of tests/native; everything else is the
// product's own code.
#include <cstdio>
#include <cstdlib>

#include "framework/core/Callback.h"

namespace tamsenvue {

// No reader's callback may raise: here that is a finding.
void ReportException(TObject*) noexcept {
  std::fputs("An exception reached the edge of a callback.\n", stderr);
  std::abort();
}

TSynchronizeScope::TSynchronizeScope(bool) noexcept : FPrevious(false) {}

TSynchronizeScope::~TSynchronizeScope() = default;

}  // namespace tamsenvue
