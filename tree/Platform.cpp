#include "tree/Platform.h"

#include <cpuid.h>

#include "framework/core/Win32.h"

namespace tamsenvue {
namespace {

bool HasMMX() {
  constexpr unsigned kFeatureLeaf = 1;
  constexpr unsigned kLeastSignature = 0x50;
  unsigned signature = 0;
  unsigned unused = 0;
  unsigned features = 0;
  return __get_cpuid(kFeatureLeaf, &signature, &unused, &unused, &features) != 0 && signature >= kLeastSignature &&
         (features & bit_MMX) != 0;
}

TPlatform Detect() {
  OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW)};
  ::GetVersionExW(&version);
  return {.MMXAvailable = HasMMX(),
          .IsWinNT = version.dwPlatformId == VER_PLATFORM_WIN32_NT,
          .IsWin2K = version.dwMajorVersion == 5 && version.dwMinorVersion == 0,
          .IsWinXP = version.dwMajorVersion == 5 && version.dwMinorVersion == 1};
}

}  // namespace

TPlatform& Platform() {
  static TPlatform platform = Detect();
  return platform;
}

}  // namespace tamsenvue
