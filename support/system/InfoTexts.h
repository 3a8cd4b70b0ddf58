// The system information as captions and texts, for display.
#pragma once

#include "framework/core/Enum.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

DECLARE_ENUM(TOdcInfoType, itUser, itWinDir, itCurrentDir32, itCurrentDiskFree32, itCurrentDiskSize32, itSystemDir,
             itReg_Owner32, itReg_Company32, itVersion, itColorDepth, itScreenSaverDelay, itMemSize, itFreeSysRes,
             itFreeGDIRes, itFreeUserRes, itComputerName32, itMajorVerNr32, itBuildNr32, itMemLoaded32, itMemFree32,
             itMemPageFree32, itMemPageTotal32, itMemVirtFree32, itMemVirtTotal32, itPlatformID32, itPlatform32,
             itProcessorCont32, itProcessor32, itTempPath32, itDOSVersion, itNumLock, itCapsLock, itScroll,
             itCurrentDateTime, itProgCompany, itProgName, itProgVersion, itFileVersion, itFileVersionFull,
             itFileVersionBuild, itProgCopyright, itProgTrademark, itProgDescription, itProgComments, itCPUSpeed);

WideString OdcSIInfoToString(TOdcInfoType info);
// Sizes in bytes are divided by the divisor, for which 0 stands for 1. A key that is on is "1".
WideString GetSystemInfoString(TOdcInfoType info, int divisor = 1);

}  // namespace tamsenvue
