// The tree stream: a magic, a count, and one node chunk for each top-level node. A node chunk holds a base chunk, with
// the record's fields and the children's node chunks, and then optional others. All numbers are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tree/model/Node.h"

namespace tamsenvue {

// The version that is written. Streams of version 1 have no count and a shorter base chunk.
inline constexpr int kTreeStreamVersion = 2;

using TTreeStreamMagic = std::array<char16_t, 6>;
inline constexpr TTreeStreamMagic kTreeStreamMagic{0x2045, u'V', u'T', kTreeStreamVersion, u' ', 0x2046};
inline constexpr std::size_t kMagicVersionIndex = 3;

// The level of the deepest node that a stream can give a tree. It keeps every recursion over nodes within the stack.
inline constexpr int kMaxStreamLevel = 1000;

inline constexpr std::int32_t kNodeChunk = 1;
inline constexpr std::int32_t kBaseChunk = 2;
inline constexpr std::int32_t kCaptionChunk = 3;
inline constexpr std::int32_t kUserChunk = 4;

// The header of every chunk of a tree stream.
struct TChunkHeader {
  std::int32_t ChunkType = 0;
  // The bytes that follow the header.
  std::int32_t ChunkSize = 0;
};

#pragma pack(push, 1)
// What a base chunk holds before the children.
struct TBaseChunkBody {
  std::int32_t ChildCount = 0;
  std::uint32_t NodeHeight = 0;
  std::uint16_t States = 0;
  std::uint8_t Align = 0;
  std::uint8_t CheckState = 0;
  std::uint8_t CheckType = 0;
  std::uint32_t Reserved = 0;
};

// A node's fixed fields in a stream of the first version.
struct TBaseChunkBodyVersion1 {
  std::int32_t ChildCount = 0;
  std::uint32_t NodeHeight = 0;
  // The first seven states, and then vsSelected.
  std::uint8_t States = 0;
  std::uint8_t Align = 0;
  std::uint8_t CheckState = 0;
  std::uint8_t CheckType = 0;
};
#pragma pack(pop)

static_assert(sizeof(TChunkHeader) == 8 && sizeof(TBaseChunkBody) == 17 && sizeof(TBaseChunkBodyVersion1) == 12);

// The states that make no sense at another place or time.
inline constexpr TTreeNodeStates kUnsavedStates{vsChecking, vsCutOrCopy, vsDeleting, vsInitialUserData,
                                                vsHeightMeasured};

}  // namespace tamsenvue
