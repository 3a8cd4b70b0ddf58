#include "support/lists/WaveChunks.h"

#include "support/streams/BasicRecords.h"

namespace tamsenvue {
namespace {

constexpr std::int64_t kTagSize = 4;
constexpr std::int64_t kChunkHeaderSize = 8;

// The "fmt " chunk of a PCM sound, as the file holds it.
struct TPcmFormat {
  std::uint16_t FormatTag;
  std::uint16_t Channels;
  std::uint32_t SamplesPerSecond;
  std::uint32_t BytesPerSecond;
  std::uint16_t BlockAlign;
  std::uint16_t BitsPerSample;
};
static_assert(sizeof(TPcmFormat) == 16);
constexpr std::uint16_t kPcmFormatTag = 1;

bool ReadHeader(TStream& stream, TOdcWaveInfo& info) {
  if (stream.ReadChars(kTagSize) != "RIFF") {
    return false;
  }
  info.Size = stream.ReadValue<std::int32_t>();
  if (stream.ReadChars(kTagSize) != "WAVE" || stream.ReadChars(kTagSize) != "fmt ") {
    return false;
  }
  stream.ReadValue<std::int32_t>();
  const auto format = stream.ReadValue<TPcmFormat>();
  info.Format = format.FormatTag == kPcmFormatTag ? wfPCM : wfUnknown;
  info.ChannelMode = EnumFromOrdinal<TOdcChannelMode>(format.Channels).value_or(cmUnknown);
  info.SampleRate = static_cast<std::int32_t>(format.SamplesPerSecond);
  info.Bits = format.BitsPerSample;
  return true;
}

}  // namespace

bool OdcWaveChunksFit(std::span<const std::uint8_t> data) {
  TCustomMemoryStream stream(data);
  const auto chunkEnd = [&](std::int64_t start) {
    stream.SetPosition(start + kTagSize);
    return start + kChunkHeaderSize + static_cast<std::uint32_t>(stReadInteger(stream));
  };
  const std::int64_t end = chunkEnd(0);
  if (end < kChunkHeaderSize + kTagSize || end > stream.GetSize()) {
    return false;
  }
  for (std::int64_t position = kChunkHeaderSize + kTagSize; position < end; position += position % 2) {
    position = chunkEnd(position);
    if (position > end) {
      return false;
    }
  }
  return true;
}

bool OdcGetWaveStreamInfo(TStream* stream, TOdcWaveInfo& info) {
  if (stream == nullptr || stream->GetSize() == 0) {
    return false;
  }
  try {
    const bool isWave = ReadHeader(*stream, info);
    stream->SetPosition(0);
    return isWave;
  } catch (const EReadError&) {
    throw EErrorCheckingWave(L"GetWaveData: Cannot open file %s");
  }
}

}  // namespace tamsenvue
