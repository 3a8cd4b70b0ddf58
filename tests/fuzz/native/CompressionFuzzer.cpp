// A compressed stream, and a single packed block.
#include "support/streams/Compression.h"
#include "tests/fuzz/native/Harness.h"

namespace tamsenvue::fuzz {
namespace {

std::vector<TBytes> Seeds() {
  std::vector<TBytes> seeds;
  for (const std::string_view text :
       {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabcabcabcabc", "A layout { Caption = \"x\" Width = 700 }"}) {
    TCustomMemoryStream plain({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    seeds.push_back(Written([&](TStream& packed) { SaveCompressedStream(plain, packed, plain.GetSize()); }));
    TBytes block;
    OdcLZRWCompress(BytesOf(text), block);
    seeds.push_back(block);
  }
  return seeds;
}

void Read(TCustomMemoryStream& input) {
  Written([&](TStream& output) { LoadCompressedStream(input, output); });
  TBytes output;
  OdcLZRWDecompress(input.GetMemory(), output);
  if (output.size() > kLZRWBlockSize) {
    std::abort();
  }
}

}  // namespace
}  // namespace tamsenvue::fuzz

TAMSENVUE_FUZZ_READER(tamsenvue::fuzz::Seeds, tamsenvue::fuzz::Read)
