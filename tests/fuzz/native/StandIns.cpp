// Natively the readers reach two things that are Win32 in the product, and these stand in for them: the lead bytes of
// the code pages that the fuzzers use, and the edge at which a callback's exception stops. Everything else is the
// product's own code.
#include <cstdio>
#include <cstdlib>

#include "framework/core/Callback.h"
#include "framework/core/Text.h"

namespace tamsenvue {

bool IsLeadByte(char byte, unsigned codePage) {
  const auto value = static_cast<unsigned char>(byte);
  switch (codePage) {
    case 932:
      return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
    case 936:
    case 949:
    case 950:
      return value >= 0x81 && value <= 0xFE;
    default:
      return false;
  }
}

// No reader's callback may raise: here that is a finding.
void ReportException(TObject*) noexcept {
  std::fputs("An exception reached the edge of a callback.\n", stderr);
  std::abort();
}

TSynchronizeScope::TSynchronizeScope(bool) noexcept : FPrevious(false) {}

TSynchronizeScope::~TSynchronizeScope() = default;

}  // namespace tamsenvue
