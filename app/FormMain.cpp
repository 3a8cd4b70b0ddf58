#include "app/FormMain.h"

#include "app/ClsUpdateThread.h"
#include "app/FormAbout.h"
#include "app/FormMsg.h"
#include "controls/buttons/CheckBox.h"
#include "controls/buttons/SpeedButton.h"
#include "controls/edit/Edit.h"
#include "framework/controls/ComboBox.h"
#include "framework/controls/Edit.h"
#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "framework/forms/TrayIcon.h"
#include "framework/system/Clipboard.h"
#include "framework/system/Files.h"
#include "framework/system/Timer.h"
#include "tree/columns/Header.h"

namespace tamsenvue {
namespace {

constexpr const wchar_t* kSettingsFile = L"trace.ini";
constexpr int kFrameMargin = 2;
constexpr int kTickMs = 200;
// What a number field means when it holds no number.
constexpr int kFieldDefault = 20;

void ShowCreateFailure(const WideString& fileName) {
  const WideString text = fileName + L" 파일 생성에 실패했습니다.";
  if (Application().GetTerminated()) {
    // Our own box needs the message loop, which has ended.
    Application().MessageBox(text, Application().GetTitle(), MB_OK | MB_ICONERROR);
  } else {
    ShowMsg(text);
  }
}

// Lets only digits and Backspace into a number field. True for Enter.
bool FilterNumberKey(wchar_t& key) {
  const bool entered = key == VK_RETURN;
  if (key != VK_BACK && (key < L'0' || key > L'9')) {
    key = 0;
  }
  return entered;
}

}  // namespace

// --- Life ------------------------------------------------------------------------------------------------------------

TFormTrace::TFormTrace(TComponent* owner) : TFormTrace(owner, ExtractFilePath(TApplication::GetExeName())) {}

TFormTrace::TFormTrace(TComponent* owner, WideString folder) : TFramelessForm(owner), FFolder(std::move(folder)) {}

void TFormTrace::Publish(TPropertyTable<TFormTrace>& table) {
  using T = TFormTrace;
  table.Field("pnlTop", &T::pnlTop);
  table.Field("btnStart", &T::btnStart);
  table.Field("cbxSaveMode", &T::cbxSaveMode);
  table.Field("cbxMode", &T::cbxMode);
  table.Field("cbxType", &T::cbxType);
  table.Field("edtNum", &T::edtNum);
  table.Field("edtAlpha", &T::edtAlpha);
  table.Field("cbxTopMost", &T::cbxTopMost);
  table.Field("lstTrace", &T::lstTrace);
  table.Field("lbDate", &T::lbDate);
  table.Field("TimerInit", &T::TimerInit);
  table.Field("PopupMenu1", &T::PopupMenu1);
  table.Field("ImageList1", &T::ImageList1);
  table.Method("FormCreate", &T::FormCreate);
  table.Method("FormDestroy", &T::FormDestroy);
  table.Method("FormKeyDown", &T::FormKeyDown);
  table.Method("FormPaint", &T::FormPaint);
  table.Method("TimerInitTimer", &T::TimerInitTimer);
  table.Method("TimerDateTimer", &T::TimerDateTimer);
  table.Method("pnlTopMouseDown", &T::pnlTopMouseDown);
  table.Method("btnStartClick", &T::btnStartClick);
  table.Method("btnClearClick", &T::btnClearClick);
  table.Method("btnFileSaveClick", &T::btnFileSaveClick);
  table.Method("btnIconifyClick", &T::btnIconifyClick);
  table.Method("btnMinimizeClick", &T::btnMinimizeClick);
  table.Method("btnToTrayClick", &T::btnToTrayClick);
  table.Method("cbxSaveModeChange", &T::cbxSaveModeChange);
  table.Method("cbxModeChange", &T::cbxModeChange);
  table.Method("cbxTypeChange", &T::cbxTypeChange);
  table.Method("cbxTopMostChange", &T::cbxTopMostChange);
  table.Method("edtNumKeyPress", &T::edtNumKeyPress);
  table.Method("edtAlphaKeyPress", &T::edtAlphaKeyPress);
  table.Method("miShowTraceClick", &T::miShowTraceClick);
  table.Method("A1Click", &T::A1Click);
  table.Method("miCloseClick", &T::miCloseClick);
  table.Method("MenuItem1Click", &T::MenuItem1Click);
  table.Method("N1Click", &T::N1Click);
}

void TFormTrace::FormCreate(TObject*) {
  SetupFrame(kFrameMargin);
  SetMinimumSize();
  CreateTrayIcon();
  FSettings = LoadConfig(FFolder + kSettingsFile);
  FList.emplace(*lstTrace, FSettings);
  FThreadedTimer = Create<TThreadedTimer>(this);
  FThreadedTimer->SetThreadPriority(tpIdle);
  FThreadedTimer->SetInterval(kTickMs);
  FCapture.emplace(static_cast<ICaptureHost&>(*this), FSettings, FFolder, OpenTraceFile);
  SetAlpha(FSettings.Alpha);
  TimerInit->SetEnabled(true);
}

void TFormTrace::CreateTrayIcon() {
  FTrayIcon = Create<TTrayIcon>(&Application());
  FreeNotification(FTrayIcon);
  FTrayIcon->SetPopupMenu(PopupMenu1);
  FTrayIcon->SetIcons(ImageList1);
  FTrayIcon->SetIconIndex(FTrayIconIndex);
  FTrayIcon->OnMouseUp = {this, &TFormTrace::TrayIconMouseUp};
  FTrayIcon->SetHint(L"Trace");
  FTrayIcon->SetVisible(true);
}

void TFormTrace::TimerInitTimer(TObject*) {
  TimerInit->SetEnabled(false);
  FList->SetTraceMode(FSettings.Mode);
  edtNum->SetText(std::to_wstring(FSettings.MaxCount));
  cbxMode->SetItemIndex(Ord(FSettings.Mode));
  cbxType->SetItemIndex(Ord(FSettings.AddType));
  cbxSaveMode->SetItemIndex(Ord(FSettings.SaveMode));
  cbxTopMost->SetChecked(FSettings.TopMost);
}

void TFormTrace::FormDestroy(TObject*) {
  SaveEverything();
  FCapture.reset();
  std::exchange(FThreadedTimer, nullptr)->Free();
  FList.reset();
  if (FTrayIcon != nullptr) {
    FTrayIcon->Free();
  }
}

// The program is about to end. Settings that cannot be written are not worth holding that up.
void TFormTrace::SaveEverything() {
  FCapture->Stop();
  FList->StoreColumnWidths(FSettings.ColWidth);
  SaveConfig(FFolder + kSettingsFile, FSettings);
}

void TFormTrace::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FTrayIcon) {
    FTrayIcon = nullptr;
  }
}

