// What the viewer remembers in "trace.ini".
#pragma once

#include <array>
#include <functional>

#include "app/TraceColumns.h"
#include "framework/core/Strings.h"

namespace tamsenvue {

// The ordinals are those of the file and of the combo boxes.
enum class TTraceMode { Trace10, Trace12 };
enum class TAddType { Top, Bottom };
enum class TSaveMode { List, File };

inline constexpr int kDefaultMaxCount = 20;
inline constexpr int kOpaque = 255;

// The settings of "trace.ini", with their defaults.
struct TSettings {
  int Alpha = kOpaque;
  int MaxCount = kDefaultMaxCount;
  TAddType AddType = TAddType::Top;
  TTraceMode Mode = TTraceMode::Trace10;
  bool TopMost = false;
  TColumnWidths ColWidth = DefaultColumnWidths();
  TSaveMode SaveMode = TSaveMode::List;

  bool operator==(const TSettings&) const = default;
};

// The settings as the file keeps them: a whole number under each key of the section "config". `read` answers the
// number kept under `key`, or `fallback` when there is none; a stray number means what the window would make of it.
using TReadSetting = std::function<int(const wchar_t* key, int fallback)>;
using TWriteSetting = std::function<void(const wchar_t* key, int value)>;
TSettings ReadSettings(const TReadSetting& read);
void WriteSettings(TSettings settings, const TWriteSetting& write);

// In app/SettingsFile.cpp. A missing file or key gives the default.
TSettings LoadConfig(const WideString& fileName);
// False when the file cannot be written.
bool SaveConfig(const WideString& fileName, TSettings settings);

}  // namespace tamsenvue
