// A run of numbers, short strings and blobs, plain and packed, as the support library's files hold them.
#include "support/streams/BasicRecords.h"
#include "tests/fuzz/native/Harness.h"

namespace tamsenvue::fuzz {
namespace {

void WriteRun(TStream& stream, std::string_view text) {
  stWriteInteger(stream, -7);
  stWriteWord(stream, 0xBEEF);
  stWriteByte(stream, 1);
  stWriteString(stream, text);
  stWriteBlob(stream, BytesOf(text), false);
  stWriteBlob(stream, BytesOf(text), true);
}

std::vector<TBytes> Seeds() {
  return {Written([](TStream& stream) { WriteRun(stream, "name name name name"); }),
          Written([](TStream& stream) { WriteRun(stream, ""); })};
}

void Read(TCustomMemoryStream& input) {
  while (input.GetRemaining() > 0) {
    stReadInteger(input);
    stReadWord(input);
    stReadByte(input);
    stReadString(input);
    stReadBlob(input, false);
    stReadBlob(input, true);
  }
}

}  // namespace
}  // namespace tamsenvue::fuzz

TAMSENVUE_FUZZ_READER(tamsenvue::fuzz::Seeds, tamsenvue::fuzz::Read)
