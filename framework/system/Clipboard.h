// Plain text on the system clipboard.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/Handle.h"

namespace tamsenvue {

DECLARE_EXCEPTION(EClipboardError, Exception);

// Reading and writing raise EClipboardError when another program keeps the clipboard open.
class TClipboard {
 public:
  static bool HasText();
  // Empty when the clipboard holds no text.
  static WideString GetAsText();
  static void SetAsText(std::wstring_view text);
};

// The bytes of a global memory block, locked for the life of this object. Empty when the block cannot be locked.
class TGlobalLock {
 public:
  explicit TGlobalLock(HGLOBAL memory);
  ~TGlobalLock();
  TGlobalLock(const TGlobalLock&) = delete;
  TGlobalLock& operator=(const TGlobalLock&) = delete;

  std::span<std::uint8_t> GetBytes() const { return FBytes; }

 private:
  HGLOBAL FMemory;
  std::span<std::uint8_t> FBytes;
};

// A movable block with a copy of the data, as the clipboard and OLE take it.
TGlobalMemory CopyToGlobalMemory(const void* data, std::size_t size);

}  // namespace tamsenvue
