#include "support/system/SystemInfo.h"

#include <x86intrin.h>

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"
#include "framework/system/IniFile.h"
#include "framework/system/Resources.h"
#include "support/system/Paths.h"

namespace tamsenvue {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr std::size_t kMaxNameLength = 256;
enum TResourceKind { kSystemResources, kGdiResources, kUserResources };

int DisplayCaps(int index) {
  return ::GetDeviceCaps(TWindowDC().get(), index);
}

int SystemParameter(UINT action) {
  int value = 0;
  ::SystemParametersInfoW(action, 0, &value, 0);
  return value;
}

bool IsToggled(int key) {
  return (::GetKeyState(key) & 1) != 0;
}

SYSTEM_INFO SystemInfo() {
  SYSTEM_INFO info{};
  ::GetSystemInfo(&info);
  return info;
}

MEMORYSTATUSEX MemoryStatus() {
  MEMORYSTATUSEX status{.dwLength = sizeof status};
  ::GlobalMemoryStatusEx(&status);
  return status;
}

int FreeResources(TResourceKind kind) {
  constexpr int kAllFree = 100;
  const TModuleHandle meter = LoadSystemLibrary(L"RSRC32.DLL");
  const auto query = FindExport<int(WINAPI*)(int)>(meter.get(), "_MyGetFreeSystemResources32@4");
  return query != nullptr ? query(kind) : kAllFree;
}

// The texts are each followed by a null, and an empty one ends them.
void AssignTexts(TStrings& list, const wchar_t* texts) {
  const auto update = UpdateScope(list);
  list.Clear();
  for (; texts != nullptr && *texts != L'\0'; texts += std::wcslen(texts) + 1) {
    list.Add(texts);
  }
}

WideString RegistrationValue(const wchar_t* name) {
  const WideString path = OdcSIWindowsNT() ? L"SOFTWARE\\Microsoft\\Windows NT" : L"SOFTWARE\\Microsoft\\Windows";
  return TRegIniFile(HKEY_LOCAL_MACHINE, path + L"\\CurrentVersion", KEY_READ | KEY_WOW64_64KEY)
      .ReadString({}, name, kOdcUnknown);
}

WideString QueryName(decltype(&::GetUserNameW) query) {
  std::array<wchar_t, kMaxNameLength + 1> name{};
  DWORD size = name.size();
  return query(name.data(), &size) != FALSE ? name.data() : kOdcUnknown;
}

TIME_ZONE_INFORMATION TimeZone() {
  TIME_ZONE_INFORMATION zone{};
  ::GetTimeZoneInformation(&zone);
  return zone;
}

}  // namespace

// --- Display and keyboard --------------------------------------------------------------------------------------------

int OdcSIColorDepth() {
  return DisplayCaps(PLANES) * DisplayCaps(BITSPIXEL);
}

bool OdcSIStretchBltPossible() {
  return (DisplayCaps(RASTERCAPS) & RC_STRETCHBLT) != 0;
}

bool OdcSIFontSmoothing() {
  return SystemParameter(SPI_GETFONTSMOOTHING) != 0;
}

int OdcSIScreenSaverDelay() {
  return SystemParameter(SPI_GETSCREENSAVETIMEOUT) / kSecondsPerMinute;
}

int OdcSIIconWidth() {
  return ::GetSystemMetrics(SM_CXICON);
}

int OdcSIIconHeight() {
  return ::GetSystemMetrics(SM_CYICON);
}

int OdcSISmallIconWidth() {
  return ::GetSystemMetrics(SM_CXSMICON);
}

int OdcSISmallIconHeight() {
  return ::GetSystemMetrics(SM_CYSMICON);
}

bool OdcSINumLock() {
  return IsToggled(VK_NUMLOCK);
}

bool OdcSICapsLock() {
  return IsToggled(VK_CAPITAL);
}

bool OdcSIScrollLock() {
  return IsToggled(VK_SCROLL);
}

