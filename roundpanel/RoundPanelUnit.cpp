#include "roundpanel/RoundPanelUnit.h"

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

constinit TUnit RoundPanelUnit(Start, Stop);

}  // namespace tamsenvue
