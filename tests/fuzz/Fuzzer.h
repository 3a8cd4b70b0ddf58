// Feeds damaged copies of valid inputs to a reader, on a heap that notices misuse.
//
// FUZZ_INPUTS is the number of inputs for each reader, FUZZ_SECONDS the most time for each, and FUZZ_SEED chooses
// them. Each reader prints how many it took. An input that fails is kept as "fuzz-<test>.bin" in the current folder.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "framework/streaming/Stream.h"

namespace tamsenvue {

using TFuzzedReader = std::function<void(TMemoryStream& input)>;

// Fails the test unless the samples load, and each damaged copy loads or raises an Exception, without a crash, a hang,
// a leak or a heap fault.
void Fuzz(const std::vector<TBytes>& samples, const TFuzzedReader& read);

// As Fuzz, for copies of the samples with the 32-bit number at each offset set in turn to each extreme of int, to each
// of `limits` (those of the reader, and just beyond them), and to one more and one less than it was, as a count that
// is one off: numbers that random edits seldom hit whole.
void FuzzNumbers(const std::vector<TBytes>& samples, const TFuzzedReader& read,
                 std::span<const std::int32_t> limits = {});

// What is wrong with the way in which `read` treats this input; empty when nothing is.
std::string FaultOf(const TBytes& input, const TFuzzedReader& read);

}  // namespace tamsenvue