HIMAGELIST OdcSISystemIconListHandle(bool smallIcons) {
  SHFILEINFOW info{};
  const UINT flags = SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES | (smallIcons ? SHGFI_SMALLICON : SHGFI_LARGEICON);
  return reinterpret_cast<HIMAGELIST>(::SHGetFileInfoW(L"file", FILE_ATTRIBUTE_NORMAL, &info, sizeof info, flags));
}

// --- Processor and memory --------------------------------------------------------------------------------------------

int OdcSIProcessorCount() {
  return static_cast<int>(SystemInfo().dwNumberOfProcessors);
}

WideString OdcSIProcessorTypeStr() {
  constexpr std::pair<DWORD, const wchar_t*> kNames[] = {
      {386, L"Intel 386"},   {486, L"Intel 486"},   {586, L"Intel Pentium"}, {21064, L"Alpha 21064"},
      {2000, L"Mips R2000"}, {3000, L"Mips R3000"}, {4000, L"Mips R4000"},
  };
  const DWORD type = SystemInfo().dwProcessorType;
  const auto* known = std::ranges::find(kNames, type, [](const auto& name) { return name.first; });
  return known != std::end(kNames) ? known->second : std::to_wstring(type);
}

double OdcSIGetCPUSpeed() {
  constexpr DWORD kSettleTime = 10;
  constexpr DWORD kMeasureTime = 500;
  constexpr double kMicrosecondsPerMillisecond = 1000;
  const TScopeExit restore(
      [process = ::GetPriorityClass(::GetCurrentProcess()), thread = ::GetThreadPriority(::GetCurrentThread())] {
        ::SetThreadPriority(::GetCurrentThread(), thread);
        ::SetPriorityClass(::GetCurrentProcess(), process);
      });
  ::SetPriorityClass(::GetCurrentProcess(), REALTIME_PRIORITY_CLASS);
  ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  ::Sleep(kSettleTime);
  const std::uint64_t start = __rdtsc();
  ::Sleep(kMeasureTime);
  return static_cast<double>(__rdtsc() - start) / (kMeasureTime * kMicrosecondsPerMillisecond);
}

int OdcSIMemLoaded() {
  return static_cast<int>(MemoryStatus().dwMemoryLoad);
}

std::int64_t OdcSIMemTotal() {
  return static_cast<std::int64_t>(MemoryStatus().ullTotalPhys);
}

std::int64_t OdcSIMemFree() {
  return static_cast<std::int64_t>(MemoryStatus().ullAvailPhys);
}

std::int64_t OdcSIMemPageTotal() {
  return static_cast<std::int64_t>(MemoryStatus().ullTotalPageFile);
}

std::int64_t OdcSIMemPageFree() {
  return static_cast<std::int64_t>(MemoryStatus().ullAvailPageFile);
}

std::int64_t OdcSIMemVirtTotal() {
  return static_cast<std::int64_t>(MemoryStatus().ullTotalVirtual);
}

std::int64_t OdcSIMemVirtFree() {
  return static_cast<std::int64_t>(MemoryStatus().ullAvailVirtual);
}

std::int64_t OdcSIMemVirtExtended() {
  return static_cast<std::int64_t>(MemoryStatus().ullAvailExtendedVirtual);
}

int OdcSIFreeSysRes() {
  return FreeResources(kSystemResources);
}

int OdcSIFreeGDIRes() {
  return FreeResources(kGdiResources);
}

int OdcSIFreeUserRes() {
  return FreeResources(kUserResources);
}

// --- Drives and folders ----------------------------------------------------------------------------------------------

TOdcDriveInfo OdcSIDriveInfo(std::wstring_view drive) {
  if (drive.size() < 2 || drive[1] != L':') {
    return {};
  }
  const WideString root = UpperCase(drive.substr(0, 2)) + L'\\';
  DWORD sectors = 0;
  DWORD sectorSize = 0;
  DWORD freeClusters = 0;
  DWORD clusters = 0;
  ULARGE_INTEGER freeBytes{};
  ULARGE_INTEGER totalBytes{};
  if (::GetDiskFreeSpaceW(root.c_str(), &sectors, &sectorSize, &freeClusters, &clusters) == FALSE ||
      ::GetDiskFreeSpaceExW(root.c_str(), &freeBytes, &totalBytes, nullptr) == FALSE) {
    return {};
  }
  return {static_cast<int>(sectors), static_cast<int>(sectorSize), static_cast<std::int64_t>(freeBytes.QuadPart),
          static_cast<std::int64_t>(totalBytes.QuadPart)};
}

