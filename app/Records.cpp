#include "app/Records.h"

#include <utility>

namespace tamsenvue {
namespace {

constexpr char kSeparator = '|';

}  // namespace

std::string_view RecordOf(const void* data, std::size_t size) {
  if (data == nullptr) {
    return {};
  }
  const std::string_view bytes(static_cast<const char*>(data), size);
  return bytes.substr(0, bytes.find('\0'));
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
