#include "controls/ControlsUnit.h"

#include "support/SupportUnit.h"

namespace tamsenvue {
namespace {

void Start() {
  SupportUnit.Enter();
}

void Stop() {
  SupportUnit.Leave();
}

}  // namespace

constinit TUnit ControlsUnit(Start, Stop);

}  // namespace tamsenvue
