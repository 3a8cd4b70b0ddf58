// The native tests' program. An exception that reaches the edge of a callback fails the test, as it does under Wine.
#include <gtest/gtest.h>

#include <exception>

#include "framework/core/Callback.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  tamsenvue::SetExceptionReporter([](tamsenvue::TObject*) {
    try {
      throw;
    } catch (const std::exception& error) {
      ADD_FAILURE() << "Unhandled exception: " << error.what();
    } catch (...) {
      ADD_FAILURE() << "Unhandled exception";
    }
  });
  return RUN_ALL_TESTS();
}
