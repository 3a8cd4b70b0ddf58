#include "support/system/InfoTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "framework/system/DateTime.h"
#include "support/system/SystemInfo.h"

namespace tamsenvue {
namespace {

WideString CurrentDirectory() {
  return std::filesystem::current_path().wstring();
}

std::int64_t CurrentDiskFree() {
  return OdcSIDriveInfo(CurrentDirectory()).FreeBytes;
}

std::int64_t CurrentDiskSize() {
  return OdcSIDriveInfo(CurrentDirectory()).TotalBytes;
}

WideString DosVersion() {
  return L"Win32";
}

WideString CurrentDateTime() {
  return DateTimeToStr(Now());
}

template <TOdcVersionInfoType Kind>
WideString ProgramInfo() {
  return OdcSIVersionInfo(Kind);
}

template <auto Query>
WideString Plain(int /*divisor*/) {
  if constexpr (std::is_arithmetic_v<decltype(Query())>) {
    return std::to_wstring(std::llround(Query()));
  } else {
    return Query();
  }
}

template <auto Query>
WideString Size(int divisor) {
  return std::to_wstring(Query() / divisor);
}

struct TInfo {
  TOdcInfoType Type;
  const wchar_t* Caption;
  WideString (*GetText)(int divisor);
};

constexpr std::array<TInfo, kEnumCount<TOdcInfoType>> kInfos{{
    {itUser, L"Username", Plain<OdcSIUserName>},
    {itWinDir, L"Windows directory", Plain<OdcSIWindowsDirectory>},
    {itCurrentDir32, L"Current directory", Plain<CurrentDirectory>},
    {itCurrentDiskFree32, L"Free space on current disk", Size<CurrentDiskFree>},
    {itCurrentDiskSize32, L"Disk size of current Disk", Size<CurrentDiskSize>},
    {itSystemDir, L"System directory", Plain<OdcSISystemDirectory>},
    {itReg_Owner32, L"Registered owner", Plain<OdcSIRegisteredOwner>},
    {itReg_Company32, L"Registered company", Plain<OdcSIRegisteredCompany>},
    {itVersion, L"Version", Plain<OdcSIVersionStr>},
    {itColorDepth, L"Colordepth (in bits)", Plain<OdcSIColorDepth>},
    {itScreenSaverDelay, L"Screensaver delay", Plain<OdcSIScreenSaverDelay>},
    {itMemSize, L"Memory size", Size<OdcSIMemTotal>},
    {itFreeSysRes, L"Free system resources", Plain<OdcSIFreeSysRes>},
    {itFreeGDIRes, L"Free GDI resources", Plain<OdcSIFreeGDIRes>},
    {itFreeUserRes, L"Free user resources", Plain<OdcSIFreeUserRes>},
    {itComputerName32, L"Computername", Plain<OdcSIComputerName>},
    {itMajorVerNr32, L"Major version", Plain<OdcSIMajorVersionNr>},
    {itBuildNr32, L"Build", Plain<OdcSIBuildNr>},
    {itMemLoaded32, L"Memory loaded", Plain<OdcSIMemLoaded>},
    {itMemFree32, L"Memory free", Size<OdcSIMemFree>},
    {itMemPageFree32, L"Free memory pages", Size<OdcSIMemPageFree>},
    {itMemPageTotal32, L"Total memory pages", Size<OdcSIMemPageTotal>},
    {itMemVirtFree32, L"Free virtual memory", Size<OdcSIMemVirtFree>},
    {itMemVirtTotal32, L"Total virtual memory", Size<OdcSIMemVirtTotal>},
    {itPlatformID32, L"Platform ID", Plain<OdcSIPlatformID>},
    {itPlatform32, L"Platform", Plain<OdcSIPlatformStr>},
    {itProcessorCont32, L"Number of processors", Plain<OdcSIProcessorCount>},
    {itProcessor32, L"Processor", Plain<OdcSIProcessorTypeStr>},
    {itTempPath32, L"Temp path", Plain<OdcSITempPath>},
    {itDOSVersion, L"DOS version", Plain<DosVersion>},
    {itNumLock, L"NumLock", Plain<OdcSINumLock>},
    {itCapsLock, L"CapsLock", Plain<OdcSICapsLock>},
    {itScroll, L"ScrollLock", Plain<OdcSIScrollLock>},
    {itCurrentDateTime, L"Date and time", Plain<CurrentDateTime>},
    {itProgCompany, L"CompanyName", Plain<ProgramInfo<viCompany>>},
    {itProgName, L"ProductName", Plain<ProgramInfo<viName>>},
    {itProgVersion, L"Version", Plain<ProgramInfo<viVersion>>},
    {itFileVersion, L"Version", Plain<ProgramInfo<viFileVersion>>},
    {itFileVersionFull, L"Version", Plain<ProgramInfo<viFileVersionFull>>},
    {itFileVersionBuild, L"Version", Plain<ProgramInfo<viFileVersionBuild>>},
    {itProgCopyright, L"Copyright", Plain<ProgramInfo<viCopyright>>},
    {itProgTrademark, L"LegalTrademark", Plain<ProgramInfo<viTrademark>>},
    {itProgDescription, L"FileDescription", Plain<ProgramInfo<viDescription>>},
    {itProgComments, L"Comments", Plain<ProgramInfo<viComments>>},
    {itCPUSpeed, L"CPU Speed", Plain<OdcSIGetCPUSpeed>},
}};
static_assert(std::ranges::is_sorted(kInfos, {}, &TInfo::Type));

}  // namespace

WideString OdcSIInfoToString(TOdcInfoType info) {
  return kInfos[Ord(info)].Caption;
}

WideString GetSystemInfoString(TOdcInfoType info, int divisor) {
  return kInfos[Ord(info)].GetText(divisor != 0 ? divisor : 1);
}

}  // namespace tamsenvue
