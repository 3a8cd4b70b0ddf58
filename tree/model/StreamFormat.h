// The tree stream: a magic, a count, and one node chunk for each top-level node. A node chunk holds a base chunk, with
// the record's fields and the children's node chunks, and then optional others. All numbers are little-endian.
#pragma once

#include <cstdint>

namespace tamsenvue {

// The version that is written. Streams of version 1 have no count and a shorter base chunk.
inline constexpr int kTreeStreamVersion = 2;

inline constexpr std::int32_t kNodeChunk = 1;
inline constexpr std::int32_t kBaseChunk = 2;
inline constexpr std::int32_t kCaptionChunk = 3;
inline constexpr std::int32_t kUserChunk = 4;

struct TChunkHeader {
  std::int32_t ChunkType = 0;
  // The bytes that follow the header.
  std::int32_t ChunkSize = 0;
};

}  // namespace tamsenvue
