// What the tests of the model check of every tree, with or without a window: that it adds up, and the errors that it
// raises.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "tree/model/Node.h"

namespace tamsenvue {

// Recounts everything that the tree keeps up to date below the root: links, indexes, totals, rows and the selection.
testing::AssertionResult IsConsistentBelow(const TTreeNode* root, std::uint32_t visibleCount, int selectedCount);
// Raises from a handler of the owner's: an Exception with the message "handler".
[[noreturn]] void Fail();
// The code of the ETreeError that `work` raises; 0 when it raises none.
int TreeErrorOf(const std::function<void()>& work);

}  // namespace tamsenvue
