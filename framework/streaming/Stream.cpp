#include "framework/streaming/Stream.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Numbers.h"

namespace tamsenvue {
namespace {

[[noreturn]] void RaiseWriteError() {
  throw EWriteError(L"Stream write error");
}

template <class Container>
Container ReadElements(TStream& stream, std::int64_t count) {
  constexpr std::size_t kElementSize = sizeof(typename Container::value_type);
  Container elements(stream.CheckCount(count, kElementSize), {});
  stream.ReadBuffer(elements.data(), elements.size() * kElementSize);
  return elements;
}

}  // namespace

std::int64_t TStream::GetSize() {
  const std::int64_t position = GetPosition();
  const std::int64_t size = Seek(0, soEnd);
  SetPosition(position);
  return size;
}

std::int64_t TStream::GetRemaining() {
  return std::max<std::int64_t>(GetSize() - GetPosition(), 0);
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  if (count != 0 && Read(buffer, count) != count) {
    RaiseReadError();
  }
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count != 0 && Write(buffer, count) != count) {
    RaiseWriteError();
  }
}

std::size_t TStream::CheckCount(std::int64_t count, std::size_t elementSize) {
  const auto fitting = GetRemaining() / static_cast<std::int64_t>(std::max<std::size_t>(elementSize, 1));
  if (count > fitting || !std::in_range<std::size_t>(count)) {
    RaiseReadError();
  }
  return static_cast<std::size_t>(count);
}

TBytes TStream::ReadBytes(std::int64_t count) {
  return ReadElements<TBytes>(*this, count);
}

std::string TStream::ReadChars(std::int64_t count) {
  return ReadElements<std::string>(*this, count);
}

std::wstring TStream::ReadWideChars(std::int64_t count) {
  const auto units = ReadElements<std::u16string>(*this, count);
  return {units.begin(), units.end()};
}

void TStream::CopyFrom(TStream& source, std::int64_t count) {
  constexpr std::size_t kBlockSize = 0x10000;
  std::size_t left = source.CheckCount(count);
  TBytes block(std::min(left, kBlockSize));
  while (left > 0) {
    const std::size_t size = std::min(left, block.size());
    source.ReadBuffer(block.data(), size);
    WriteBuffer(block.data(), size);
    left -= size;
  }
}

void TCustomMemoryStream::SetPointer(const void* memory, std::size_t size) {
  FMemory = {static_cast<const std::uint8_t*>(memory), size};
}

std::size_t TCustomMemoryStream::Read(void* buffer, std::size_t count) {
  count = std::min(count, static_cast<std::size_t>(GetRemaining()));
  if (count > 0) {
    std::memcpy(buffer, FMemory.data() + FPosition, count);
    FPosition += static_cast<std::int64_t>(count);
  }
  return count;
}

std::size_t TCustomMemoryStream::Write(const void* /*buffer*/, std::size_t /*count*/) {
  RaiseWriteError();
}

std::int64_t TCustomMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  const std::int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : GetSize();
  if (offset < -base) {
    throw EStreamError(L"Stream seek error");
  }
  FPosition = CheckedAdd(base, offset);
  return FPosition;
}

void TCustomMemoryStream::SetSize(std::int64_t /*size*/) {
  RaiseWriteError();
}

TMemoryStream::TMemoryStream(TBytes bytes) : FBytes(std::move(bytes)) {
  SetPointer(FBytes.data(), FBytes.size());
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count > 0) {
    const std::int64_t position = GetPosition();
    const std::int64_t end = CheckedAdd(position, count);
    SetSize(std::max(end, GetSize()));
    std::memcpy(FBytes.data() + position, buffer, count);
    SetPosition(end);
  }
  return count;
}

void TMemoryStream::SetSize(std::int64_t size) {
  FBytes.resize(CheckedCast<std::size_t>(size));
  SetPointer(FBytes.data(), FBytes.size());
  SetPosition(std::min(GetPosition(), size));
}

}  // namespace tamsenvue
