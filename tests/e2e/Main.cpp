#include "framework/Framework.h"
#include "tests/common/TestMain.h"

int main(int argc, char** argv) {
  return tamsenvue::RunTests(argc, argv, {&tamsenvue::FrameworkUnit});
}
