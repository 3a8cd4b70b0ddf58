#include "app/Records.h"

#include <utility>

namespace tamsenvue {
namespace {

constexpr char kSeparator = '|';

}  // namespace

std::string_view RecordOf(const COPYDATASTRUCT* block) {
  if (block == nullptr || block->lpData == nullptr) {
    return {};
  }
  const std::string_view data(static_cast<const char*>(block->lpData), block->cbData);
  return data.substr(0, data.find('\0'));
}

TRecordFields SplitRecord(std::string_view record, unsigned codePage) {
  const auto cut = [&] {
    const std::size_t bar = FindChar(record, kSeparator, 0, codePage);
    if (bar == std::string_view::npos) {
      return std::string_view();
    }
    return std::exchange(record, record.substr(bar + 1)).substr(0, bar);
  };
  return {cut(), cut(), cut(), record};
}

AnsiString BarsToTabs(std::string_view record, unsigned codePage) {
  AnsiString result(record);
  std::size_t bar = FindChar(record, kSeparator, 0, codePage);
  for (; bar != std::string_view::npos; bar = FindChar(record, kSeparator, bar + 1, codePage)) {
    result[bar] = '\t';
  }
  return result;
}

}  // namespace tamsenvue
