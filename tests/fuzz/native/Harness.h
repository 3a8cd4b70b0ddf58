// The frame of every native fuzzer: one reader of outside bytes, fed by libFuzzer under the address and
// undefined-behaviour sanitizers. An Exception is the reader's way to refuse an input; anything else that escapes, and
// any fault that the sanitizers see, ends the run with the input kept.
//
// FUZZ_WRITE_SEEDS=FOLDER writes the valid inputs that the corpus starts from and ends the program. FUZZ_PLANT=overrun
// makes each input read one byte past its end, to show that the sanitizers catch that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/streaming/Stream.h"

namespace tamsenvue::fuzz {

using TReadInput = std::function<void(TCustomMemoryStream& input)>;
using TMakeSeeds = std::function<std::vector<TBytes>()>;

// Writes the seeds when asked to, and otherwise returns 0.
int Initialize(const TMakeSeeds& seeds);
int ReadInput(const std::uint8_t* data, std::size_t size, const TReadInput& read);

// What a writer puts into a stream.
TBytes Written(const std::function<void(TStream&)>& write);
TBytes BytesOf(std::string_view text);

}  // namespace tamsenvue::fuzz

// Defines the fuzzer's entry points. SEEDS gives the valid inputs; READ takes one input.
#define TAMSENVUE_FUZZ_READER(SEEDS, READ)                                            \
  extern "C" int LLVMFuzzerInitialize(int*, char***) {                                \
    return tamsenvue::fuzz::Initialize(SEEDS);                                        \
  }                                                                                   \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return tamsenvue::fuzz::ReadInput(data, size, READ);                              \
  }
