// A disk that fills up, for the tests of the trace files.
#pragma once

#include <algorithm>
#include <memory>

#include "framework/streaming/Stream.h"

namespace tamsenvue {

// Takes `room` bytes, then no more.
class TFullDisk : public TStream {
 public:
  TFullDisk(std::unique_ptr<TStream> disk, std::size_t room) : FDisk(std::move(disk)), FRoom(room) {}

  std::size_t Read(void* buffer, std::size_t count) override { return FDisk->Read(buffer, count); }
  std::size_t Write(const void* buffer, std::size_t count) override {
    const std::size_t written = FDisk->Write(buffer, std::min(count, FRoom));
    FRoom -= written;
    return written;
  }
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override { return FDisk->Seek(offset, origin); }
  void SetSize(std::int64_t size) override { FDisk->SetSize(size); }
  // Leaves `room` bytes more.
  void Fill(std::size_t room = 0) { FRoom = room; }

 private:
  std::unique_ptr<TStream> FDisk;
  std::size_t FRoom;
};

}  // namespace tamsenvue
