// Byte streams. This header and its source need no Win32.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/Enum.h"

namespace tamsenvue {

DECLARE_ENUM(TSeekOrigin, soBeginning, soCurrent, soEnd);

using TBytes = std::vector<std::uint8_t>;

// A sequence of bytes with a position, read and written in blocks; a short read raises.
class TStream {
 public:
  TStream() = default;
  virtual ~TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  // These return the number of bytes moved, which may be less than `count`.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  // Returns the new position. It may lie past the end, but not before the start (EStreamError).
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
  virtual std::int64_t GetSize();
  // Grows or shrinks the stream; a position past the new end moves to it.
  virtual void SetSize(std::int64_t size) = 0;

  std::int64_t GetPosition() { return Seek(0, soCurrent); }
  void SetPosition(std::int64_t position) { Seek(position, soBeginning); }
  std::int64_t GetRemaining();

  // All or nothing: these raise EReadError and EWriteError.
  void ReadBuffer(void* buffer, std::size_t count);
  void WriteBuffer(const void* buffer, std::size_t count);

  template <class T>
  requires std::is_trivially_copyable_v<T> T ReadValue() {
    T value{};
    ReadBuffer(&value, sizeof value);
    return value;
  }
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void WriteValue(const T& value) { WriteBuffer(&value, sizeof value); }

  // The one check for a length or count that comes from a stream: raises EReadError unless it is not negative and
  // that many elements of at least `elementSize` bytes can still follow. Returns the count.
  std::size_t CheckCount(std::int64_t count, std::size_t elementSize = 1);
  // These check the count before they allocate.
  TBytes ReadBytes(std::int64_t count);
  std::string ReadChars(std::int64_t count);
  std::wstring ReadWideChars(std::int64_t count);
  void WriteBytes(std::span<const std::uint8_t> bytes) { WriteBuffer(bytes.data(), bytes.size()); }

  // Copies exactly `count` bytes from the source's position; 0 copies nothing.
  void CopyFrom(TStream& source, std::int64_t count);
};

// Reads memory that belongs to someone else. Writing raises EWriteError.
class TCustomMemoryStream : public TStream {
 public:
  TCustomMemoryStream() = default;
  explicit TCustomMemoryStream(std::span<const std::uint8_t> memory) : FMemory(memory) {}

  std::span<const std::uint8_t> GetMemory() const { return FMemory; }
  void SetPointer(const void* memory, std::size_t size);

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t GetSize() override { return static_cast<std::int64_t>(FMemory.size()); }
  void SetSize(std::int64_t size) override;

 private:
  std::span<const std::uint8_t> FMemory;
  std::int64_t FPosition = 0;
};

// Owns its memory. Writing past the end fills the gap with zeros.
class TMemoryStream : public TCustomMemoryStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(TBytes bytes);

  const TBytes& GetBytes() const { return FBytes; }
  void Clear() { SetSize(0); }

  std::size_t Write(const void* buffer, std::size_t count) override;
  void SetSize(std::int64_t size) override;

 private:
  using TCustomMemoryStream::SetPointer;

  TBytes FBytes;
};

}  // namespace tamsenvue
