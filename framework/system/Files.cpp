#include "framework/system/Files.h"

#include "framework/core/Handle.h"

namespace tamsenvue {
namespace {

constexpr UINT kLongestPath = 0x8000;

std::size_t NameStart(std::wstring_view fileName) {
  return fileName.find_last_of(L"\\:") + 1;
}

template <class Query>
WideString QueryPath(Query query) {
  WideString buffer(kLongestPath, L'\0');
  return buffer.substr(0, Win32Check(query(buffer.data(), kLongestPath)));
}

}  // namespace

WideString ExtractFilePath(std::wstring_view fileName) {
  return WideString(fileName.substr(0, NameStart(fileName)));
}

WideString ExtractFileName(std::wstring_view fileName) {
  return WideString(fileName.substr(NameStart(fileName)));
}

WideString ExtractFileExt(std::wstring_view fileName) {
  const std::size_t dot = fileName.find_last_of(L'.');
  return dot != std::wstring_view::npos && dot >= NameStart(fileName) ? WideString(fileName.substr(dot)) : WideString();
}

WideString ChangeFileExt(std::wstring_view fileName, std::wstring_view extension) {
  fileName.remove_suffix(ExtractFileExt(fileName).size());
  return WideString(fileName).append(extension);
}

bool FileExists(const WideString& fileName) {
  const DWORD attributes = ::GetFileAttributesW(fileName.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

WideString ProgramFileName() {
  return QueryPath([](wchar_t* buffer, UINT size) { return ::GetModuleFileNameW(nullptr, buffer, size); });
}

WideString WindowsDirectory() {
  return QueryPath(::GetWindowsDirectoryW);
}

WideString SystemDirectory() {
  return QueryPath(::GetSystemDirectoryW);
}

}  // namespace tamsenvue
