#pragma once

#include <initializer_list>

#include "framework/core/Unit.h"

namespace tamsenvue {

// Runs the program's tests with the units entered. An exception that reaches the application object fails the test.
int RunTests(int argc, char** argv, std::initializer_list<TUnit*> units);

}  // namespace tamsenvue
