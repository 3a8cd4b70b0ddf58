#pragma once

#include "framework/graphics/Bitmap.h"
#include "support/core/OdcTypes.h"
#include "support/core/Timers.h"
#include "support/system/Log.h"
#include "support/system/Session.h"

namespace tamsenvue {

DECLARE_ENUM(TOdcApplicationOption, aoAutoRealizePalette, aoMouseCtrlActive, aoLogAlwaysClear, aoLogException,
             aoLogHeader, aoLogNr, aoLogTime, aoLogDate);
using TOdcApplicationOptions = TSet<TOdcApplicationOption>;
using TOdcExceptionEvent = TEvent<void(TObject* sender, const Exception& error, bool& cancel)>;

class TOdcIniCtrl;

// The services and settings that all of the library's controls share.
class TOdcApplication : public TComponent {
  DECLARE_CLASS(TOdcApplication, TComponent);

 public:
  static constexpr TOdcTimerInterval kTimerPoolTick = 50;

  explicit TOdcApplication(TComponent* owner);
  ~TOdcApplication() override;

  // Whether the program was already running when this instance started.
  bool GetPrevInstance() const { return FPrevInstance; }
  const WideString& GetCompany() const { return FCompany; }
  void SetCompany(const WideString& value) { FCompany = value; }
  const WideString& GetVersion() const { return FVersion; }
  void SetVersion(const WideString& value) { FVersion = value; }
  // "Software", the company, the application's title and the version, each with a backslash; empty ones are left out.
  WideString GetDefaultRegPath() const;
  // The settings store of the whole application.
  TOdcIniCtrl& GetIniCtrl() const { return *FIniCtrl; }
  // How slowly OdcExplodeForm animates.
  std::uint8_t GetExplodeDelay() const { return FExplodeDelay; }
  void SetExplodeDelay(std::uint8_t value) { FExplodeDelay = value; }

  TOdcApplicationOptions GetOptions() const { return FOptions; }
  void SetOptions(TOdcApplicationOptions value) { FOptions = value; }
  // The keyboard's state, as the edits last saw it.
  TOdcEditModes GetEditMode() const { return FEditMode; }
  void SetEditMode(TOdcEditModes value);

  // --- Themes --------------------------------------------------------------------------------------------------------
  // Whether the system has visual styles switched on.
  static bool GetXPThemesSupported();
  bool GetUseXPThemes() const { return FXPThemeSupport && GetXPThemesSupported(); }
  // The master switch. It cannot be switched on while the system has no visual styles.
  bool GetXPThemeSupport() const { return FXPThemeSupport; }
  void SetXPThemeSupport(bool value);
  // Sets the master switch to what the system supports, and tells nobody.
  void InitXPSupport() { FXPThemeSupport = GetXPThemesSupported(); }
  // Whether the master switch leaves the system's own controls and frames themed.
  bool GetXPOdcOnly() const { return FXPOdcOnly; }
  void SetXPOdcOnly(bool value);
  // Whether combo boxes draw themed too.
  bool GetXPComboBox() const { return FXPComboBox; }
  // Tells the controls of all visible forms.
  void DoThemeChange();

  // --- Pooled timers -------------------------------------------------------------------------------------------------
  // These answer the timer's ident, or 0 when all are taken.
  TOdcTimerIdent AddTimer(TOdcTimerInterval interval, const TNotifyEvent& onTimer);
  TOdcTimerIdent AddTimerExt(TOdcTimerInterval interval, bool enabled, int callCount, const TNotifyEvent& onTimer);
  void RemoveTimer(TOdcTimerIdent ident) { FTimerPool->RemoveTimer(ident); }
  TOdcTimerItem* GetTimer(TOdcTimerIdent ident) const { return FTimerPool->GetTimer(ident); }

  // --- Patterns ------------------------------------------------------------------------------------------------------
  // A checkerboard of white and the colour. It is the same bitmap each time.
  const TBitmap& GetBrushBitmap(TColor color);
  // A checkerboard of white and black.
  const TBitmap& GetBitmap();

  // --- Check boxes ---------------------------------------------------------------------------------------------------
  // The size of one of the system's images.
  int GetCheckWidth() const { return FCheckSize.cx; }
  int GetCheckHeight() const { return FCheckSize.cy; }
  // A strip of six images of the program's own, and the size of one; empty until it is set.
  const TBitmap& GetCheckBitmap() const { return FCheckBitmap; }
  void SetCheckBitmap(const TBitmap& value) { FCheckBitmap.Assign(&value); }
  int GetCheckCustomWidth() const;
  int GetCheckCustomHeight() const { return FCheckBitmap.GetHeight(); }

  // --- Log and exceptions --------------------------------------------------------------------------------------------
  TOdcLog& GetLog() { return FLog; }
  void LogWrite(const WideString& text) { FLog.Write(text); }
  // Logs the exception that is being handled, if there is one.
  void LogException(TObject* sender);
  // A handler for the framework application's OnException: unless OnException cancels, the error is logged, if the
  // options say so, and shown.
  void HandleException(TObject* sender, const Exception& error);

  // --- Stopwatch -----------------------------------------------------------------------------------------------------
  void STWStart();
  // The time since STWStart: in whole milliseconds, and in seconds.
  std::int64_t STWStop() const;
  double STWStopExt() const;
  // In counts per second.
  double GetTimerFrequency() const { return static_cast<double>(FFrequency); }

  // Ends the session and, if Windows agrees, the message loop.
  static bool QuitWindows(TOdcExitCode exitCode);

  TNotifyEvent OnEditModeChange;
  TOdcExceptionEvent OnException;

 protected:
  bool FXPComboBox = false;

 private:
  static constexpr std::uint8_t kDefaultExplodeDelay = 3;

  void DetectPrevInstance();

  TOwned<TOdcIniCtrl> FIniCtrl;
  TKernelHandle FMutex;
  bool FPrevInstance = false;
  WideString FCompany;
  WideString FVersion;
  std::uint8_t FExplodeDelay = kDefaultExplodeDelay;
  TOdcApplicationOptions FOptions{aoMouseCtrlActive, aoLogAlwaysClear, aoLogHeader, aoLogNr};
  TOdcEditModes FEditMode{emInsert};
  bool FXPThemeSupport = true;
  bool FXPOdcOnly = false;
  TOwned<TOdcTimerPool> FTimerPool;
  TBitmap FBitmap;
  TBitmap FBrushBitmap;
  TColor FBrushColor = clNone;
  TSize FCheckSize;
  TBitmap FCheckBitmap;
  TOdcLog FLog{*this};
  std::int64_t FFrequency = 0;
  std::int64_t FSTWStart = 0;
};

// Exists while the support library's unit runs, which calls the other two.
TOdcApplication& OdcApplication();
void OdcCreateApplication();
void OdcFreeApplication();

}  // namespace tamsenvue
