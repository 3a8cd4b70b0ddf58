#include "framework/core/Handle.h"

#include <array>

namespace tamsenvue {

WideString SysErrorMessage(DWORD code) {
  std::array<wchar_t, 512> text{};
  const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        text.data(), text.size(), nullptr);
  return Trim(std::wstring_view(text.data(), length));
}

void RaiseLastOSError() {
  const DWORD code = ::GetLastError();
  throw EOSError(Format(L"System error %d: %s", code, SysErrorMessage(code)), code);
}

}  // namespace tamsenvue
