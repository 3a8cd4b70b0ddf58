#include "framework/system/Resources.h"

#include "framework/system/Files.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker defines it, by this name, at the start of the module
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace tamsenvue {

HINSTANCE ModuleInstance() {
  return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

bool IsLibrary() {
  return ModuleInstance() != ::GetModuleHandleW(nullptr);
}

std::optional<std::span<const std::uint8_t>> FindResourceBytes(HMODULE module, const wchar_t* name,
                                                               const wchar_t* type) {
  HRSRC resource = ::FindResourceW(module, name, type);
  const void* bytes = resource != nullptr ? ::LockResource(::LoadResource(module, resource)) : nullptr;
  if (bytes == nullptr) {
    return std::nullopt;
  }
  return std::span(static_cast<const std::uint8_t*>(bytes), ::SizeofResource(module, resource));
}

WideString LoadStr(unsigned id) {
  // With a size of 0 the "buffer" receives a pointer to the resource itself.
  const wchar_t* text = nullptr;
  const int length = ::LoadStringW(ModuleInstance(), id, reinterpret_cast<wchar_t*>(&text), 0);
  return length > 0 ? WideString(text, length) : WideString();
}

TModuleHandle LoadSystemLibrary(std::wstring_view fileName) {
  return TModuleHandle(::LoadLibraryW((SystemDirectory() + L'\\' + WideString(fileName)).c_str()));
}

}  // namespace tamsenvue
