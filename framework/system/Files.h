// File names. For the file system itself, use <filesystem>.
#pragma once

#include <string_view>

#include "framework/core/Strings.h"

namespace tamsenvue {

// Everything up to and including the last backslash or colon, and everything after it.
WideString ExtractFilePath(std::wstring_view fileName);
WideString ExtractFileName(std::wstring_view fileName);
// With its dot; empty when there is none.
WideString ExtractFileExt(std::wstring_view fileName);
WideString ChangeFileExt(std::wstring_view fileName, std::wstring_view extension);

// False for a folder.
bool FileExists(const WideString& fileName);

// The full path of the program.
WideString ProgramFileName();
// These two end without a backslash.
WideString WindowsDirectory();
WideString SystemDirectory();

}  // namespace tamsenvue
