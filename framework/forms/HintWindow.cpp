#include "framework/forms/HintWindow.h"

#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"

namespace tamsenvue {
namespace {

constexpr int kMarginX = 4;
constexpr int kMarginY = 2;
constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

}  // namespace

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
  SetVisible(false);
  SetColor(TApplication::GetHintColor());
  SetFont(Screen().GetHintFont());
  GetCanvas().GetFont().Assign(&GetFont());
  GetCanvas().GetBrush().SetStyle(bsClear);
}

void THintWindow::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.Style = WS_POPUP | WS_BORDER;
  params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  params.ClassStyle |= CS_SAVEBITS;
  params.WndParent = Application().GetHandle();
}

TRect THintWindow::CalcHintRect(int maxWidth, const WideString& hint, void* /*data*/) {
  TRect text(0, 0, maxWidth, 0);
  GetCanvas().DrawText(hint, text, DrawTextBiDiModeFlags(kTextFormat | DT_CALCRECT));
  return {TPoint(),
          text.Inflated(kMarginX + ::GetSystemMetrics(SM_CXBORDER), kMarginY + ::GetSystemMetrics(SM_CYBORDER)).Size()};
}

void THintWindow::ActivateHint(TRect bounds, const WideString& hint) {
  const TRect desktop = TScreen::GetDesktopRect();
  const int left = std::max(std::min(bounds.left, desktop.right - bounds.Width()), desktop.left);
  const int top = std::max(std::min(bounds.top, desktop.bottom - bounds.Height()), desktop.top);
  SetCaption(hint);
  ::SetWindowPos(GetHandle(), HWND_TOPMOST, left, top, bounds.Width(), bounds.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  Invalidate();
}

bool THintWindow::IsHintMsg(MSG& msg) {
  const UINT kind = msg.message;
  return (kind >= WM_KEYFIRST && kind <= WM_KEYLAST) || (kind > WM_MOUSEMOVE && kind <= WM_MOUSELAST) ||
         (kind >= WM_NCMOUSEMOVE && kind <= WM_NCMBUTTONDBLCLK) || kind == WM_COMMAND;
}

void THintWindow::Dispatch(TMessage& message) {
  if (message.Msg == WM_NCHITTEST) {
    message.Result = HTTRANSPARENT;
  } else {
    inherited::Dispatch(message);
  }
}

void THintWindow::Paint() {
  TRect text = GetClientRect().Inflated(-kMarginX, -kMarginY);
  GetCanvas().DrawText(GetCaption(), text, DrawTextBiDiModeFlags(kTextFormat | DT_NOCLIP));
}

}  // namespace tamsenvue
