#include "controls/ControlsUnit.h"
#include "roundpanel/RoundPanelUnit.h"
#include "tests/common/TestMain.h"
#include "tree/TreeUnit.h"

int main(int argc, char** argv) {
  return tamsenvue::RunTests(argc, argv, {&tamsenvue::TreeUnit, &tamsenvue::ControlsUnit, &tamsenvue::RoundPanelUnit});
}
