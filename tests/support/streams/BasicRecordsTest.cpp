#include "support/streams/BasicRecords.h"

#include <gtest/gtest.h>

#include <random>

#include "framework/core/Errors.h"
#include "support/streams/Compression.h"

namespace tamsenvue {
namespace {

TBytes BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

TBytes Packed(const TBytes& bytes) {
  TMemoryStream stream;
  stWriteBlob(stream, bytes, true);
  return stream.GetBytes();
}

TBytes Unpacked(const TBytes& bytes) {
  TMemoryStream stream(bytes);
  return stReadBlob(stream, true);
}

TEST(Compression, WritesEachKindOfBlock) {
  const std::pair<TBytes, TBytes> cases[] = {
      {BytesOf("abc"), {0x80, 'a', 'b', 'c'}},
      {TBytes(100, 'a'), {0x40, 0x80, 0x00, 0x00, 0x00, 0x54, 'a'}},
      {BytesOf("abcabcabc"), {0x40, 0x10, 0x00, 'a', 'b', 'c', 0x00, 0x33}},
  };
  for (const auto& [source, expected] : cases) {
    TBytes block;
    OdcLZRWCompress(source, block);
    EXPECT_EQ(block, expected);
  }
  EXPECT_EQ(Packed({}), TBytes(4));
  EXPECT_EQ(Packed(BytesOf("abc")), (TBytes{8, 0, 0, 0, 4, 0, 0, 0, 0x80, 'a', 'b', 'c'}));
}

TEST(Compression, RoundTripsAcrossBlockBoundaries) {
  std::mt19937 random(1);
  for (const std::size_t size : {std::size_t{1}, kLZRWBlockSize, kLZRWBlockSize + 1, 2 * kLZRWBlockSize + 500}) {
    // Noise, text-like data, and long runs.
    for (const auto& [alphabet, maxRun] : {std::pair{256U, 1U}, {4U, 3U}, {256U, 6000U}}) {
      TBytes source;
      while (source.size() < size) {
        source.insert(source.end(), random() % maxRun + 1, static_cast<std::uint8_t>(random() % alphabet));
      }
      source.resize(size);
      EXPECT_TRUE(Unpacked(Packed(source)) == source) << size << " " << alphabet;
    }
  }
}

TEST(Compression, RefusesDamagedData) {
  const TBytes blocks[] = {
      {},                                    // No flag.
      {0x41, 0, 0, 'a'},                     // An unknown one.
      {0x40, 0x80, 0x00, 0x00, 0x10},        // A match before the start.
      {0x40, 0x80, 0x00, 0x00, 0x00, 0x54},  // A run without its byte.
  };
  TBytes output;
  for (const TBytes& block : blocks) {
    EXPECT_THROW(OdcLZRWDecompress(block, output), EReadError);
  }
  TBytes tooLong{0x40, 0xFF, 0xFF};
  for (int run = 0; run < 9; ++run) {
    tooLong.insert(tooLong.end(), {0x00, 0x0F, 0xEF, 'a'});
  }
  EXPECT_THROW(OdcLZRWDecompress(tooLong, output), EReadError);
  EXPECT_THROW(Unpacked({5, 0, 0, 0, 2, 0, 0, 0, 0x80, 'a'}), EReadError);
  EXPECT_THROW(Unpacked({4, 0, 0, 0, 0xFC, 0xFF, 0xFF, 0xFF}), EReadError);
}

TEST(Compression, StopsAtTheEndOfAShortSource) {
  TMemoryStream source(BytesOf("abc"));
  TMemoryStream packed;
  SaveCompressedStream(source, packed, 1000);
  EXPECT_EQ(packed.GetBytes(), Packed(BytesOf("abc")));
}

TEST(Records, ShortValuesAreCutAndPadded) {
  TMemoryStream stream;
  stWriteString(stream, std::string(300, 'x'));
  EXPECT_EQ(stream.GetSize(), 256);
  TMemoryStream truncated(TBytes{3, 'a'});
  EXPECT_EQ(stReadString(truncated), std::string("a\0\0", 3));
  EXPECT_EQ(stReadInteger(truncated), 0);
}

}  // namespace
}  // namespace tamsenvue