void TFormTrace::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_COPYDATA:
      WMCopyData(message);
      break;
    case WM_NCHITTEST:
      WMNCHitTest(message);
      break;
    case WM_MOVING:
      WMMoving(message);
      break;
    case WM_MOVE:
      WMMove(message);
      break;
    case WM_EXITSIZEMOVE:
      WMExitSizeMove(message);
      break;
    case WM_ENDSESSION:
      // Windows ends the process without another word.
      if (message.WParam != FALSE && FCapture) {
        SaveEverything();
      }
      break;
    default:
      inherited::Dispatch(message);
  }
}

// --- Capture ---------------------------------------------------------------------------------------------------------

void TFormTrace::WMCopyData(TMessage& message) {
  if (FCapture) {
    const auto* block = message.LParamAs<COPYDATASTRUCT>();
    FCapture->Receive(block != nullptr ? RecordOf(block->lpData, block->cbData) : std::string_view());
  }
}

void TFormTrace::btnStartClick(TObject*) {
  if (!btnStart->GetPressed()) {
    FCapture->Stop();
    return;
  }
  // Chosen before the timer can tick.
  FThreadedTimer->SetOnTimer(
      {this, FCapture->WritesToFile() ? &TFormTrace::TimerFileTimer : &TFormTrace::TimerCheckTimer});
  FCapture->Start();
}

void TFormTrace::TimerCheckTimer(TObject*) {
  FCapture->DrainToList();
}

void TFormTrace::TimerFileTimer(TObject*) {
  FCapture->DrainToFile();
}

