#include "app/Settings.h"

namespace tamsenvue {
namespace {

// Passes each setting, as the number that the file holds, through `exchange(key, value)`.
template <class Exchange>
void ExchangeSettings(TSettings& settings, Exchange exchange) {
  const auto number = [&](const wchar_t* key, auto value) { return exchange(key, static_cast<int>(value)); };
  settings.Alpha = number(L"alpha", settings.Alpha);
  settings.MaxCount = number(L"max", settings.MaxCount);
  settings.AddType = number(L"type", settings.AddType) == 1 ? TAddType::Bottom : TAddType::Top;
  settings.Mode = number(L"ver", settings.Mode) != 0 ? TTraceMode::Trace12 : TTraceMode::Trace10;
  settings.TopMost = number(L"topmost", settings.TopMost) != 0;
  for (int column = 0; column < kTraceColumnCount; ++column) {
    settings.ColWidth[column] = number(kTraceColumns[column].WidthKey, settings.ColWidth[column]);
  }
  settings.SaveMode = number(L"save mode", settings.SaveMode) == 1 ? TSaveMode::File : TSaveMode::List;
}

}  // namespace

TSettings ReadSettings(const TReadSetting& read) {
  TSettings settings;
  ExchangeSettings(settings, read);
  return settings;
}

void WriteSettings(TSettings settings, const TWriteSetting& write) {
  ExchangeSettings(settings, [&](const wchar_t* key, int value) {
    write(key, value);
    return value;
  });
}

}  // namespace tamsenvue
