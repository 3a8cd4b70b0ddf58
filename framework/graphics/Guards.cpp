#include "framework/graphics/Guards.h"

namespace tamsenvue {

TDCStateGuard::~TDCStateGuard() {
  ::RestoreDC(FDC, FState);
  if (FCanvas != nullptr) {
    FCanvas->Refresh();
  }
}

TClipGuard::TClipGuard(HDC dc) : FDC(dc), FSaved(GdiCheck(::CreateRectRgn(0, 0, 0, 0))) {
  if (::GetClipRgn(dc, FSaved.get()) != 1) {
    FSaved.reset();
  }
}

TClipGuard::TClipGuard(HDC dc, const TRect& clip) : TClipGuard(dc) {
  ::IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
}

TClipGuard::TClipGuard(HDC dc, HRGN region, TPoint offset) : TClipGuard(dc) {
  if (region != nullptr) {
    ::SelectClipRgn(dc, region);
    ::OffsetClipRgn(dc, offset.x, offset.y);
  }
}

TClipGuard::~TClipGuard() {
  ::SelectClipRgn(FDC, FSaved.get());
}

}  // namespace tamsenvue
