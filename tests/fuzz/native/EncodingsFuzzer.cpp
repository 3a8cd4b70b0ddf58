// An encoded setting: the text form, then the scrambled bytes under it.
#include "support/core/Encodings.h"
#include "tests/fuzz/native/Harness.h"

namespace tamsenvue::fuzz {
namespace {

constexpr std::uint32_t kKey = 12345;

std::vector<TBytes> Seeds() {
  return {BytesOf(OdcEncode64(OdcEncode("A stored value", kKey))), BytesOf(OdcEncode64("")),
          BytesOf(OdcEncode64(std::string(100, '\xFF')))};
}

void Read(TCustomMemoryStream& input) {
  const std::string_view text(reinterpret_cast<const char*>(input.GetMemory().data()), input.GetMemory().size());
  const std::string decoded = OdcDecode(OdcDecode64(text), kKey);
  if (OdcEncode(decoded, kKey).size() != decoded.size()) {
    std::abort();
  }
}

}  // namespace
}  // namespace tamsenvue::fuzz

TAMSENVUE_FUZZ_READER(tamsenvue::fuzz::Seeds, tamsenvue::fuzz::Read)
