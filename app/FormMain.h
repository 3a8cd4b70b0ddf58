#pragma once

#include <optional>

#include "app/Capture.h"
#include "app/EdgeSnap.h"
#include "app/FramelessForm.h"
#include "app/TraceList.h"

namespace tamsenvue {

class TComboBox;
class TEdit;
class TImageList;
class TOdcCheckBox;
class TOdcEdit;
class TOdcSpeedButton;
class TThreadedTimer;
class TTimer;
class TTrayIcon;

// The main window. It joins the controls of resources/app/FormMain.form to the settings, the list and the capture.
//
// A record's road: WMCopyData hands it to the capture, which queues it, and returns at once, since its sender is
// waiting; the threaded timer's next tick has the capture move the whole queue into the list, or into the live file.
class TFormTrace : public TFramelessForm, private ICaptureHost {
  DECLARE_CLASS(TFormTrace, TFramelessForm);

 public:
  // The settings and the trace files are kept in `folder`, which ends with a backslash. By default it is the program's.
  explicit TFormTrace(TComponent* owner);
  TFormTrace(TComponent* owner, WideString folder);

  void Dispatch(TMessage& message) override;

 protected:
  static void Publish(TPropertyTable<TFormTrace>& table);
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // Life
  void FormCreate(TObject* sender);
  void FormDestroy(TObject* sender);
  void TimerInitTimer(TObject* sender);
  void CreateTrayIcon();
  void SaveEverything();

  // Capture
  void WMCopyData(TMessage& message);
  void btnStartClick(TObject* sender);
  void TimerCheckTimer(TObject* sender);
  void TimerFileTimer(TObject* sender);
  void ShowCapturing(bool capturing) override;
  void ShowStatus(const WideString& text) override;
  void ShowFileFailure(const WideString& fileName) override;
  void ShowRecords(TRecordQueue& queue) override;
  void ToggleTrayIcon() override;
  void SetTicking(bool ticking) override;

  // Rows
  void btnClearClick(TObject* sender);
  void btnFileSaveClick(TObject* sender);
  void MenuItem1Click(TObject* sender);
  void N1Click(TObject* sender);
  void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);

  // Settings
  void cbxModeChange(TObject* sender);
  void cbxTypeChange(TObject* sender);
  void cbxSaveModeChange(TObject* sender);
  void cbxTopMostChange(TObject* sender);
  void edtNumKeyPress(TObject* sender, wchar_t& key);
  void edtAlphaKeyPress(TObject* sender, wchar_t& key);
  void SetAlpha(int value);

  // The window
  void FormPaint(TObject* sender);
  void TimerDateTimer(TObject* sender);
  void pnlTopMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void btnMinimizeClick(TObject* sender);
  void btnIconifyClick(TObject* sender);
  void btnToTrayClick(TObject* sender);
  void TrayIconMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void miShowTraceClick(TObject* sender);
  void miCloseClick(TObject* sender);
  void A1Click(TObject* sender);
  void SetMinimumSize();
  void WMNCHitTest(TMessage& message);
  void WMMoving(TMessage& message);
  void WMMove(TMessage& message);
  void WMExitSizeMove(TMessage& message);

  TWinControl* pnlTop = nullptr;
  TOdcSpeedButton* btnStart = nullptr;
  TComboBox* cbxSaveMode = nullptr;
  TComboBox* cbxMode = nullptr;
  TComboBox* cbxType = nullptr;
  TEdit* edtNum = nullptr;
  TOdcEdit* edtAlpha = nullptr;
  TOdcCheckBox* cbxTopMost = nullptr;
  TStringTree* lstTrace = nullptr;
  TLabel* lbDate = nullptr;
  TTimer* TimerInit = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TImageList* ImageList1 = nullptr;

  WideString FFolder;
  TSettings FSettings;
  std::optional<TTraceList> FList;
  TThreadedTimer* FThreadedTimer = nullptr;
  // From FormCreate to FormDestroy.
  std::optional<TCapture> FCapture;
  TTrayIcon* FTrayIcon = nullptr;
  int FTrayIconIndex = 0;
  TRect FNormalBounds;
  TEdgeSnap FEdgeSnap;
};

}  // namespace tamsenvue
