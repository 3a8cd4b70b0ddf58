#include "framework/system/Clipboard.h"

#include <cstring>

#include "framework/core/Scope.h"

namespace tamsenvue {
namespace {

// Programs that watch the clipboard open it for a moment after every change.
auto OpenClipboardScope() {
  constexpr int kAttempts = 10;
  constexpr DWORD kPauseMs = 10;
  for (int attempt = 1; ::OpenClipboard(nullptr) == FALSE; ++attempt) {
    if (attempt == kAttempts) {
      throw EClipboardError(L"Cannot open clipboard");
    }
    ::Sleep(kPauseMs);
  }
  return TScopeExit([] { ::CloseClipboard(); });
}

}  // namespace

bool TClipboard::HasText() {
  return ::IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE;
}

WideString TClipboard::GetAsText() {
  const auto open = OpenClipboardScope();
  const TGlobalLock lock(::GetClipboardData(CF_UNICODETEXT));
  const std::wstring_view text(reinterpret_cast<const wchar_t*>(lock.GetBytes().data()),
                               lock.GetBytes().size() / sizeof(wchar_t));
  return WideString(text.substr(0, text.find(L'\0')));
}

void TClipboard::SetAsText(std::wstring_view text) {
  TGlobalMemory memory = CopyToGlobalMemory(WideString(text).c_str(), (text.size() + 1) * sizeof(wchar_t));
  const auto open = OpenClipboardScope();
  if (::EmptyClipboard() == FALSE || ::SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr) {
    throw EClipboardError(L"Cannot write to the clipboard");
  }
  static_cast<void>(memory.release());  // The clipboard owns it now.
}

TGlobalLock::TGlobalLock(HGLOBAL memory) : FMemory(memory) {
  if (void* bytes = memory != nullptr ? ::GlobalLock(memory) : nullptr) {
    FBytes = {static_cast<std::uint8_t*>(bytes), ::GlobalSize(memory)};
  }
}

TGlobalLock::~TGlobalLock() {
  if (FBytes.data() != nullptr) {
    ::GlobalUnlock(FMemory);
  }
}

TGlobalMemory CopyToGlobalMemory(const void* data, std::size_t size) {
  TGlobalMemory memory(Win32Check(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size)));
  if (size > 0) {
    const TGlobalLock lock(memory.get());
    std::memcpy(Win32Check(lock.GetBytes().data()), data, size);
  }
  return memory;
}

}  // namespace tamsenvue
