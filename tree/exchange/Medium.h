// Storage media, in which OLE hands data over.
#pragma once

#include <cstdint>
#include <span>

#include "framework/core/Handle.h"
#include "framework/streaming/Stream.h"

namespace tamsenvue {

// A medium that is released at the end.
class TMedium : public STGMEDIUM {
 public:
  TMedium() : STGMEDIUM{} {}
  explicit TMedium(const STGMEDIUM& owned) : STGMEDIUM(owned) {}
  ~TMedium() { ::ReleaseStgMedium(this); }
  TMedium(const TMedium&) = delete;
  TMedium& operator=(const TMedium&) = delete;
};

// The bytes of a global memory block, for as long as this lives; none when the block cannot be locked.
class TLockedBlock {
 public:
  explicit TLockedBlock(HGLOBAL block);
  ~TLockedBlock();
  TLockedBlock(const TLockedBlock&) = delete;
  TLockedBlock& operator=(const TLockedBlock&) = delete;

  std::span<std::uint8_t> GetBytes() const { return FBytes; }

 private:
  HGLOBAL FBlock;
  std::span<std::uint8_t> FBytes;
};

// Reads the bytes of a medium in place.
class TOLEMemoryStream : public TCustomMemoryStream {
 public:
  using TCustomMemoryStream::TCustomMemoryStream;

  // Raises EStreamError.
  std::size_t Write(const void* buffer, std::size_t count) override;
};

// A movable block with a copy of the bytes. Raises EOSError when there is no memory.
TGlobalMemory MakeBlock(std::span<const std::uint8_t> bytes);
// The medium takes the block over.
STGMEDIUM MediumOf(TGlobalMemory block);
// A stream on a copy of the bytes, positioned at their start.
STGMEDIUM StreamMediumOf(std::span<const std::uint8_t> bytes);
// From the start, wherever the stream stands. Raises EReadError.
TBytes ReadWholeStream(IStream& stream);

// Whole content, for no particular device.
constexpr FORMATETC ContentFormat(CLIPFORMAT format, DWORD tymed = TYMED_HGLOBAL) {
  return {format, nullptr, DVASPECT_CONTENT, -1, tymed};
}

}  // namespace tamsenvue
