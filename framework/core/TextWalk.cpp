// The walks over double-byte text. They learn about the code page only from IsLeadByte, and so need no Win32.
#include <algorithm>

#include "framework/core/Text.h"

namespace tamsenvue {
namespace {

// No code page has a trail byte below this.
constexpr unsigned char kFirstTrailByte = 0x31;

}  // namespace

std::size_t CharLength(std::string_view text, std::size_t offset, unsigned codePage) {
  const bool isPair = offset + 1 < text.size() && IsLeadByte(text[offset], codePage) &&
                      static_cast<unsigned char>(text[offset + 1]) >= kFirstTrailByte;
  return isPair ? 2 : 1;
}

std::size_t CharStart(std::string_view text, std::size_t offset, unsigned codePage) {
  if (offset >= text.size()) {
    return text.size();
  }
  // A byte that cannot lead ends a character; from there on the bytes pair up.
  std::size_t start = offset;
  while (start > 0 && CharLength(text, start - 1, codePage) == 2) {
    --start;
  }
  return offset - (offset - start) % 2;
}

std::size_t FindChar(std::string_view text, char wanted, std::size_t offset, unsigned codePage) {
  text.remove_prefix(std::min(offset, text.size()));
  std::size_t found = text.find(wanted);
  while (found != std::string_view::npos && CharStart(text, found, codePage) != found) {
    text.remove_prefix(found + 1);
    offset += found + 1;
    found = text.find(wanted);
  }
  return found == std::string_view::npos ? found : offset + found;
}

}  // namespace tamsenvue
