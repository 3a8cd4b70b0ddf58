#include "tree/paint/DragImage.h"

#include <shlobj.h>

#include <algorithm>
#include <cmath>

#include "framework/core/Numbers.h"
#include "framework/graphics/Guards.h"
#include "tree/BaseTree.h"
#include "tree/Platform.h"
#include "tree/paint/AlphaBlend.h"

namespace tamsenvue {
namespace {

constexpr std::uint32_t kColorBits = 0x00FFFFFF;
constexpr int kAlphaShift = 24;
// The alpha falls by a factor of e to this power over the picture's longer side.
constexpr double kFadeRate = 8;

void CopyBitmap(HDC target, TPoint position, const TBitmap& source) {
  ::BitBlt(target, position.x, position.y, source.GetWidth(), source.GetHeight(), source.GetCanvas().GetHandle(), 0, 0,
           SRCCOPY);
}

}  // namespace

TComPtr<IUnknown> CreateShellDragSourceHelper() {
  TComPtr<IDragSourceHelper> helper;
  ::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDragSourceHelper, helper.PutVoid());
  return helper;
}

TRect TTreeDragImage::GetDragImageRect() const {
  return GetVisible() ? GetBounds() : TRect();
}

void TTreeDragImage::PrepareDrag(const TBitmap& picture, TPoint imagePosition, TPoint hotSpot,
                                 IDataObject* dataObject) {
  EndDrag();
  const TRect whole(0, 0, picture.GetWidth(), picture.GetHeight());
  FStates.Set(disSystemSupport, !whole.IsEmpty() && dataObject != nullptr && HandToShell(picture, *dataObject));
  if (whole.IsEmpty() || FStates.Has(disSystemSupport) || !Platform().MMXAvailable) {
    return;
  }
  for (auto* bitmap : {&FBackImage, &FAlphaImage, &FDragImage}) {
    *bitmap = std::make_unique<TBitmap>(whole.Width(), whole.Height(), pf32bit);
  }
  // The picture may have any format; this copy has the one that blending needs.
  TBitmap& source = *FAlphaImage;
  CopyBitmap(source.GetCanvas().GetHandle(), {}, picture);
  CopyBitmap(FDragImage->GetCanvas().GetHandle(), {}, picture);
  if (FPreBlendBias != 0) {
    AlphaBlend(source.GetCanvas().GetHandle(), FDragImage->GetCanvas().GetHandle(), whole, {}, bmConstantAlpha,
               UINT8_MAX, FPreBlendBias);
  }
  MakeAlphaChannel(source, *FDragImage);
  FImagePosition = imagePosition;
  FLastPosition = hotSpot;
  FStates += {disHidden, disInDrag, disPrepared};
}

bool TTreeDragImage::HandToShell(const TBitmap& picture, IDataObject& dataObject) const {
  const TComPtr<IDragSourceHelper> helper = CreateHelper().As<IDragSourceHelper>();
  if (!helper) {
    return false;
  }
  const TSize size(picture.GetWidth(), picture.GetHeight());
  TBitmapHandle copy(static_cast<HBITMAP>(::CopyImage(picture.GetHandle(), IMAGE_BITMAP, size.cx, size.cy, 0)));
  SHDRAGIMAGE image{size, TPoint(size.cx / 2, size.cy / 2), copy.get(), ColorToRGB(FColorKey)};
  if (!copy || FAILED(helper->InitializeFromBitmap(&image, &dataObject))) {
    return false;
  }
  // The shell has taken it over.
  std::ignore = copy.release();
  return true;
}

void TTreeDragImage::MakeAlphaChannel(TBitmap& source, TBitmap& target) const {
  const COLORREF key = ColorToRGB(FColorKey);
  const std::uint32_t keyPixel = RGB(GetBValue(key), GetGValue(key), GetRValue(key));
  const double longerSide = std::max(target.GetWidth(), target.GetHeight());
  const TPoint center(target.GetWidth() / 2, target.GetHeight() / 2);
  for (int y = 0; y < target.GetHeight(); ++y) {
    const std::span<const std::uint32_t> from = source.GetPixelRow(y);
    const std::span<std::uint32_t> to = target.GetPixelRow(y);
    for (int x = 0; x < target.GetWidth(); ++x) {
      const bool isKey = FColorKey != clNone && (from[x] & kColorBits) == keyPixel;
      const double distance = std::hypot(x - center.x, y - center.y) / longerSide;
      const auto alpha = static_cast<std::uint32_t>(isKey ? 0 : Round(UINT8_MAX * std::exp(-kFadeRate * distance)));
      to[x] = (to[x] & kColorBits) | alpha << kAlphaShift;
    }
  }
}

