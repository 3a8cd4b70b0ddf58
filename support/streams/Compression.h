// The library's block compressor, and the stream format that is made of its blocks. Neither needs Win32.
#pragma once

#include "framework/streaming/Stream.h"

namespace tamsenvue {

DECLARE_ENUM(TOdcCompressionType, ctLZRW);

// The most bytes that one block packs.
inline constexpr std::size_t kLZRWBlockSize = 32781;

// Replace the content of `block` and `output`. A block is at most one byte longer than its source; a damaged one
// raises EReadError.
void OdcLZRWCompress(std::span<const std::uint8_t> source, TBytes& block);
void OdcLZRWDecompress(std::span<const std::uint8_t> block, TBytes& output);

// A compressed stream is its length, and then blocks with their lengths. Packing ends early when the source does.
void SaveCompressedStream(TStream& source, TStream& dest, std::int64_t count);
void LoadCompressedStream(TStream& source, TStream& dest);

}  // namespace tamsenvue
