#include "support/core/OdcApplication.h"

#include "framework/core/Scope.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "framework/system/Files.h"
#include "framework/system/Resources.h"
#include "support/system/IniCtrl.h"
#include "support/system/Themes.h"

namespace tamsenvue {
namespace {

constexpr TOdcTimerIdent kFirstTimerIdent = 0xFD01;
constexpr int kMaxTimers = 250;
constexpr int kPatternSize = 8;
constexpr int kCustomCheckImages = 6;
constexpr int kMillisecondsPerSecond = 1000;

constinit TOdcApplication* Instance = nullptr;

std::int64_t ReadCounter(decltype(&::QueryPerformanceCounter) query) {
  LARGE_INTEGER value{};
  query(&value);
  return value.QuadPart;
}

TSize SystemCheckSize() {
  constexpr WORD kCheckBoxesBitmap = 32759;  // OBM_CHECKBOXES
  constexpr int kColumns = 4;
  constexpr int kRows = 3;
  const TBitmapHandle bitmap(::LoadBitmapW(nullptr, MAKEINTRESOURCEW(kCheckBoxesBitmap)));
  BITMAP info{};
  ::GetObjectW(bitmap.get(), sizeof info, &info);
  return {info.bmWidth / kColumns, info.bmHeight / kRows};
}

WideString DescribeSender(const TObject& sender) {
  const auto* component = dynamic_cast<const TComponent*>(&sender);
  return component != nullptr && !component->GetName().empty()
             ? Format(L"%s (Name: %s): ", sender.ClassName(), component->GetName())
             : Format(L"%s: ", sender.ClassName());
}

void SetSystemTheming(bool themed) {
  if (const auto set = OdcXPStyles().SetThemeAppProperties) {
    set(themed ? STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS : 0);
  }
}

void SendThemeChangedBelow(const TWinControl& parent) {
  for (int index = 0; index < parent.GetControlCount(); ++index) {
    if (auto* child = dynamic_cast<TWinControl*>(parent.GetControl(index))) {
      SendThemeChangedBelow(*child);
      if (child->HandleAllocated()) {
        child->Perform(WM_THEMECHANGED);
      }
    }
  }
}

}  // namespace

TOdcApplication& OdcApplication() {
  Assert(Instance != nullptr, "The support library is not running");
  return *Instance;
}

void OdcCreateApplication() {
  Instance = Create<TOdcApplication>(nullptr);
}

void OdcFreeApplication() {
  Instance->Free();
  Instance = nullptr;
}

// The mutex, the pool and the settings are made in this order, and freed in the opposite one.
TOdcApplication::TOdcApplication(TComponent* owner) : inherited(owner), FCheckSize(SystemCheckSize()) {
  if (!IsDesigning() && !IsLibrary()) {
    DetectPrevInstance();
  }
  FTimerPool = MakeOwned<TOdcTimerPool>(nullptr, kTimerPoolTick);
  FIniCtrl = MakeOwned<TOdcIniCtrl>(nullptr);
  FFrequency = ReadCounter(::QueryPerformanceFrequency);
}

TOdcApplication::~TOdcApplication() {
  FIniCtrl.reset();
  FBitmap.Assign(nullptr);
  FBrushBitmap.Assign(nullptr);
  FTimerPool.reset();
  FMutex.reset();
}

void TOdcApplication::DetectPrevInstance() {
  const WideString name = UpperCase(ExtractFileName(ProgramFileName()));
  FMutex.reset(::CreateMutexW(nullptr, FALSE, name.c_str()));
  FPrevInstance = FMutex != nullptr && ::GetLastError() == ERROR_ALREADY_EXISTS;
}

WideString TOdcApplication::GetDefaultRegPath() const {
  const WideString& title = Application().GetTitle();
  WideString path = L"Software\\";
  for (const WideString& level : {FCompany, title.empty() ? ProgramFileName() : title, FVersion}) {
    path += level;
    if (!path.ends_with(L'\\')) {
      path += L'\\';
    }
  }
  return path;
}

void TOdcApplication::SetEditMode(TOdcEditModes value) {
  if (Store(FEditMode, value)) {
    OnEditModeChange(this);
  }
}

bool TOdcApplication::GetXPThemesSupported() {
  const auto isActive = OdcXPStyles().IsThemeActive;
  return isActive != nullptr && isActive() != FALSE;
}

void TOdcApplication::SetXPThemeSupport(bool value) {
  if ((value && !GetXPThemesSupported()) || !Store(FXPThemeSupport, value) || IsDesigning() || !OdcXPThemesLoaded()) {
    return;
  }
  ::SendMessageW(Application().GetHandle(), WM_THEMECHANGED, 0, 0);
  if (value || !FXPOdcOnly) {
    SetSystemTheming(value);
  }
  DoThemeChange();
}

void TOdcApplication::SetXPOdcOnly(bool value) {
  if (Store(FXPOdcOnly, value) && value && !FXPThemeSupport) {
    SetSystemTheming(true);
    DoThemeChange();
  }
}

void TOdcApplication::DoThemeChange() {
  const std::span<TCustomForm* const> forms = Screen().GetForms();
  for (TCustomForm* form : std::vector(forms.begin(), forms.end())) {
    if (form->GetVisible()) {
      form->NotifyControls(CM_ODCTHEMECHANGED);
      SendThemeChangedBelow(*form);
      if (!FXPOdcOnly) {
        form->Perform(WM_THEMECHANGED);
      }
    }
  }
}

TOdcTimerIdent TOdcApplication::AddTimer(TOdcTimerInterval interval, const TNotifyEvent& onTimer) {
  return AddTimerExt(interval, true, TOdcTimerItem::kEndless, onTimer);
}

TOdcTimerIdent TOdcApplication::AddTimerExt(TOdcTimerInterval interval, bool enabled, int callCount,
                                            const TNotifyEvent& onTimer) {
  for (TOdcTimerIdent ident = kFirstTimerIdent; ident < kFirstTimerIdent + kMaxTimers; ++ident) {
    if (GetTimer(ident) == nullptr) {
      FTimerPool->AddTimerExt(ident, interval, enabled, callCount, onTimer);
      return ident;
    }
  }
  return 0;
}

const TBitmap& TOdcApplication::GetBrushBitmap(TColor color) {
  if (Store(FBrushColor, color) || FBrushBitmap.GetEmpty()) {
    FBrushBitmap.SetSize(kPatternSize, kPatternSize);
    for (int y = 0; y < kPatternSize; ++y) {
      for (int x = 0; x < kPatternSize; ++x) {
        FBrushBitmap.GetCanvas().SetPixel(x, y, (x + y) % 2 != 0 ? color : clWhite);
      }
    }
  }
  return FBrushBitmap;
}

const TBitmap& TOdcApplication::GetBitmap() {
  if (FBitmap.GetEmpty()) {
    FBitmap.Assign(&GetBrushBitmap(clBlack));
  }
  return FBitmap;
}

int TOdcApplication::GetCheckCustomWidth() const {
  return FCheckBitmap.GetWidth() / kCustomCheckImages;
}

void TOdcApplication::LogException(TObject* sender) {
  if (std::current_exception() == nullptr) {
    return;
  }
  WithCurrentException([&](const Exception& error) {
    const WideString origin = sender != nullptr ? DescribeSender(*sender) : WideString();
    LogWrite(origin + Format(L"%s, Address: %p", error.GetMessage(), error.GetAddress()));
  });
}

void TOdcApplication::HandleException(TObject* sender, const Exception& error) {
  bool cancel = false;
  OnException(sender, error, cancel);
  if (cancel) {
    return;
  }
  if (FOptions.Has(aoLogException)) {
    LogException(sender);
  }
  Application().ShowException(error);
}

void TOdcApplication::STWStart() {
  FSTWStart = ReadCounter(::QueryPerformanceCounter);
}

std::int64_t TOdcApplication::STWStop() const {
  return static_cast<std::int64_t>(STWStopExt() * kMillisecondsPerSecond);
}

double TOdcApplication::STWStopExt() const {
  const std::int64_t elapsed = ReadCounter(::QueryPerformanceCounter) - FSTWStart;
  return FFrequency != 0 ? static_cast<double>(elapsed) / GetTimerFrequency() : 0;
}

bool TOdcApplication::QuitWindows(TOdcExitCode exitCode) {
  const bool accepted = OdcEndSession(exitCode);
  if (accepted) {
    Application().Terminate();
  }
  return accepted;
}

}  // namespace tamsenvue
