#include "support/SupportUnit.h"

#include "framework/Framework.h"
#include "support/appearance/FaceController.h"
#include "support/core/OdcApplication.h"
#include "support/lists/GlobalContainer.h"
#include "support/system/IniCtrl.h"
#include "support/system/SystemInfo.h"
#include "support/system/Themes.h"
#include "support/system/WndProcComponent.h"

namespace tamsenvue {
namespace {

constinit TOdcXPThemeManager* ThemeManager = nullptr;

void Start() {
  FrameworkUnit.Enter();
  OdcLoadXPStyles();
  OdcSIReadVersion();
  ThemeManager = Create<TOdcXPThemeManager>(nullptr);
  OdcCreateApplication();
  OdcCreateContainer();
  RegisterClasses<TOdcIniCtrl, TOdcTimerPool, TOdcXPThemeManager>();
  RegisterClasses<TOdcFaceController>();
  RegisterFaceSettingClasses();
}

void Stop() {
  OdcFreeContainer();
  OdcFreeApplication();
  std::exchange(ThemeManager, nullptr)->Free();
  OdcFreeXPStyles();
  FrameworkUnit.Leave();
}

}  // namespace

constinit TUnit SupportUnit(Start, Stop);

}  // namespace tamsenvue
