#include "framework/graphics/Guards.h"

namespace tamsenvue {

TDCStateGuard::~TDCStateGuard() {
  ::RestoreDC(FDC, FState);
  if (FCanvas != nullptr) {
    FCanvas->Refresh();
  }
}

TClipGuard::TClipGuard(HDC dc) : FDC(dc), FOwned(GdiCheck(::CreateRectRgn(0, 0, 0, 0))) {
  if (::GetClipRgn(dc, FOwned.get()) == 1) {
    FSaved = FOwned.get();
  } else {
    FOwned.reset();
  }
}

TClipGuard::TClipGuard(HDC dc, HRGN store) : FDC(dc) {
  if (::GetClipRgn(dc, store) == 1) {
    FSaved = store;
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
  ::SelectClipRgn(FDC, FSaved);
}

}  // namespace tamsenvue
