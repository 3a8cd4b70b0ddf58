// This program's operator new and delete: blocks lie between canaries, and freed ones are poisoned and held back.
#pragma once

#include <cstddef>

namespace tamsenvue {

// No input of a few kilobytes justifies a larger block. Asking for one is a fault, and raises std::bad_alloc.
inline constexpr std::size_t kLargestBlock = 32 << 20;

// Checks and releases the blocks that are held back. Returns the first fault since the last call, or null.
const char* TakeHeapFault();
std::size_t CountLiveBlocks();

}  // namespace tamsenvue
