// What a test reads of the error that a call raises. It needs no window.
#pragma once

#include <functional>

#include "framework/core/Strings.h"

namespace tamsenvue {

// The message of the Exception that `work` raises; empty when it raises none.
WideString ErrorOf(const std::function<void()>& work);

}  // namespace tamsenvue
