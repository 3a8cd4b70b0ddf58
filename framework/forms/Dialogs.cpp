#include "framework/forms/Dialogs.h"

#include "framework/core/Handle.h"

namespace tamsenvue {

TModalResult AskYesNoAllCancel(const WideString& question, const WideString& caption) {
  const std::array<TASKDIALOG_BUTTON, 4> buttons{
      {{mrYes, L"&Yes"}, {mrNo, L"&No"}, {mrCancel, L"Cancel"}, {mrAll, L"&All"}}};
  TASKDIALOGCONFIG dialog{};
  dialog.cbSize = sizeof dialog;
  dialog.hwndParent = ::GetActiveWindow();
  dialog.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
  dialog.pszWindowTitle = caption.c_str();
  dialog.pszContent = question.c_str();
  dialog.cButtons = buttons.size();
  dialog.pButtons = buttons.data();

  TModalResult answer = mrCancel;
  if (const HRESULT result = ::TaskDialogIndirect(&dialog, &answer, nullptr, nullptr); FAILED(result)) {
    throw EOSError(SysErrorMessage(result), result);
  }
  return answer;
}

}  // namespace tamsenvue
