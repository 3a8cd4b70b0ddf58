#include "support/core/Encodings.h"

#include <gtest/gtest.h>

#include <random>

#include "framework/core/Errors.h"

namespace tamsenvue {
namespace {

TEST(Encodings, GiveExactBytesAndRestoreAnyInput) {
  EXPECT_EQ(OdcEncode("tea", 29753), std::string("\x00\x78\x6A", 3));
  EXPECT_EQ(OdcEncode64("abc"), "3:HF9S");
  EXPECT_EQ(OdcEncode64(""), "0:8200");

  std::mt19937 random(1);
  for (std::string bytes; bytes.size() < 300; bytes += static_cast<char>(random())) {
    const std::uint32_t key = random();
    ASSERT_EQ(OdcDecode(OdcDecode64(OdcEncode64(OdcEncode(bytes, key))), key), bytes);
  }
}

TEST(Encodings, RefuseDamagedText) {
  for (const char* text : {"", "HF9S", "-1:HF9S", "4:HF9S", "3:HF9", "3:HF9p", "3:HF9/", "99999999999999999999999:"}) {
    EXPECT_THROW(OdcDecode64(text), EConvertError) << text;
  }
}

}  // namespace
}  // namespace tamsenvue
