#include "support/system/Paths.h"

#include "framework/core/Numbers.h"
#include "framework/system/Files.h"

namespace tamsenvue {
namespace {

constexpr std::wstring_view kEllipsis = L"...\\";
constexpr std::wstring_view kRootedEllipsis = L"\\...\\";
constexpr std::size_t kDriveLength = 2;

WideString WithoutFirstFolder(std::wstring_view folders) {
  const bool rooted = folders.starts_with(L'\\');
  folders.remove_prefix(rooted ? 1 : 0);
  if (folders.starts_with(kEllipsis)) {
    folders.remove_prefix(kEllipsis.size());
  }
  const std::size_t slash = folders.find(L'\\');
  if (slash == std::wstring_view::npos) {
    return {};
  }
  return WideString(rooted ? kRootedEllipsis : kEllipsis).append(folders.substr(slash + 1));
}

}  // namespace

WideString OdcAppPath() {
  return ExtractFilePath(ProgramFileName());
}

WideString OdcAppIniName() {
  return L"SOFTWARE\\" + OdcExtractFileName(ProgramFileName());
}

WideString OdcWindowsDirectory() {
  return WindowsDirectory();
}

WideString OdcSystemDirectory() {
  return SystemDirectory();
}

WideString OdcCreatePathPrefix(TOdcPathPrefix prefix, bool withSlash) {
  if (prefix == ppFixed) {
    return {};
  }
  WideString folder = prefix == ppWindows  ? OdcWindowsDirectory()
                      : prefix == ppSystem ? OdcSystemDirectory()
                                           : OdcAppPath();
  if (folder.ends_with(L'\\')) {
    folder.pop_back();
  }
  return withSlash ? folder + L'\\' : folder;
}

WideString OdcApplyPathPrefix(TOdcPathPrefix prefix, std::wstring_view fileName) {
  return prefix == ppFixed ? WideString(fileName) : OdcCreatePathPrefix(prefix, true) + ExtractFileName(fileName);
}

WideString OdcExtractFileName(std::wstring_view path) {
  return ChangeFileExt(ExtractFileName(path), L"");
}

WideString OdcShrunkFileName(std::wstring_view path, int maxLength) {
  const WideString name = ExtractFileName(path);
  WideString folders = ExtractFilePath(path);
  WideString drive;
  if (folders.size() >= kDriveLength && folders[1] == L':') {
    drive = folders.substr(0, kDriveLength);
    folders.erase(0, kDriveLength);
  }
  while (CountOf(drive) + CountOf(folders) + CountOf(name) > maxLength && !(drive.empty() && folders.empty())) {
    if (folders == kRootedEllipsis) {
      folders = kEllipsis;
      drive.clear();
    } else if (!folders.empty()) {
      folders = WithoutFirstFolder(folders);
    } else {
      drive.clear();
    }
  }
  return drive + folders + name;
}

}  // namespace tamsenvue
