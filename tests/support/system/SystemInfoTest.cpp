#include "support/system/SystemInfo.h"

#include <gtest/gtest.h>

#include "framework/core/Scope.h"
#include "framework/core/StringList.h"
#include "support/system/FrameMetrics.h"
#include "support/system/InfoTexts.h"
#include "support/system/Shell.h"
#include "support/system/SystemCalls.h"
#include "tests/common/Desktop.h"

namespace tamsenvue {
namespace {

TEST(SystemInfo, FlagsFollowTheVersionRecord) {
  struct TCase {
    DWORD Platform;
    DWORD Major;
    DWORD Minor;
    WORD Suite;
    double Number;
    // 95, 98, ME, NT, old NT, 2000, its server, XP, Home, Professional.
    std::string_view Flags;
  };
  const TCase cases[] = {
      {1, 4, 10, 0, 4.1, "1100000000"}, {1, 4, 90, 0, 4.9, "1110000000"}, {2, 3, 51, 0, 3.51, "0001100000"},
      {2, 5, 0, 2, 5.0, "0001011000"},  {2, 5, 1, 3, 5.1, "0001000110"},  {2, 5, 1, 7, 5.1, "0001000101"},
  };
  const TScopeExit restore(OdcSIReadVersion);
  for (const TCase& c : cases) {
    const TScopedValue fake(OdcSystemCalls().QueryVersion, [&c](OSVERSIONINFOW* version) {
      *reinterpret_cast<OSVERSIONINFOEXW*>(version) = {
          .dwMajorVersion = c.Major, .dwMinorVersion = c.Minor, .dwPlatformId = c.Platform, .wSuiteMask = c.Suite};
      return TRUE;
    });
    OdcSIReadVersion();
    std::string flags;
    for (const auto flag :
         {OdcSIWindows95, OdcSIWindows98, OdcSIWindowsME, OdcSIWindowsNT, OdcSIOLDWindowsNT, OdcSIWindows2000,
          OdcSIWindows2000AdvancedServer, OdcSIWindowsXP, OdcSIWindowsXPHome, OdcSIWindowsXPProf}) {
      flags += flag() ? '1' : '0';
    }
    EXPECT_EQ(flags, c.Flags);
    EXPECT_DOUBLE_EQ(OdcSIVersionNr(), c.Number);
  }
}

TEST(SystemInfo, EveryTextHasAnAnswer) {
  for (int ordinal = 0; ordinal < Ord(itCPUSpeed); ++ordinal) {
    const auto info = static_cast<TOdcInfoType>(ordinal);
    const bool mayBeEmpty = info == itReg_Owner32 || info == itReg_Company32;
    EXPECT_TRUE(mayBeEmpty || !GetSystemInfoString(info, 0).empty()) << EnumName(info);
  }
  EXPECT_EQ(GetSystemInfoString(itMemSize, 1024), std::to_wstring(OdcSIMemTotal() / 1024));
  EXPECT_EQ(OdcSIDriveInfo(L"?").TotalBytes, 0);
  EXPECT_EQ(OdcSIDriveTypeStr(7), kOdcUnknown);
  EXPECT_THROW(OdcGetLocalInfo(kOdcLocalInfoCount), EListError);

  TStringList drives;
  OdcSIDriveList(drives);
  EXPECT_GE(drives.IndexOf(OdcSIWindowsDirectory().substr(0, 3)), 0);
}

TEST(SystemInfo, ReadsAVersionResource) {
  const WideString library = OdcSISystemDirectory() + L"\\kernel32.dll";
  EXPECT_NE(OdcSIVersionInfo(viName, library), kOdcUnknown);
  EXPECT_TRUE(OdcSIVersionInfo(viFileVersionFull, library)
                  .ends_with(L" (Build " + OdcSIVersionInfo(viFileVersionBuild, library) + L")"));
  EXPECT_EQ(OdcSIVersionInfo(viFileVersion, L"no such file"), kOdcUnknown);
}

TEST(SystemInfo, CaptionTextLiesBetweenTheIconAndTheButtons) {
  const auto form = ShowTestForm();
  form->SetBorderStyle(TFormBorderStyle::bsSizeable);
  TRect bar;
  TRect text;
  TOdcNCFlags flags;
  OdcNCCalcDrawingArea(form->GetHandle(), bar, text, flags);
  EXPECT_EQ(flags, TOdcNCFlags{ncIconArea});
  EXPECT_EQ(bar.Width(), form->GetClientWidth());
  EXPECT_GT(text.left, bar.left + OdcNCCAPTIONICONWIDTH());
  EXPECT_LT(text.right, bar.right - 3 * OdcNCBITMAPWIDTH());
}

TEST(Shell, AddressesGetTheirSchemeAndCannotAddFields) {
  std::vector<WideString> opened;
  const TScopedValue fake(OdcSystemCalls().Execute, [&](HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, INT) {
    opened.emplace_back(file);
    return reinterpret_cast<HINSTANCE>(42);
  });
  EXPECT_TRUE(OdcJumpTo(L"HTTPS://a.example", false));
  OdcJumpTo(L"run.exe http://a.example", false);
  OdcMailTo(L"me@a.example", L"x&bcc=\"y");
  EXPECT_EQ(opened, (std::vector<WideString>{L"HTTPS://a.example", L"http://run.exe http://a.example",
                                             L"mailto:me@a.example?subject=x%26bcc%3D%22y"}));
}

}  // namespace
}  // namespace tamsenvue
