#pragma once

#include "framework/core/Handle.h"
#include "framework/streaming/Stream.h"

namespace tamsenvue {

// fmCreate replaces an existing file; fmCreateNew fails on one. In every mode others may read the file but not write
// it.
DECLARE_ENUM(TFileMode, fmCreate, fmOpenRead, fmOpenReadWrite, fmCreateNew);

// A stream over a file.
class TFileStream : public TStream {
 public:
  // Raises EFCreateError or EFOpenError.
  TFileStream(const WideString& fileName, TFileMode mode);

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  void SetSize(std::int64_t size) override;

 private:
  TKernelHandle FHandle;
};

}  // namespace tamsenvue
