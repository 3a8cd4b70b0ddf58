// The running module and what is embedded in it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "framework/core/Handle.h"

namespace tamsenvue {

// The module that this code is linked into, and whether that is a DLL.
HINSTANCE ModuleInstance();
bool IsLibrary();

// The bytes of a resource; `name` may be made with MAKEINTRESOURCEW.
std::optional<std::span<const std::uint8_t>> FindResourceBytes(HMODULE module, const wchar_t* name,
                                                               const wchar_t* type);
// An entry of our string table; empty when there is none.
WideString LoadStr(unsigned id);

// Loads a library from the system folder by its full path, so that no other folder is searched. Null when absent.
TModuleHandle LoadSystemLibrary(std::wstring_view fileName);

// Null when the module is null or lacks the name.
template <class FunctionPointer>
FunctionPointer FindExport(HMODULE module, const char* name) {
  void* address = module != nullptr ? reinterpret_cast<void*>(::GetProcAddress(module, name)) : nullptr;
  return reinterpret_cast<FunctionPointer>(address);
}

}  // namespace tamsenvue