void TFormTrace::ShowCapturing(bool capturing) {
  btnStart->SetPressed(capturing);
  btnStart->SetCaption(capturing ? L"Stop" : L"Start");
  cbxMode->SetEnabled(!capturing);
  cbxSaveMode->SetEnabled(!capturing);
}

void TFormTrace::ShowStatus(const WideString& text) {
  FList->AddStatus(text);
}

void TFormTrace::ShowFileFailure(const WideString& fileName) {
  ShowCreateFailure(fileName);
}

void TFormTrace::ShowRecords(TRecordQueue& queue) {
  FList->AddRecords(queue);
  // WM_PAINT would wait for a pause between the records.
  lstTrace->Update();
}

void TFormTrace::ToggleTrayIcon() {
  FTrayIconIndex = 1 - FTrayIconIndex;
  if (FTrayIcon != nullptr) {
    FTrayIcon->SetIconIndex(FTrayIconIndex);
  }
}

void TFormTrace::SetTicking(bool ticking) {
  FThreadedTimer->SetEnabled(ticking);
}

// --- Rows ------------------------------------------------------------------------------------------------------------

void TFormTrace::btnClearClick(TObject*) {
  FList->Clear();
}

void TFormTrace::btnFileSaveClick(TObject*) {
  if (FList->IsEmpty()) {
    ShowMsg(L"저장할 Trace 데이터가 없습니다.");
    return;
  }
  const TDateTime now = Now();
  WideString saved;
  try {
    saved = SaveTraceFile(FFolder, now, [this](TTraceFile& file) { FList->SaveTo(file); });
  } catch (const EStreamError&) {
    ShowCreateFailure(TraceFileName(now));
    return;
  }
  ShowMsg(ExtractFileName(saved) + L"에 저정 완료하였습니다.");
}

void TFormTrace::MenuItem1Click(TObject*) {
  if (lstTrace->GetSelectedCount() > 0) {
    TClipboard::SetAsText(FList->GetSelectedText());
    FList->AddStatus(L"클립보드에 저장하였습니다.");
  }
}

void TFormTrace::N1Click(TObject*) {
  lstTrace->DeleteSelectedNodes();
}

// While the list has the focus its menu's shortcuts take these keys first.
void TFormTrace::FormKeyDown(TObject* sender, WORD& key, TShiftState shift) {
  if (shift.Has(ssCtrl) && (key == 'C' || key == 'c')) {
    MenuItem1Click(sender);
  } else if (!shift.Has(ssCtrl) && key == VK_DELETE) {
    N1Click(sender);
  }
}

// --- Settings --------------------------------------------------------------------------------------------------------

void TFormTrace::cbxModeChange(TObject*) {
  FSettings.Mode = static_cast<TTraceMode>(cbxMode->GetItemIndex());
  FList->SetTraceMode(FSettings.Mode);
}

void TFormTrace::cbxTypeChange(TObject*) {
  FSettings.AddType = static_cast<TAddType>(cbxType->GetItemIndex());
  FList->AddTypeChanged();
}

void TFormTrace::cbxSaveModeChange(TObject*) {
  FSettings.SaveMode = static_cast<TSaveMode>(cbxSaveMode->GetItemIndex());
  FList->AddStatus(FSettings.SaveMode == TSaveMode::File ? L"트레이스 정보를 파일로 바로 저장"
                                                         : L"리스트로 트레이스 보기");
}

void TFormTrace::cbxTopMostChange(TObject*) {
  Hide();
  FSettings.TopMost = cbxTopMost->GetChecked();
  SetFormStyle(FSettings.TopMost ? fsStayOnTop : fsNormal);
  FList->AddStatus(FSettings.TopMost ? L"폼을 최상위로..." : L"폼을 정상모드로...");
  Show();
}

void TFormTrace::edtNumKeyPress(TObject*, wchar_t& key) {
  if (FilterNumberKey(key)) {
    FSettings.MaxCount = StrToIntDef(edtNum->GetText(), kFieldDefault);
    FList->AddStatus(Format(L"리스트 최대 : %d", FSettings.MaxCount));
  }
}

