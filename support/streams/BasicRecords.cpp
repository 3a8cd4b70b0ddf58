#include "support/streams/BasicRecords.h"

#include "framework/core/Numbers.h"
#include "support/streams/Compression.h"

namespace tamsenvue {
namespace {

template <class T>
T ReadOrZero(TStream& stream) {
  T value{};
  stream.Read(&value, sizeof value);
  return value;
}

}  // namespace

void stWriteInteger(TStream& stream, std::int32_t value) {
  stream.WriteValue(value);
}

void stWriteWord(TStream& stream, std::uint16_t value) {
  stream.WriteValue(value);
}

void stWriteByte(TStream& stream, std::uint8_t value) {
  stream.WriteValue(value);
}

void stWriteString(TStream& stream, std::string_view text) {
  text = text.substr(0, UINT8_MAX);
  stWriteByte(stream, static_cast<std::uint8_t>(text.size()));
  stream.WriteBuffer(text.data(), text.size());
}

std::int32_t stReadInteger(TStream& stream) {
  return ReadOrZero<std::int32_t>(stream);
}

std::uint16_t stReadWord(TStream& stream) {
  return ReadOrZero<std::uint16_t>(stream);
}

std::uint8_t stReadByte(TStream& stream) {
  return ReadOrZero<std::uint8_t>(stream);
}

AnsiString stReadString(TStream& stream) {
  AnsiString text(stReadByte(stream), '\0');
  stream.Read(text.data(), text.size());
  return text;
}

void stWriteBlob(TStream& stream, std::span<const std::uint8_t> bytes, bool compressed) {
  const auto size = CheckedCast<std::int32_t>(bytes.size());
  if (compressed) {
    TCustomMemoryStream source(bytes);
    SaveCompressedStream(source, stream, size);
  } else {
    stWriteInteger(stream, size);
    stream.WriteBytes(bytes);
  }
}

TBytes stReadBlob(TStream& stream, bool compressed) {
  if (!compressed) {
    return stream.ReadBytes(stream.ReadValue<std::int32_t>());
  }
  TMemoryStream unpacked;
  LoadCompressedStream(stream, unpacked);
  return unpacked.GetBytes();
}

}  // namespace tamsenvue
