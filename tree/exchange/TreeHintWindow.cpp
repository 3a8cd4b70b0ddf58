#include "tree/exchange/TreeHintWindow.h"

#include "framework/forms/Application.h"
#include "framework/forms/Screen.h"
#include "framework/graphics/Guards.h"
#include "tree/BaseTree.h"
#include "tree/Platform.h"
#include "tree/paint/AlphaBlend.h"
#include "tree/paint/NodeGeometry.h"
#include "tree/paint/TextRoutines.h"

namespace tamsenvue {
namespace {

// The darkness that each band of the shadow adds, from the outermost.
constexpr std::array kShadowAlphas{5, 10, 20, 35, 50};
constexpr int kFrameWidth = 1;
constexpr int kHintTextTop = 2;
constexpr int kHintExtraHeight = 6;
// How far wrapped text may pass its row, and the client area, and still count as visible.
constexpr int kRowTolerance = 2;
constexpr int kClientTolerance = 3;
constexpr int kFadeSteps = 255;
constexpr int kFullWeight = 256;

bool hintWindowDestroyed = false;

int ShadowSize() {
  return Platform().MMXAvailable ? static_cast<int>(kShadowAlphas.size()) : 0;
}

void DrawShadow(const TBitmap& bitmap) {
  const int size = ShadowSize();
  const TPoint corner = bitmap.GetBounds().BottomRight();
  for (int band = 0; band < size; ++band) {
    const TRect below(size + band, corner.y - size, corner.x - band, corner.y - band);
    const TRect beside(corner.x - size, size + band, corner.x - band, corner.y - size);
    for (const TRect& area : {below, beside}) {
      AlphaBlend(nullptr, bitmap.GetCanvas().GetHandle(), area, {}, bmConstantAlphaAndColor, kShadowAlphas[band],
                 static_cast<int>(ColorToRGB(clBlack)));
    }
  }
}

TRect OntoDesktop(TRect bounds) {
  const TRect desktop = TScreen::GetDesktopRect();
  bounds.Offset(std::min<int>(desktop.right - bounds.right, 0), std::min<int>(desktop.bottom - bounds.bottom, 0));
  bounds.Offset(std::max<int>(desktop.left - bounds.left, 0), std::max<int>(desktop.top - bounds.top, 0));
  return bounds;
}

}  // namespace

// --- Life and messages -----------------------------------------------------------------------------------------------

TTreeHintWindow::TTreeHintWindow(TComponent* owner) : THintWindow(owner) {
  hintWindowDestroyed = false;
}

bool TTreeHintWindow::WasDestroyed() {
  return hintWindowDestroyed;
}

void TTreeHintWindow::BeforeDestruction() {
  inherited::BeforeDestruction();
  hintWindowDestroyed = true;
}

void TTreeHintWindow::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == FData.Tree) {
    FData = {};
  }
  inherited::Notification(component, operation);
}

// A tooltip lies on the very text that the user may click, so the window lets the mouse through to what it covers.
// Answering HTTRANSPARENT does that only for a window below it in the same thread, and not everywhere.
void TTreeHintWindow::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.Style = WS_POPUP;
  params.ExStyle = (params.ExStyle & ~WS_EX_CLIENTEDGE) | WS_EX_LAYERED | WS_EX_TRANSPARENT;
}

void TTreeHintWindow::CreateWnd() {
  inherited::CreateWnd();
  // Opaque: a layered window without attributes shows nothing.
  ::SetLayeredWindowAttributes(GetWindowHandle(), 0, UINT8_MAX, LWA_ALPHA);
}

void TTreeHintWindow::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
    case WM_NCPAINT:
      return;
    case WM_ERASEBKGND:
      message.Result = TRUE;
      return;
    case WM_SHOWWINDOW:
      if (message.WParam == FALSE) {
        FData = {};
        hintWindowDestroyed = false;
      }
      break;
  }
  inherited::Dispatch(message);
}

bool TTreeHintWindow::IsOnScreen() const {
  return HandleAllocated() && ::IsWindowVisible(GetWindowHandle());
}

bool TTreeHintWindow::IsHintMsg(MSG& msg) {
  if (!IsOnScreen()) {
    return false;
  }
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) {
    return msg.message != WM_NCMOUSEMOVE && inherited::IsHintMsg(msg);
  }
  if (FData.Tree != nullptr && FData.Tree->IsAnimating() && ::TranslateMessage(&msg)) {
    ::DispatchMessageW(&msg);
    msg.message = WM_NULL;
  }
  return false;
}

// --- Measuring -------------------------------------------------------------------------------------------------------

bool TTreeHintWindow::IsOwnerDrawn() const {
  return FData.Node != nullptr && FData.Tree->OwnerDrawsHints();
}

