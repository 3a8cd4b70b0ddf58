// Questions about Windows, the machine, the user and the program. A text that cannot be found out is "(Unknown)".
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/Enum.h"
#include "framework/core/Strings.h"
#include "framework/core/Win32.h"

namespace tamsenvue {

class TStrings;

inline constexpr wchar_t kOdcUnknown[] = L"(Unknown)";

// --- The version of Windows ------------------------------------------------------------------------------------------
// Reads the version that the routines of this section answer from. The library's start-up calls it; until then the
// flags are false.
void OdcSIReadVersion();

bool OdcSIWindows95();
bool OdcSIWindows98();
bool OdcSIWindowsME();
bool OdcSIWindowsNT();
bool OdcSIOLDWindowsNT();
bool OdcSIWindows2000();
bool OdcSIWindows2000AdvancedServer();
bool OdcSIWindowsXP();
bool OdcSIWindowsXPHome();
bool OdcSIWindowsXPProf();
bool OdcSINETServer();
bool OdcSIWindowsExtension();
// Whether windows have the frame and the menus of version 4 and later.
bool OdcSINewStyleControls();

int OdcSIMajorVersionNr();
int OdcSIMinorVersionNr();
int OdcSIBuildNr();
int OdcSIProductType();
int OdcSIPlatformID();
int OdcSIVIPlatformID();
WideString OdcSIPlatformStr();
// The service pack.
WideString OdcSIVersionString();
// As "5.1" and as 5.1.
WideString OdcSIVersionStr();
double OdcSIVersionNr();

// --- Display and keyboard --------------------------------------------------------------------------------------------
// In bits per pixel.
int OdcSIColorDepth();
bool OdcSIStretchBltPossible();
bool OdcSIFontSmoothing();
// In minutes.
int OdcSIScreenSaverDelay();
int OdcSIIconWidth();
int OdcSIIconHeight();
int OdcSISmallIconWidth();
int OdcSISmallIconHeight();
// The list belongs to the shell.
HIMAGELIST OdcSISystemIconListHandle(bool smallIcons);
bool OdcSINumLock();
bool OdcSICapsLock();
bool OdcSIScrollLock();

// --- Processor and memory --------------------------------------------------------------------------------------------
int OdcSIProcessorCount();
WideString OdcSIProcessorTypeStr();
// In MHz. Measuring takes half a second.
double OdcSIGetCPUSpeed();

// In percent.
int OdcSIMemLoaded();
// In bytes.
std::int64_t OdcSIMemTotal();
std::int64_t OdcSIMemFree();
std::int64_t OdcSIMemPageTotal();
std::int64_t OdcSIMemPageFree();
std::int64_t OdcSIMemVirtTotal();
std::int64_t OdcSIMemVirtFree();
std::int64_t OdcSIMemVirtExtended();
// In percent; 100 on a system without the resource meter's library.
int OdcSIFreeSysRes();
int OdcSIFreeGDIRes();
int OdcSIFreeUserRes();

// --- Drives and folders ----------------------------------------------------------------------------------------------
struct TOdcDriveInfo {
  int SectorsPerCluster = 0;
  int BytesPerSector = 0;
  std::int64_t FreeBytes = 0;
  std::int64_t TotalBytes = 0;
};

// For the drive that a path starts with; all zero when there is none.
TOdcDriveInfo OdcSIDriveInfo(std::wstring_view drive);
// Replaces the list's content by the roots, such as "C:\".
void OdcSIDriveList(TStrings& list);
// For a DRIVE_* code.
WideString OdcSIDriveTypeStr(unsigned type);
WideString OdcSIWindowsDirectory();
WideString OdcSISystemDirectory();
WideString OdcSITempPath();
// Creates the file. Raises EOSError.
WideString OdcSITempFile();

// --- User and locale -------------------------------------------------------------------------------------------------
WideString OdcSIRegisteredOwner();
WideString OdcSIRegisteredCompany();
WideString OdcSIComputerName();
WideString OdcSIUserName();
// Replaces the list's content by the "name=value" lines.
void OdcSIEnvironment(TStrings& list);
LANGID OdcSISystemDefaultLanguageID();
WideString OdcSIGetTimeZone();
// UTC less the local standard time, in minutes.
int OdcSIGetTimeZoneBias();

inline constexpr int kOdcLocalInfoCount = 28;
// One of the thread locale's items on language, country, numbers, money, dates and times. Raises EListError.
WideString OdcGetLocalInfo(int index);

// --- The program's version resource ----------------------------------------------------------------------------------
// The file version is "1.2"; the full one "1.2.3 (Build 4)"; the build "4".
DECLARE_ENUM(TOdcVersionInfoType, viCompany, viName, viVersion, viCopyright, viTrademark, viDescription, viComments,
             viFileVersion, viFileVersionFull, viFileVersionBuild);

WideString OdcSIVersionInfo(TOdcVersionInfoType kind);
WideString OdcSIVersionInfo(TOdcVersionInfoType kind, const WideString& fileName);

}  // namespace tamsenvue