void TTreeDragImage::Capture(HDC screen, TBitmap& into, TPoint position) const {
  ::GdiFlush();
  ::BitBlt(into.GetCanvas().GetHandle(), 0, 0, into.GetWidth(), into.GetHeight(), screen, position.x, position.y,
           SRCCOPY);
}

void TTreeDragImage::InternalShowDragImage(HDC screen) {
  const HDC blend = FAlphaImage->GetCanvas().GetHandle();
  CopyBitmap(blend, {}, *FBackImage);
  const TBlendMode mode = FFade || FColorKey != clNone ? bmMasterAlpha : bmConstantAlpha;
  AlphaBlend(FDragImage->GetCanvas().GetHandle(), blend, {TPoint(), GetBounds().Size()}, {}, mode, FTransparency,
             FPostBlendBias);
  CopyBitmap(screen, FImagePosition, *FAlphaImage);
}

void TTreeDragImage::ShowDragImage() {
  if (FStates == TTreeDragImageStates{disHidden, disInDrag, disPrepared}) {
    FStates.Exclude(disHidden);
    const TWindowDC screen;
    Capture(screen.get(), *FBackImage, FImagePosition);
    InternalShowDragImage(screen.get());
  }
}

void TTreeDragImage::HideDragImage() {
  if (GetVisible()) {
    FStates.Include(disHidden);
    CopyBitmap(TWindowDC().get(), FImagePosition, *FBackImage);
  }
}

void TTreeDragImage::EndDrag() {
  HideDragImage();
  FStates -= {disInDrag, disPrepared};
  FBackImage.reset();
  FAlphaImage.reset();
  FDragImage.reset();
}

TPoint TTreeDragImage::GetMove(TPoint point) const {
  const TPoint move = point - FLastPosition;
  return {FMoveRestriction == dmrVerticalOnly ? 0 : move.x, FMoveRestriction == dmrHorizontalOnly ? 0 : move.y};
}

bool TTreeDragImage::DragTo(TPoint point, bool forceRepaint) {
  const TPoint move = GetMove(point);
  if (move == TPoint() && !forceRepaint) {
    return false;
  }
  FLastPosition = point;
  if (GetVisible() && !forceRepaint) {
    Slide(TWindowDC().get(), move);
  } else if (GetVisible()) {
    HideDragImage();
    FOwner.Update();
    FImagePosition = FImagePosition + move;
    ShowDragImage();
  } else {
    // It must come back under the pointer.
    FImagePosition = FImagePosition + move;
  }
  return true;
}

// Moves without flicker: where the old and the new place overlap, the background is never shown.
void TTreeDragImage::Slide(HDC screen, TPoint move) {
  const TRect next = GetBounds().Moved(move);
  Capture(screen, *FAlphaImage, next.TopLeft());
  CopyBitmap(FAlphaImage->GetCanvas().GetHandle(), -move, *FBackImage);
  {
    const TClipGuard clip(screen);
    ::ExcludeClipRect(screen, next.left, next.top, next.right, next.bottom);
    CopyBitmap(screen, FImagePosition, *FBackImage);
  }
  std::swap(FBackImage, FAlphaImage);
  FImagePosition = next.TopLeft();
  InternalShowDragImage(screen);
}

void TTreeDragImage::RecaptureBackground(TBaseTree& tree, const TRect& area, HRGN visibleRegion, bool captureNCArea,
                                         bool reshowDragImage) {
  if (!GetVisible()) {
    return;
  }
  TCanvas& canvas = FBackImage->GetCanvas();
  {
    const TDCStateGuard state(canvas);
    const TClipGuard visible(canvas.GetHandle(), visibleRegion, -FImagePosition);
    if (const TRect covered = area.Moved(tree.GetClientOrigin()).Intersection(GetBounds()); !covered.IsEmpty()) {
      const TRect inImage = covered.Moved(-FImagePosition);
      const TPoint scrolled(tree.GetEffectiveOffsetX(), -tree.GetOffsetY());
      const TClipGuard clip(canvas.GetHandle(), inImage);
      tree.PaintTree(canvas, covered.Moved(scrolled - tree.GetClientOrigin()), inImage.TopLeft(),
                     {poBackground, poColumnColor, poDrawFocusRect, poDrawSelection, poDrawDropMark, poGridLines});
    }
    if (captureNCArea) {
      TRect window;
      ::GetWindowRect(tree.GetWindowHandle(), &window);
      const TPoint origin = FImagePosition - window.TopLeft();
      ::SetWindowOrgEx(canvas.GetHandle(), origin.x, origin.y, nullptr);
      tree.Perform(WM_PRINT, ToWParam(canvas.GetHandle()), PRF_NONCLIENT);
    }
  }
  if (reshowDragImage) {
    ::GdiFlush();
    InternalShowDragImage(TWindowDC().get());
  }
}

}  // namespace tamsenvue
