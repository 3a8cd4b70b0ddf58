// The bytes of tree streams, written out by hand for the tests of the reader and the writer: a stream is its magic, the
// number of top-level nodes and a node chunk for each.
#pragma once

#include <cstdint>

#include "framework/streaming/Stream.h"
#include "tree/model/StreamFormat.h"

namespace tamsenvue {

inline constexpr int kPlainNode = 0x0081;     // Initialised and visible.
inline constexpr int kExpandedNode = 0x00E1;  // Also expanded, with children.

inline TBytes operator+(TBytes first, const TBytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Little-endian, in `size` bytes.
inline TBytes Number(std::int64_t value, int size = 4) {
  TBytes bytes;
  for (int index = 0; index < size; ++index) {
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
  }
  return bytes;
}

inline TBytes Magic(std::uint8_t version) {
  return {0x45, 0x20, 0x56, 0, 0x54, 0, version, 0, 0x20, 0, 0x46, 0x20};
}

inline TBytes Chunk(int type, const TBytes& body) {
  return Number(type) + Number(std::ssize(body)) + body;
}

// A node's base chunk, with the node chunks of its children after it; `checks` are its check type and state.
inline TBytes Base(int childCount, int states, const TBytes& children = {}, int height = 18,
                   const TBytes& checks = {0, 0}) {
  return Chunk(kBaseChunk,
               Number(childCount) + Number(height) + Number(states, 2) + TBytes{50} + checks + Number(0) + children);
}

// A node without children whose owner's data is the letter.
inline TBytes Leaf(std::uint8_t letter) {
  return Chunk(kNodeChunk, Base(0, kPlainNode) + Chunk(kUserChunk, {letter}));
}

// A whole stream with one node chunk.
inline TBytes OneNode(const TBytes& chunks) {
  return Magic(2) + Number(1) + Chunk(kNodeChunk, chunks);
}

// A stream of one node with `levels` generations below it, one child each.
inline TBytes Chain(int levels) {
  TBytes chunks = Base(0, kPlainNode);
  for (int level = 0; level < levels; ++level) {
    chunks = Base(1, kExpandedNode, Chunk(kNodeChunk, chunks));
  }
  return OneNode(chunks);
}

}  // namespace tamsenvue
