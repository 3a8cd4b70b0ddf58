// What the tests of the model check of every tree, with or without a window.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "tree/model/Node.h"

namespace tamsenvue {

// Recounts everything that the tree keeps up to date below the root: links, indexes, totals, rows and the selection.
testing::AssertionResult IsConsistentBelow(const TTreeNode* root, std::uint32_t visibleCount, int selectedCount);

}  // namespace tamsenvue