bool TTreeHintWindow::IsTooltip() const {
  return FData.Node != nullptr && FData.Tree->GetHintMode() == hmTooltip;
}

bool TTreeHintWindow::IsDataValid() const {
  return FData.Tree != nullptr && (FData.Node == nullptr || FData.Tree->IsLiveNode(FData.Node));
}

TRect TTreeHintWindow::CalcHintRect(int maxWidth, const WideString& /*hint*/, void* data) {
  FData = data != nullptr ? *static_cast<const TTreeHintData*>(data) : TTreeHintData();
  if (!IsDataValid()) {
    return {};
  }
  // The text is placed for its own reading order, which the window must not mirror once more.
  SetBiDiMode(bdLeftToRight);
  FData.Tree->FreeNotification(this);
  if (IsOwnerDrawn()) {
    return FData.HintRect;
  }
  ChooseFontAndText();
  if (!IsDataValid() || FData.HintText.empty()) {
    return {};
  }
  const TRect content = IsTooltip() ? MeasureTooltip() : MeasureHint(maxWidth);
  return content.IsEmpty() ? TRect() : TRect(0, 0, content.Width() + ShadowSize(), content.Height() + ShadowSize());
}

void TTreeHintWindow::ChooseFontAndText() {
  TBaseTree& tree = *FData.Tree;
  const TCellDirection direction = GetCellDirection(tree, FData.Column);
  FData.BidiMode = direction.BidiMode;
  FData.Alignment = direction.Alignment;
  FData.LineBreakStyle = hlbDefault;

  TFont& font = FContent.GetCanvas().GetFont();
  font.Assign(&Screen().GetHintFont());
  if (IsTooltip()) {
    TRect line;
    WideString text;
    tree.GetTextInfo(FData.Node, FData.Column, font, line, text);
  }
  if (FData.Node == nullptr || !FData.DefaultHint.empty()) {
    FData.HintText = FData.DefaultHint;
  } else if (IsDataValid()) {
    FData.HintText = IsTooltip() ? FData.Tree->DoGetNodeTooltip(FData.Node, FData.Column, FData.LineBreakStyle)
                                 : FData.Tree->DoGetNodeHint(FData.Node, FData.Column, FData.LineBreakStyle);
  }
}

TRect TTreeHintWindow::MeasureHint(int maxWidth) {
  const HDC dc = FContent.GetCanvas().GetHandle();
  TRect bounds(0, 0, maxWidth, MeasureLineHeight(dc));
  DrawWideText(dc, FData.HintText, bounds, DT_CALCRECT | DT_NOPREFIX, true);
  bounds.right += 2 * (FData.Tree->GetTextMargin() + kFrameWidth);
  bounds.bottom += kHintExtraHeight;
  return bounds;
}

TRect TTreeHintWindow::MeasureTooltip() {
  TBaseTree& tree = *FData.Tree;
  if (FData.LineBreakStyle == hlbDefault) {
    FData.LineBreakStyle = FData.Node->Has(vsMultiline) ? hlbForceMultiLine : hlbForceSingleLine;
  }
  if (FData.LineBreakStyle == hlbForceSingleLine) {
    TRect line = tree.GetDisplayRect(FData.Node, FData.Column, true, true);
    line.bottom -= tree.HasOption(toShowHorzGridLines) ? 1 : 0;
    return line.Inflated(kFrameWidth, kFrameWidth);
  }

  TRect bounds = tree.GetDisplayRect(FData.Node, FData.Column, false, true);
  DrawWideText(FContent.GetCanvas().GetHandle(), FData.HintText, bounds, DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK,
               true);
  if (FData.BidiMode == bdLeftToRight) {
    bounds.right += tree.GetTextMargin() + 1;
  } else {
    bounds.left -= tree.GetTextMargin();
  }
  const TRect view(0, 0, tree.GetClientWidth() + kClientTolerance, tree.GetClientHeight() + kClientTolerance);
  const bool fullyVisible =
      bounds.Height() <= FData.Node->NodeHeight + kRowTolerance && bounds.Intersection(view) == bounds;
  return fullyVisible ? TRect() : bounds.Inflated(kFrameWidth, kFrameWidth);
}

// --- Showing ---------------------------------------------------------------------------------------------------------