void TFormTrace::edtAlphaKeyPress(TObject*, wchar_t& key) {
  if (FilterNumberKey(key)) {
    SetAlpha(std::clamp(StrToIntDef(ToWide(edtAlpha->GetText()), kFieldDefault), 0, kOpaque));
    FList->AddStatus(Format(L"알파 블랜딩 : %d", FSettings.Alpha));
  }
}

// The settings file may hold any number: the window shows and takes the nearest opacity, and the number is kept.
void TFormTrace::SetAlpha(int value) {
  FSettings.Alpha = value;
  const int opacity = std::clamp(value, 0, kOpaque);
  edtAlpha->pSetText(std::to_string(opacity));
  SetAlphaBlendValue(static_cast<std::uint8_t>(opacity));
}

// --- The window ------------------------------------------------------------------------------------------------------

void TFormTrace::FormPaint(TObject*) {
  TCanvas& canvas = GetCanvas();
  canvas.GetBrush().SetColor(clWhite);
  canvas.GetPen().SetColor(clBlack);
  canvas.Rectangle(GetClientRect());
}

void TFormTrace::TimerDateTimer(TObject*) {
  lbDate->SetCaption(DateTimeToStr(Now()) + std::to_wstring(FTrayIconIndex));
}

void TFormTrace::pnlTopMouseDown(TObject*, TMouseButton button, TShiftState, int, int) {
  if (GetAlign() != alClient) {
    DragWindow(button);
  }
}

void TFormTrace::btnMinimizeClick(TObject*) {
  Hide();
  if (GetAlign() != alClient) {
    FNormalBounds = GetBoundsRect();
    SetAlign(alClient);
  } else {
    SetAlign(alNone);
    SetBoundsRect(FNormalBounds);
  }
  Show();
}

void TFormTrace::btnIconifyClick(TObject*) {
  Application().Minimize();
}

void TFormTrace::btnToTrayClick(TObject*) {
  TTrayIcon::Minimize();
}

void TFormTrace::TrayIconMouseUp(TObject*, TMouseButton button, TShiftState, int, int) {
  if (button == mbRight) {
    FTrayIcon->ShowMenu();
  }
}

void TFormTrace::miShowTraceClick(TObject*) {
  TTrayIcon::Restore();
}

void TFormTrace::miCloseClick(TObject*) {
  Close();
}

void TFormTrace::A1Click(TObject*) {
  const auto frmAbout = MakeOwned<TfrmAbout>(this);
  frmAbout->ShowModal();
}

// The smallest window still shows every control of the title bar side by side, the label that grips it among them,
// and the list's header and one row above its scroll bar.
void TFormTrace::SetMinimumSize() {
  int leftControls = 0, rightControls = 0;
  for (const TControl* control : pnlTop->GetControls()) {
    if (control->GetAnchors().Has(akRight)) {
      rightControls = std::max<int>(rightControls, pnlTop->GetWidth() - control->GetLeft());
    } else {
      leftControls = std::max<int>(leftControls, control->GetBoundsRect().right);
    }
  }
  const int width = GetWidth() - pnlTop->GetWidth() + leftControls + rightControls;
  const int height = GetHeight() - lstTrace->GetHeight() + lstTrace->GetHeader().GetHeight() +
                     lstTrace->GetDefaultNodeHeight() + ::GetSystemMetrics(SM_CYHSCROLL);
  GetConstraints().SetLimits({width, height}, {});
}

void TFormTrace::WMNCHitTest(TMessage& message) {
  if (const auto edge = ResizeHitTest(ScreenToClient(message.Point()), GetBoundsRect().Size())) {
    message.Result = *edge;
  } else {
    inherited::Dispatch(message);
  }
}

void TFormTrace::WMMoving(TMessage& message) {
  RECT& dragged = *message.LParamAs<RECT>();
  dragged = FEdgeSnap.Moving(dragged, TScreen::GetCursorPos(), {TScreen::GetWidth(), TScreen::GetHeight()});
  message.Result = TRUE;
}

void TFormTrace::WMMove(TMessage& message) {
  TRect window;
  ::GetWindowRect(GetHandle(), &window);
  FEdgeSnap.Moved(window.TopLeft());
  inherited::Dispatch(message);
}

void TFormTrace::WMExitSizeMove(TMessage& message) {
  FEdgeSnap.MoveEnded();
  inherited::Dispatch(message);
}

}  // namespace tamsenvue
