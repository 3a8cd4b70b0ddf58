// A trace record as a sender passes it, cut into its fields in a single-byte and in two double-byte code pages.
#include "app/Records.h"
#include "tests/fuzz/native/Harness.h"

namespace tamsenvue::fuzz {
namespace {

std::vector<TBytes> Seeds() {
  return {BytesOf("text \xC7\xD1\x83||12|Function|C:\\a.cpp"), BytesOf("\x83|\x83||1|f|p\0tail"), BytesOf("a|b")};
}

void Read(TCustomMemoryStream& input) {
  const std::string_view record = RecordOf(input.GetMemory().data(), input.GetMemory().size());
  for (const unsigned codePage : {932, 949, 1252}) {
    const TRecordFields fields = SplitRecord(record, codePage);
    const AnsiString tabbed = BarsToTabs(record, codePage);
    if (tabbed.size() != record.size() || fields.SourcePath.size() > record.size()) {
      std::abort();
    }
  }
}

}  // namespace
}  // namespace tamsenvue::fuzz

TAMSENVUE_FUZZ_READER(tamsenvue::fuzz::Seeds, tamsenvue::fuzz::Read)
