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

// Reads the bytes of a medium in place.
class TOLEMemoryStream : public TCustomMemoryStream {
 public:
  using TCustomMemoryStream::TCustomMemoryStream;

  // Raises EStreamError.
  std::size_t Write(const void* buffer, std::size_t count) override;
};

// The medium takes the block over.
STGMEDIUM MediumOf(TGlobalMemory block);
// A memory block with a copy of the bytes. Raises EOSError when there is no memory.
STGMEDIUM BlockMediumOf(std::span<const std::uint8_t> bytes);
// A stream on a copy of the bytes, positioned at their start.
STGMEDIUM StreamMediumOf(std::span<const std::uint8_t> bytes);
// From the start, wherever the stream stands. Raises EReadError.
TBytes ReadWholeStream(IStream& stream);

// Whole content, for no particular device.
constexpr FORMATETC ContentFormat(CLIPFORMAT format, DWORD tymed = TYMED_HGLOBAL) {
  return {format, nullptr, DVASPECT_CONTENT, -1, tymed};
}

}  // namespace tamsenvue
