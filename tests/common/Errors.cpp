#include "tests/common/Errors.h"

#include "framework/core/Errors.h"

namespace tamsenvue {

WideString ErrorOf(const std::function<void()>& work) {
  try {
    work();
    return {};
  } catch (const Exception& error) {
    return error.GetMessage();
  }
}

}  // namespace tamsenvue
