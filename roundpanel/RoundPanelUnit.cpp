#include "roundpanel/RoundPanelUnit.h"

#include "framework/Framework.h"
#include "roundpanel/RoundPanel.h"

namespace tamsenvue {
namespace {

void Start() {
  FrameworkUnit.Enter();
  RegisterClasses<TRoundPanel>();
}

void Stop() {
  FrameworkUnit.Leave();
}

}  // namespace

constinit TUnit RoundPanelUnit(Start, Stop);

}  // namespace tamsenvue
