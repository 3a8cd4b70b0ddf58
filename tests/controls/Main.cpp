#include "controls/ControlsUnit.h"
#include "roundpanel/RoundPanelUnit.h"
#include "tests/common/TestMain.h"

int main(int argc, char** argv) {
  return tamsenvue::RunTests(argc, argv, {&tamsenvue::ControlsUnit, &tamsenvue::RoundPanelUnit});
}
