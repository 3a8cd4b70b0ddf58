// A buffer stream, into a bounded and an unbounded buffer.
#include <cstdlib>

#include "support/lists/Buffers.h"
#include "tests/fuzz/native/Harness.h"

namespace tamsenvue::fuzz {
namespace {

constexpr int kItemSize = 6;

std::vector<TBytes> Seeds() {
  TOdcDynLIFOBuffer buffer;
  buffer.OnGetItemSize = [](TObject*, void*, int& size) { size = kItemSize; };
  const TBytes empty = Written([&](TStream& stream) { buffer.SaveToStream(stream); });
  buffer.Put(std::calloc(kItemSize, 1));
  buffer.Put(std::calloc(kItemSize, 1));
  return {empty, Written([&](TStream& stream) { buffer.SaveToStream(stream); })};
}

void Read(TCustomMemoryStream& input) {
  TOdcDynLIFOBuffer().LoadFromStream(input);
  input.SetPosition(0);
  TOdcDynLIFOBuffer bounded;
  bounded.SetMaxItems(1);
  bounded.SetDropOldest(false);
  bounded.LoadFromStream(input);
}

}  // namespace
}  // namespace tamsenvue::fuzz

TAMSENVUE_FUZZ_READER(tamsenvue::fuzz::Seeds, tamsenvue::fuzz::Read)
