#include "app/Settings.h"
#include "framework/core/Errors.h"
#include "framework/system/IniFile.h"

namespace tamsenvue {
namespace {

constexpr const wchar_t* kSection = L"config";

}  // namespace

TSettings LoadConfig(const WideString& fileName) {
  TIniFile file(fileName);
  return ReadSettings([&](const wchar_t* key, int fallback) { return file.ReadInteger(kSection, key, fallback); });
}

bool SaveConfig(const WideString& fileName, TSettings settings) try {
  TIniFile file(fileName);
  WriteSettings(settings, [&](const wchar_t* key, int value) { file.WriteInteger(kSection, key, value); });
  return true;
} catch (const Exception&) {
  return false;
}

}  // namespace tamsenvue
