// Two reversible encodings for stored values. They are no protection: they only keep a value from being read at a
// glance. This header and its source need no Win32.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tamsenvue {

// Scrambles the bytes with a key. The result is as long as the input, and may hold any byte.
std::string OdcEncode(std::string_view bytes, std::uint32_t key);
std::string OdcDecode(std::string_view bytes, std::uint32_t key);

// The length, a colon, and four of the characters "0" to "o" for every three bytes. Decoding anything else raises
// EConvertError.
std::string OdcEncode64(std::string_view bytes);
std::string OdcDecode64(std::string_view text);

}  // namespace tamsenvue
