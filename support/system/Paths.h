// The folders that the library keeps its files in, and file names for display.
#pragma once

#include <string_view>

#include "framework/core/Enum.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

// The folder that a file name is taken to be in. With ppFixed the name stands as it is.
DECLARE_ENUM(TOdcPathPrefix, ppWindows, ppSystem, ppProgram, ppFixed);

// The program's folder, with a backslash at its end.
WideString OdcAppPath();
// A registry path named after the program.
WideString OdcAppIniName();
WideString OdcWindowsDirectory();
WideString OdcSystemDirectory();
// Empty for ppFixed.
WideString OdcCreatePathPrefix(TOdcPathPrefix prefix, bool withSlash);
// The file of that name in the prefix's folder, whichever folder `fileName` gives; for ppFixed, `fileName` itself.
WideString OdcApplyPathPrefix(TOdcPathPrefix prefix, std::wstring_view fileName);

// Without folder and extension.
WideString OdcExtractFileName(std::wstring_view path);
// Drops folders from the front, and then the drive, until the path is short enough or only the file name is left.
WideString OdcShrunkFileName(std::wstring_view path, int maxLength);

}  // namespace tamsenvue
