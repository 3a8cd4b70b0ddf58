#include "support/core/Encodings.h"

#include <charconv>

#include "framework/core/Errors.h"

namespace tamsenvue {
namespace {

constexpr std::uint32_t kKeyFactor = 11502;
constexpr std::uint32_t kKeyIncrement = 17665;

constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupDigits = 4;
constexpr int kGroupBits = kGroupBytes * kByteBits;
constexpr std::uint32_t kDigitMask = (1 << kDigitBits) - 1;
constexpr char kFirstDigit = '0';

// The key moves on by the encoded byte, which both directions know.
std::string Scramble(std::string_view bytes, std::uint32_t key, bool encoding) {
  std::string result;
  for (const char byte : bytes) {
    result += static_cast<char>(byte ^ (key >> kByteBits));
    key = (key + static_cast<unsigned char>(encoding ? result.back() : byte)) * kKeyFactor + kKeyIncrement;
  }
  return result;
}

[[noreturn]] void RaiseDamaged() {
  throw EConvertError(L"The encoded value is damaged");
}

}  // namespace

std::string OdcEncode(std::string_view bytes, std::uint32_t key) {
  return Scramble(bytes, key, true);
}

std::string OdcDecode(std::string_view bytes, std::uint32_t key) {
  return Scramble(bytes, key, false);
}

std::string OdcEncode64(std::string_view bytes) {
  // No bytes still make one group.
  std::string padded = bytes.empty() ? std::string{' ', ' ', '\0'} : std::string(bytes);
  padded.append((kGroupBytes - padded.size() % kGroupBytes) % kGroupBytes, ' ');

  std::string text = std::to_string(bytes.size()) + ':';
  for (std::size_t start = 0; start < padded.size(); start += kGroupBytes) {
    std::uint32_t group = 0;
    for (const unsigned char byte : padded.substr(start, kGroupBytes)) {
      group = group << kByteBits | byte;
    }
    for (int shift = kGroupBits - kDigitBits; shift >= 0; shift -= kDigitBits) {
      text += static_cast<char>(kFirstDigit + (group >> shift & kDigitMask));
    }
  }
  return text;
}

std::string OdcDecode64(std::string_view text) {
  std::size_t length = 0;
  const auto [colon, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  text.remove_prefix(colon - text.data());
  if (error != std::errc() || !text.starts_with(':') || (text.size() - 1) % kGroupDigits != 0) {
    RaiseDamaged();
  }
  std::string bytes;
  for (std::size_t start = 1; start < text.size(); start += kGroupDigits) {
    std::uint32_t group = 0;
    for (const char character : text.substr(start, kGroupDigits)) {
      const auto digit = static_cast<std::uint32_t>(character - kFirstDigit);
      if (digit > kDigitMask) {
        RaiseDamaged();
      }
      group = group << kDigitBits | digit;
    }
    for (int shift = kGroupBits - kByteBits; shift >= 0; shift -= kByteBits) {
      bytes += static_cast<char>(group >> shift);
    }
  }
  if (length > bytes.size()) {
    RaiseDamaged();
  }
  return bytes.substr(0, length);
}

}  // namespace tamsenvue
