#include "tree/TreeUnit.h"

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

constinit TUnit TreeUnit(Start, Stop);

}  // namespace tamsenvue