void OdcSIDriveList(TStrings& list) {
  std::array<wchar_t, MAX_PATH> roots{};
  ::GetLogicalDriveStringsW(roots.size() - 1, roots.data());
  AssignTexts(list, roots.data());
}

WideString OdcSIDriveTypeStr(unsigned type) {
  constexpr const wchar_t* kNames[] = {
      kOdcUnknown, L"no root directory", L"removable", L"fixed drive", L"remote (network) drive", L"CD-ROM", L"ramdisk",
  };
  return kNames[type < std::size(kNames) ? type : DRIVE_UNKNOWN];
}

WideString OdcSIWindowsDirectory() {
  return OdcWindowsDirectory();
}

WideString OdcSISystemDirectory() {
  return OdcSystemDirectory();
}

WideString OdcSITempPath() {
  std::array<wchar_t, MAX_PATH + 1> path{};
  ::GetTempPathW(path.size(), path.data());
  return path.data();
}

WideString OdcSITempFile() {
  std::array<wchar_t, MAX_PATH> name{};
  Win32Check(::GetTempFileNameW(OdcSITempPath().c_str(), L"tmp", 0, name.data()));
  return name.data();
}

// --- User and locale -------------------------------------------------------------------------------------------------

WideString OdcSIRegisteredOwner() {
  return RegistrationValue(L"RegisteredOwner");
}

WideString OdcSIRegisteredCompany() {
  return RegistrationValue(L"RegisteredOrganization");
}

WideString OdcSIComputerName() {
  return QueryName(::GetComputerNameW);
}

WideString OdcSIUserName() {
  return QueryName(::GetUserNameW);
}

void OdcSIEnvironment(TStrings& list) {
  wchar_t* lines = ::GetEnvironmentStringsW();
  const TScopeExit release([lines] { ::FreeEnvironmentStringsW(lines); });
  AssignTexts(list, lines);
}

LANGID OdcSISystemDefaultLanguageID() {
  return ::GetSystemDefaultLangID();
}

WideString OdcSIGetTimeZone() {
  return TimeZone().StandardName;
}

int OdcSIGetTimeZoneBias() {
  return TimeZone().Bias;
}

WideString OdcGetLocalInfo(int index) {
  constexpr std::array<LCTYPE, kOdcLocalInfoCount> kItems{
      LOCALE_ILANGUAGE,   LOCALE_SLANGUAGE, LOCALE_SENGLANGUAGE, LOCALE_SABBREVLANGNAME, LOCALE_SNATIVELANGNAME,
      LOCALE_ICOUNTRY,    LOCALE_SCOUNTRY,  LOCALE_SENGCOUNTRY,  LOCALE_SABBREVCTRYNAME, LOCALE_SNATIVECTRYNAME,
      LOCALE_SLIST,       LOCALE_IMEASURE,  LOCALE_SDECIMAL,     LOCALE_STHOUSAND,       LOCALE_SGROUPING,
      LOCALE_IDIGITS,     LOCALE_SCURRENCY, LOCALE_SINTLSYMBOL,  LOCALE_SMONDECIMALSEP,  LOCALE_SMONTHOUSANDSEP,
      LOCALE_ICURRDIGITS, LOCALE_SDATE,     LOCALE_STIME,        LOCALE_SSHORTDATE,      LOCALE_SLONGDATE,
      LOCALE_STIMEFORMAT, LOCALE_S1159,     LOCALE_S2359,
  };
  CheckIndex(index, CountOf(kItems));
  std::array<wchar_t, kMaxNameLength> text{};
  return ::GetLocaleInfoW(::GetThreadLocale(), kItems[index], text.data(), text.size()) > 0 ? text.data() : kOdcUnknown;
}

}  // namespace tamsenvue
