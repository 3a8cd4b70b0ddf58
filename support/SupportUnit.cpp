#include "support/SupportUnit.h"

#include "framework/Framework.h"

namespace tamsenvue {
namespace {

void Start() {
  FrameworkUnit.Enter();
}

void Stop() {
  FrameworkUnit.Leave();
}

}  // namespace

constinit TUnit SupportUnit(Start, Stop);

}  // namespace tamsenvue
