// A sound: its header, and the chunk lengths that a player would believe.
#include "support/lists/WaveChunks.h"
#include "tests/fuzz/native/Harness.h"

namespace tamsenvue::fuzz {
namespace {

using namespace std::string_view_literals;

std::vector<TBytes> Seeds() {
  return {BytesOf("RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x08\0\0\0ssssssss"sv),
          BytesOf("RIFF\x38\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0LIST\3\0\0\0abc\0"
                  "data\x08\0\0\0ssssssss"sv)};
}

void Read(TCustomMemoryStream& input) {
  TOdcWaveInfo info;
  OdcGetWaveStreamInfo(&input, info);
  OdcWaveChunksFit(input.GetMemory());
}

}  // namespace
}  // namespace tamsenvue::fuzz

TAMSENVUE_FUZZ_READER(tamsenvue::fuzz::Seeds, tamsenvue::fuzz::Read)
