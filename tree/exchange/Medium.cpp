#include "tree/exchange/Medium.h"

#include <array>

#include "framework/core/Com.h"
#include "framework/core/Numbers.h"
#include "framework/system/Clipboard.h"

namespace tamsenvue {

std::size_t TOLEMemoryStream::Write(const void* /*buffer*/, std::size_t /*count*/) {
  throw EStreamError(L"Can't write to a read-only resource stream");
}

STGMEDIUM MediumOf(TGlobalMemory block) {
  STGMEDIUM medium{};
  medium.tymed = TYMED_HGLOBAL;
  medium.hGlobal = block.release();
  return medium;
}

STGMEDIUM BlockMediumOf(std::span<const std::uint8_t> bytes) {
  return MediumOf(CopyToGlobalMemory(bytes.data(), bytes.size()));
}

STGMEDIUM StreamMediumOf(std::span<const std::uint8_t> bytes) {
  TComPtr<IStream> stream;
  if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
      (!bytes.empty() && FAILED(stream->Write(bytes.data(), CheckedCast<ULONG>(bytes.size()), nullptr))) ||
      FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr))) {
    throw EWriteError(L"Stream write error");
  }
  STGMEDIUM medium{};
  medium.tymed = TYMED_ISTREAM;
  medium.pstm = stream.Detach();
  return medium;
}

TBytes ReadWholeStream(IStream& stream) {
  constexpr ULONG kPieceSize = 16 * 1024;
  // A stream that cannot seek is read from where it is.
  stream.Seek({}, STREAM_SEEK_SET, nullptr);
  TBytes bytes;
  std::array<std::uint8_t, kPieceSize> piece{};
  ULONG count = 0;
  do {
    if (FAILED(stream.Read(piece.data(), kPieceSize, &count)) || count > kPieceSize) {
      RaiseReadError();
    }
    bytes.insert(bytes.end(), piece.begin(), piece.begin() + count);
  } while (count > 0);
  return bytes;
}

}  // namespace tamsenvue
