#include "framework/controls/CustomControl.h"

#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"

namespace tamsenvue {
namespace {

std::vector<TControlCanvas*>& Borrowers() {
  static std::vector<TControlCanvas*> canvases;
  return canvases;
}

}  // namespace

TControlCanvas::~TControlCanvas() {
  Release();
}

void TControlCanvas::PaintOn(HDC dc, const std::function<void()>& paint) {
  Release();
  // A control may be asked to print itself while it paints.
  HDC outer = FPainting && HandleAllocated() ? GetHandle() : nullptr;
  const TScopedValue painting(FPainting, true);
  const TScopeExit detach([&] { SetHandle(outer); });
  SetHandle(dc);
  paint();
}

void TControlCanvas::ReleaseBorrowed(HWND window) {
  for (TControlCanvas* canvas : std::vector(Borrowers())) {
    if (window == nullptr || canvas->FWindow == window) {
      canvas->Release();
    }
  }
}

void TControlCanvas::HandleNeeded() {
  auto* windowed = dynamic_cast<TWinControl*>(&FControl);
  const TRect bounds = FControl.GetBoundsRect();
  if (FBorrowed != nullptr && bounds != FBorrowedBounds) {
    Release();
  }
  TWinControl* host = windowed != nullptr ? windowed : FControl.GetParent();
  if (HandleAllocated() || host == nullptr) {
    return;
  }
  // Making the window may already use this canvas.
  HWND window = host->GetHandle();
  if (HandleAllocated()) {
    return;
  }
  FWindow = window != nullptr ? window : ::GetDesktopWindow();
  FBorrowed = GdiCheck(::GetDC(FWindow));
  FBorrowedBounds = bounds;
  Borrowers().push_back(this);
  ::SaveDC(FBorrowed);
  if (window == nullptr) {
    ::IntersectClipRect(FBorrowed, 0, 0, 0, 0);  // The control is freed: it can still measure, but not draw.
  } else if (windowed == nullptr) {
    ::SetWindowOrgEx(FBorrowed, -bounds.left, -bounds.top, nullptr);
    ::IntersectClipRect(FBorrowed, 0, 0, bounds.Width(), bounds.Height());
  }
  SetHandle(FBorrowed);
}

void TControlCanvas::Release() {
  if (FBorrowed != nullptr) {
    SetHandle(nullptr);
    ::RestoreDC(FBorrowed, -1);
    ::ReleaseDC(std::exchange(FWindow, nullptr), std::exchange(FBorrowed, nullptr));
    std::erase(Borrowers(), this);
  }
}

void TGraphicControl::Dispatch(TMessage& message) {
  if (message.Msg == WM_PAINT && message.WParam != 0) {
    FCanvas.PaintOn(message.WParamAs<HDC>(), [this] { Paint(); });
  } else {
    inherited::Dispatch(message);
  }
}

void TCustomControl::PaintWindow(HDC dc) {
  FCanvas.PaintOn(dc, [this] { Paint(); });
}

}  // namespace tamsenvue
