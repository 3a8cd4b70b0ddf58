#include "controls/edit/EditMessages.h"

#include "controls/edit/BaseEdit.h"
#include "framework/core/Handle.h"

namespace tamsenvue {
namespace {

// They make no sense for one line that the control draws itself; the answer is 0.
constexpr UINT kIgnoredMessages[] = {
    EM_FMTLINES, EM_GETFIRSTVISIBLELINE, EM_GETHANDLE,    EM_GETMARGINS,       EM_GETPASSWORDCHAR,
    EM_GETTHUMB, EM_GETWORDBREAKPROC,    EM_LINEFROMCHAR, EM_LINEINDEX,        EM_LINESCROLL,
    EM_SCROLL,   EM_SCROLLCARET,         EM_SETHANDLE,    EM_SETMARGINS,       EM_SETPASSWORDCHAR,
    EM_SETRECT,  EM_SETRECTNP,           EM_SETTABSTOPS,  EM_SETWORDBREAKPROC,
};

AnsiString TextOf(const TMessage& message) {
  const auto* text = message.LParamAs<const wchar_t>();
  return text != nullptr ? ToAnsi(text) : AnsiString();
}

template <class T>
void WriteIfGiven(T* destination, const T& value) {
  if (destination != nullptr) {
    *destination = value;
  }
}

DECLARE_HANDLE_OWNER(TWindowsHook, HHOOK, ::UnhookWindowsHookEx);

bool IsSenderOnlyRequest(const MSG& message) {
  return (message.message == EM_POSFROMCHAR || message.message == EM_SETPASSWORDCHAR) &&
         dynamic_cast<TOdcBaseEdit*>(FindControl(message.hwnd)) != nullptr;
}

// Each fetch of a message passes through here, whichever loop fetches it.
LRESULT CALLBACK VoidSenderOnlyRequests(int code, WPARAM removal, LPARAM fetched) {
  if (auto& message = *reinterpret_cast<MSG*>(fetched);
      code == HC_ACTION && (removal & PM_REMOVE) != 0 && IsSenderOnlyRequest(message)) {
    message.message = WM_NULL;
  }
  return ::CallNextHookEx(nullptr, code, removal, fetched);
}

}  // namespace

bool IsForeignMessage() {
  return ::InSendMessage() != FALSE;
}

void RefusePostedEditRequests() {
  thread_local const TWindowsHook hook(
      ::SetWindowsHookExW(WH_GETMESSAGE, VoidSenderOnlyRequests, nullptr, ::GetCurrentThreadId()));
  if (!hook) {
    RaiseLastOSError();
  }
}

bool TEditMessages::Answer(TMessage& message) {
  std::optional<LRESULT> result = std::ranges::count(kIgnoredMessages, message.Msg) > 0 ? 0 : Query(message);
  if (!result) {
    result = Command(message);
  }
  message.Result = result.value_or(message.Result);
  return result.has_value();
}

std::optional<LRESULT> TEditMessages::Query(const TMessage& message) {
  switch (message.Msg) {
    case WM_GETTEXT:
      return WMGetText(message);
    case WM_GETTEXTLENGTH:
    case EM_LINELENGTH:
      return CountOf(GetReadableText());
    case EM_GETLINE:
      return EMGetLine(message);
    case EM_GETLINECOUNT:
      return 1;
    case EM_GETSEL:
      return EMGetSel(message);
    case EM_CANUNDO:
      return FEdit.GetCanUndo();
    case EM_GETLIMITTEXT:
      return FEdit.GetMaxLength();
    case EM_GETMODIFY:
      return FEdit.GetModified();
    case EM_GETRECT:
      WriteIfGiven<RECT>(message.LParamAs<RECT>(), FEdit.GetTextRect());
      return 0;
    case EM_CHARFROMPOS:
      return MAKELRESULT(FEdit.CalcMouseRow(message.Point().x), FEdit.CalcMouseCol(message.Point().y));
    case EM_POSFROMCHAR:
      return EMPosFromChar(message);
    default:
      return std::nullopt;
  }
}

std::optional<LRESULT> TEditMessages::Command(const TMessage& message) {
  switch (message.Msg) {
    case WM_SETTEXT:
      FEdit.pSetText(TextOf(message));
      return TRUE;
    case WM_COPY:
      FEdit.CopyToClipboard();
      return 0;
    case WM_CUT:
      FEdit.CutToClipboard();
      return 0;
    case WM_PASTE:
      FEdit.PasteFromClipboard();
      return 0;
    case WM_CLEAR:
      FEdit.ClearSelection();
      return 0;
    case EM_REPLACESEL:
      EMReplaceSel(message);
      return 0;
    case EM_SETSEL:
      EMSetSel(static_cast<int>(message.WParam), static_cast<int>(message.LParam));
      return 0;
    case EM_LIMITTEXT:
      FEdit.SetMaxLength(static_cast<int>(message.WParam));
      return 0;
    case EM_SETMODIFY:
      FEdit.SetModified(message.WParam != 0);
      return 0;
    case EM_SETREADONLY:
      FEdit.SetReadOnly(message.WParam != 0);
      return TRUE;
    case EM_UNDO:
      FEdit.Undo();
      return FEdit.GetCanUndo();
    case EM_EMPTYUNDOBUFFER:
      FEdit.FModel.ClearUndoSteps();
      return 0;
    default:
      return std::nullopt;
  }
}

WideString TEditMessages::GetReadableText() const {
  return FEdit.AllowCopyPaste() || !IsForeignMessage() ? ToWide(FEdit.GetText()) : WideString();
}

int TEditMessages::ToIndex(int position) const {
  return CountOf(ToWide(FEdit.Copy(1, position - 1)));
}

// A negative index is the end of the text.
int TEditMessages::ToPosition(int index) const {
  const AnsiString& text = FEdit.GetText();
  std::size_t offset = 0;
  for (; index != 0 && offset<text.size(); index -= index> 0 ? 1 : 0) {
    offset += CharLength(text, offset);
  }
  return static_cast<int>(offset) + 1;
}

LRESULT TEditMessages::WMGetText(const TMessage& message) const {
  auto* buffer = message.LParamAs<wchar_t>();
  if (buffer == nullptr || message.WParam == 0) {
    return 0;
  }
  const std::size_t count = GetReadableText().copy(buffer, message.WParam - 1);
  buffer[count] = L'\0';
  return static_cast<LRESULT>(count);
}

// The buffer's first word is its size.
LRESULT TEditMessages::EMGetLine(const TMessage& message) const {
  auto* buffer = message.LParamAs<wchar_t>();
  return buffer != nullptr ? static_cast<LRESULT>(GetReadableText().copy(buffer, buffer[0])) : 0;
}

LRESULT TEditMessages::EMGetSel(const TMessage& message) const {
  const TEditRange selection = FEdit.GetModel().GetSelection();
  const int start = ToIndex(selection.Start);
  const int end = ToIndex(selection.End());
  WriteIfGiven(message.WParamAs<int*>(), start);
  WriteIfGiven(message.LParamAs<int>(), end);
  return MAKELRESULT(start, end);
}

LRESULT TEditMessages::EMPosFromChar(const TMessage& message) const {
  const TPoint point(FEdit.CalcPositionX(ToPosition(static_cast<int>(message.WParam))), 0);
  // The system does not translate this pointer, so from another program it is just a number.
  if (!IsForeignMessage()) {
    WriteIfGiven<POINT>(message.LParamAs<POINT>(), point);
  }
  return point.ToLParam();
}

void TEditMessages::EMSetSel(int start, int end) {
  if (start < 0) {
    FEdit.SetSelLength(0);
  } else if (start == 0 && end < 0) {
    FEdit.SelectAll();
  } else {
    const auto [first, last] = std::minmax({ToPosition(start), ToPosition(end)});
    FEdit.MoveCaret(first, TCaretMove::Collapse);
    FEdit.Select({first, last - first});
  }
}

void TEditMessages::EMReplaceSel(const TMessage& message) {
  FEdit.SetSelText(TextOf(message));
  if (message.WParam == 0) {
    FEdit.ClearUndo();
  }
}

}  // namespace tamsenvue
