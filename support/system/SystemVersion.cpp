// The part of SystemInfo.h that is about versions: that of Windows, and that of the program.
#include <cstring>

#include "framework/system/Files.h"
#include "support/system/SystemCalls.h"
#include "support/system/SystemInfo.h"

namespace tamsenvue {
namespace {

constexpr int kWindows98Minor = 10;
constexpr int kWindowsMEMinor = 90;
constexpr int kNewStyleMajor = 4;
constexpr int kWindows2000Major = 5;
constexpr WORD kServerSuite = 2;
constexpr WORD kHomeSuite = 3;

constinit OSVERSIONINFOEXW Version{};

bool IsVersion5(DWORD minor) {
  return !OdcSIWindows95() && Version.dwMajorVersion == kWindows2000Major && Version.dwMinorVersion == minor;
}

// The version resource of a file.
class TVersionResource {
 public:
  explicit TVersionResource(const WideString& fileName) : FData(::GetFileVersionInfoSizeW(fileName.c_str(), nullptr)) {
    if (::GetFileVersionInfoW(fileName.c_str(), 0, static_cast<DWORD>(FData.size()), FData.data()) == FALSE) {
      FData.clear();
    }
  }

  template <class Record>
  std::optional<Record> FindRecord(const wchar_t* path) const {
    UINT bytes = 0;
    const void* found = Query(path, bytes);
    if (found == nullptr || bytes < sizeof(Record)) {
      return std::nullopt;
    }
    Record record;
    std::memcpy(&record, found, sizeof record);
    return record;
  }

  WideString GetText(std::wstring_view key) const {
    constexpr std::array<WORD, 2> kEnglish{0x0409, 0x04E4};
    const auto [language, codePage] = FindRecord<std::array<WORD, 2>>(L"\\VarFileInfo\\Translation").value_or(kEnglish);
    UINT length = 0;
    const auto* text =
        static_cast<const wchar_t*>(Query(Format(L"\\StringFileInfo\\%.4x%.4x\\%s", language, codePage, key), length));
    return text != nullptr ? WideString(text, std::find(text, text + length, L'\0')) : kOdcUnknown;
  }

 private:
  const void* Query(const WideString& path, UINT& length) const {
    void* found = nullptr;
    return !FData.empty() && ::VerQueryValueW(FData.data(), path.c_str(), &found, &length) != FALSE ? found : nullptr;
  }

  std::vector<std::uint8_t> FData;
};

WideString FileVersionText(const VS_FIXEDFILEINFO& info, TOdcVersionInfoType kind) {
  const WideString version = Format(L"%d.%d", HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS));
  const WideString build = std::to_wstring(LOWORD(info.dwFileVersionLS));
  if (kind == viFileVersionFull) {
    return Format(L"%s.%d (Build %s)", version, HIWORD(info.dwFileVersionLS), build);
  }
  return kind == viFileVersion ? version : build;
}

}  // namespace

void OdcSIReadVersion() {
  Version = {.dwOSVersionInfoSize = sizeof Version};
  if (OdcSystemCalls().QueryVersion(reinterpret_cast<OSVERSIONINFOW*>(&Version)) == FALSE) {
    Version = {};
  }
}

bool OdcSIWindows95() {
  return Version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

bool OdcSIWindows98() {
  return OdcSIWindows95() && OdcSIMinorVersionNr() >= kWindows98Minor;
}

bool OdcSIWindowsME() {
  return OdcSIWindows95() && OdcSINewStyleControls() && OdcSIMinorVersionNr() >= kWindowsMEMinor;
}

bool OdcSIWindowsNT() {
  return Version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

bool OdcSIOLDWindowsNT() {
  return OdcSIWindowsNT() && !OdcSINewStyleControls();
}

bool OdcSIWindows2000() {
  return IsVersion5(0);
}

bool OdcSIWindows2000AdvancedServer() {
  return OdcSIWindows2000() && Version.wSuiteMask == kServerSuite;
}

bool OdcSIWindowsXP() {
  return IsVersion5(1);
}

bool OdcSIWindowsXPHome() {
  return OdcSIWindowsXP() && Version.wSuiteMask == kHomeSuite;
}

bool OdcSIWindowsXPProf() {
  return OdcSIWindowsXP() && Version.wSuiteMask != kHomeSuite;
}

bool OdcSINETServer() {
  return OdcSIWindowsXP() && Version.wSuiteMask == kServerSuite;
}

bool OdcSIWindowsExtension() {
  return OdcSIWindows95() ? ::SystemParametersInfoA(SPI_GETWINDOWSEXTENSION, 1, nullptr, 0) != FALSE : OdcSIWindowsNT();
}

bool OdcSINewStyleControls() {
  return OdcSIMajorVersionNr() >= kNewStyleMajor;
}

int OdcSIMajorVersionNr() {
  return static_cast<int>(Version.dwMajorVersion);
}

int OdcSIMinorVersionNr() {
  return static_cast<int>(Version.dwMinorVersion);
}

int OdcSIBuildNr() {
  return static_cast<int>(Version.dwBuildNumber);
}

int OdcSIProductType() {
  return Version.wProductType;
}

int OdcSIPlatformID() {
  return static_cast<int>(Version.dwPlatformId);
}

int OdcSIVIPlatformID() {
  return OdcSIPlatformID();
}

WideString OdcSIPlatformStr() {
  constexpr std::array kNames{L"Win32s", L"Windows 95", L"Windows NT"};
  return Version.dwPlatformId < kNames.size() ? kNames[Version.dwPlatformId] : kOdcUnknown;
}

WideString OdcSIVersionString() {
  return Version.szCSDVersion;
}

WideString OdcSIVersionStr() {
  return Format(L"%d.%d", OdcSIMajorVersionNr(), OdcSIMinorVersionNr());
}

double OdcSIVersionNr() {
  double fraction = OdcSIMinorVersionNr();
  while (fraction >= 1) {
    fraction /= 10;
  }
  return OdcSIMajorVersionNr() + fraction;
}

WideString OdcSIVersionInfo(TOdcVersionInfoType kind) {
  return OdcSIVersionInfo(kind, ProgramFileName());
}

WideString OdcSIVersionInfo(TOdcVersionInfoType kind, const WideString& fileName) {
  constexpr std::array kKeys{L"CompanyName",     L"ProductName",     L"ProductVersion", L"LegalCopyright",
                             L"LegalTradeMarks", L"FileDescription", L"Comments"};
  const TVersionResource resource(fileName);
  if (kind < viFileVersion) {
    return resource.GetText(kKeys[Ord(kind)]);
  }
  const auto info = resource.FindRecord<VS_FIXEDFILEINFO>(L"\\");
  return info ? FileVersionText(*info, kind) : kOdcUnknown;
}

}  // namespace tamsenvue