void TTreeHintWindow::ActivateHint(TRect bounds, const WideString& /*hint*/) {
  if (bounds.IsEmpty() || !IsDataValid()) {
    Application().CancelHint();
    return;
  }
  TBaseTree& tree = *FData.Tree;
  const TLifeGuard keepWindow(this);
  const TLifeGuard keepTree(&tree);
  // An animation handles messages, so this call may come from inside that of the previous hint.
  const bool interrupts = tree.IsAnimating();
  if (interrupts) {
    tree.InterruptAnimation();
  }

  bounds = OntoDesktop(bounds);
  ::SetWindowPos(GetHandle(), nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER);
  UpdateBoundsRect(bounds);
  tree.Update();
  if (IsFreed() || !IsDataValid()) {
    return;
  }
  CaptureBackground(bounds);
  FAnimation = FData.Tree->DoGetAnimationType();
  RenderContent();
  ::SetWindowPos(GetHandle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  RunAnimation(tree);
  if (interrupts && !IsFreed() && !tree.IsFreed()) {
    tree.CancelAnimation();
  }
}

void TTreeHintWindow::CaptureBackground(const TRect& bounds) {
  FBackground.SetSize(bounds.Width(), bounds.Height());
  FFrame.SetSize(bounds.Width(), bounds.Height());
  const TWindowDC screen;
  ::BitBlt(FBackground.GetCanvas().GetHandle(), 0, 0, bounds.Width(), bounds.Height(), screen.get(), bounds.left,
           bounds.top, SRCCOPY);
}

void TTreeHintWindow::RenderContent() {
  FContent.SetSize(std::max(GetWidth() - ShadowSize(), 1), std::max(GetHeight() - ShadowSize(), 1));
  TCanvas& canvas = FContent.GetCanvas();
  TRect bounds = FContent.GetBounds();
  if (IsOwnerDrawn()) {
    canvas.CopyRect(bounds, FBackground.GetCanvas(), bounds);
    canvas.GetFont().Assign(&Screen().GetHintFont());
    FData.Tree->DoDrawHint(canvas, FData.Node, bounds, FData.Column);
    return;
  }
  canvas.GetFont().SetColor(clInfoText);
  canvas.GetPen().SetColor(clBlack);
  canvas.GetBrush().SetColor(clInfoBk);
  canvas.Rectangle(bounds);

  const HDC dc = canvas.GetHandle();
  const bool wraps = FData.Node != nullptr && FData.LineBreakStyle == hlbForceMultiLine;
  const int textTop = !IsTooltip() ? kHintTextTop : wraps ? kFrameWidth : (bounds.Height() - MeasureLineHeight(dc)) / 2;
  UINT format = DT_NOPREFIX | (wraps ? DT_WORDBREAK : 0);
  bounds.Inflate(-kFrameWidth);
  bounds.top = textTop;
  if (FData.BidiMode == bdLeftToRight) {
    bounds.left += FData.Tree->GetTextMargin();
  } else {
    format |= DT_RIGHT | DT_RTLREADING;
    bounds.right -= FData.Tree->GetTextMargin() - 1;
  }
  ::SetBkMode(dc, TRANSPARENT);
  DrawWideText(dc, FData.HintText, bounds, format);
}

void TTreeHintWindow::RunAnimation(TBaseTree& tree) {
  if (FAnimation == hatFade || FAnimation == hatSlide) {
    ::ValidateRect(GetHandle(), nullptr);
    const bool fades = FAnimation == hatFade;
    tree.Animate(fades ? kFadeSteps : GetHeight(), (fades ? 2 : 1) * tree.GetAnimationDuration(),
                 std::bind_front(&TTreeHintWindow::AnimationCallback, this));
  }
  // Whether the animation ran to its end or not.
  Invalidate();
}

bool TTreeHintWindow::AnimationCallback(int step, int stepSize) {
  if (IsFreed() || !IsOnScreen() || FData.Tree == nullptr || !FData.Tree->HandleAllocated() ||
      FData.Tree->IsAnimationCancelled()) {
    return false;
  }
  InternalPaint(step, stepSize);
  Application().ProcessMessages();
  return true;
}

void TTreeHintWindow::Paint() {
  InternalPaint(0, 0);
}

void TTreeHintWindow::InternalPaint(int step, int stepSize) {
  TCanvas& frame = FFrame.GetCanvas();
  frame.Draw(0, 0, FBackground);
  if (stepSize > 0 && FAnimation == hatSlide) {
    frame.Draw(0, std::min(step - GetHeight(), 0), FContent);
  } else if (stepSize > 0) {
    AlphaBlend(FContent.GetCanvas().GetHandle(), frame.GetHandle(), FContent.GetBounds(), {}, bmConstantAlpha,
               ::MulDiv(step, kFullWeight, kFadeSteps), 0);
    DrawShadow(FFrame);
  } else {
    frame.Draw(0, 0, FContent);
    DrawShadow(FFrame);
  }
  GetCanvas().Draw(0, 0, FFrame);
}

}  // namespace tamsenvue
