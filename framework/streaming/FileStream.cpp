#include "framework/streaming/FileStream.h"

#include <algorithm>
#include <array>

#include "framework/core/Numbers.h"

namespace tamsenvue {

namespace {

DWORD Disposition(TFileMode mode) {
  switch (mode) {
    case fmCreate:
      return CREATE_ALWAYS;
    case fmCreateNew:
      return CREATE_NEW;
    default:
      return OPEN_EXISTING;
  }
}

}  // namespace

TFileStream::TFileStream(const WideString& fileName, TFileMode mode) {
  const DWORD access = mode == fmOpenRead ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  HANDLE file = ::CreateFileW(fileName.c_str(), access, FILE_SHARE_READ, nullptr, Disposition(mode),
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE && (mode == fmCreate || mode == fmCreateNew)) {
    throw EFCreateError(Format(L"Cannot create file %s", fileName));
  }
  if (file == INVALID_HANDLE_VALUE) {
    throw EFOpenError(Format(L"Cannot open file %s", fileName));
  }
  FHandle.reset(file);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  DWORD done = 0;
  ::ReadFile(FHandle.get(), buffer, CheckedCast<DWORD>(count), &done, nullptr);
  return done;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  DWORD done = 0;
  ::WriteFile(FHandle.get(), buffer, CheckedCast<DWORD>(count), &done, nullptr);
  return done;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  constexpr std::array<DWORD, 3> kMethods = {FILE_BEGIN, FILE_CURRENT, FILE_END};
  LARGE_INTEGER position{.QuadPart = offset};
  if (::SetFilePointerEx(FHandle.get(), position, &position, kMethods[Ord(origin)]) == FALSE) {
    throw EStreamError(L"Stream seek error");
  }
  return position.QuadPart;
}

void TFileStream::SetSize(std::int64_t size) {
  const std::int64_t position = GetPosition();
  SetPosition(size);
  const bool resized = ::SetEndOfFile(FHandle.get()) != FALSE;
  SetPosition(resized ? std::min(position, size) : position);
  if (!resized) {
    throw EWriteError(L"Stream write error");
  }
}

}  // namespace tamsenvue
