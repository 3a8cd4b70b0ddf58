#include "support/drawing/BitmapConversion.h"

#include "framework/core/Numbers.h"
#include "framework/graphics/Guards.h"

namespace tamsenvue {
namespace {

constexpr std::uint32_t kColorBits = 0x00FFFFFF;

void Fill(TBitmap& bitmap, TColor color) {
  TCanvas& canvas = bitmap.GetCanvas();
  canvas.GetBrush().SetStyle(bsSolid);
  canvas.GetBrush().SetColor(color);
  canvas.FillRect(bitmap.GetBounds());
}

// Combines a monochrome bitmap with a canvas, with its white and its black standing for the two colours.
void ApplyMask(TCanvas& canvas, TPoint at, const TBitmap& mask, TColor forWhite, TColor forBlack, DWORD operation) {
  const HDC dc = canvas.GetHandle();
  const TDCStateGuard state(dc);
  ::SetBkColor(dc, ColorToRGB(forWhite));
  ::SetTextColor(dc, ColorToRGB(forBlack));
  ::BitBlt(dc, at.x, at.y, mask.GetWidth(), mask.GetHeight(), mask.GetCanvas().GetHandle(), 0, 0, operation);
}

int ChannelSum(std::uint32_t pixel) {
  return GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel);
}

// A colour as it lies in a row of 32-bit pixels.
std::uint32_t ToPixel(TColor color) {
  const COLORREF rgb = ColorToRGB(color);
  return RGB(GetBValue(rgb), GetGValue(rgb), GetRValue(rgb));
}

template <class Visit>
void ForEachForegroundPixel(TBitmap& bitmap, Visit visit) {
  const std::uint32_t background = bitmap.GetPixelRow(0).front() & kColorBits;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (std::uint32_t& pixel : bitmap.GetPixelRow(y)) {
      if ((pixel & kColorBits) != background) {
        visit(pixel);
      }
    }
  }
}

}  // namespace

void OdcBmpCreateMasks(const TBitmap& source, TBitmap& image, TBitmap& mask, TColor transparentColor) {
  OdcBmpCreateMasksExt(source.GetCanvas(), source.GetBounds(), image, mask, transparentColor);
}

void OdcBmpCreateMasksExt(TCanvas& source, const TRect& sourceRect, TBitmap& image, TBitmap& mask,
                          TColor transparentColor) {
  if (sourceRect.IsEmpty()) {
    image.Assign(nullptr);
    mask.Assign(nullptr);
    return;
  }
  TBitmap copy(sourceRect.Width(), sourceRect.Height(), pf24bit);
  copy.GetCanvas().CopyRect(copy.GetBounds(), source, sourceRect);
  mask.Assign(&copy);
  mask.Mask(TColor{ColorToRGB(transparentColor) & kColorBits});
  if (transparentColor == clNone) {
    Fill(mask, clBlack);
  }
  ApplyMask(copy.GetCanvas(), {}, mask, clBlack, clWhite, SRCAND);
  image.Assign(&copy);
}

void OdcBmpCreateGrayscale(TBitmap& target, const TBitmap& source) {
  // The channel sums above which a pixel takes each grey, relative to the picture's average.
  constexpr int kWhiteAbove = 350;
  constexpr int kHighlightAbove = 50;
  constexpr int kShadowAbove = -150;

  if (&target != &source) {
    target.Assign(&source);
  }
  if (target.GetEmpty()) {
    return;
  }
  std::int64_t total = 0;
  std::int64_t count = 0;
  ForEachForegroundPixel(target, [&](std::uint32_t pixel) {
    total += ChannelSum(pixel);
    ++count;
  });
  if (count == 0) {
    return;
  }

  const int average = Round(static_cast<double>(total) / static_cast<double>(count));
  const std::uint32_t greys[] = {ToPixel(clBlack), ToPixel(clBtnShadow), ToPixel(clBtnHighlight), ToPixel(clWhite)};
  ForEachForegroundPixel(target, [&](std::uint32_t& pixel) {
    const int level = ChannelSum(pixel) - average;
    pixel = greys[(level > kShadowAbove) + (level > kHighlightAbove) + (level > kWhiteAbove)];
  });
}

void OdcBmpDrawDisabledState(TBitmap& target, const TBitmap& source, int x, int y) {
  // The brush where the source is white, and the target elsewhere.
  constexpr DWORD kStencil = 0x00E20746;
  if (source.GetEmpty() || target.GetEmpty()) {
    return;
  }
  TBitmap stencil;
  stencil.Assign(&source);
  stencil.Mask(clBlack);
  Fill(target, source.GetTransparentColor());

  TCanvas& canvas = target.GetCanvas();
  canvas.GetBrush().SetColor(clBtnHighlight);
  ApplyMask(canvas, {x + 1, y + 1}, stencil, clWhite, clBlack, kStencil);
  canvas.GetBrush().SetColor(clBtnShadow);
  ApplyMask(canvas, {x, y}, stencil, clWhite, clBlack, kStencil);
}

void OdcCopyBmpSize(TBitmap& target, const TBitmap& source) {
  target.SetSize(source.GetWidth(), source.GetHeight());
}

void OdcBmpCreateFromRect(TBitmap& bitmap, const TRect& bounds, TColor color) {
  if (!bounds.IsEmpty()) {
    bitmap.SetSize(bounds.Width(), bounds.Height());
    Fill(bitmap, color);
  }
}

void OdcBmpFromDesktop(TBitmap& bitmap, const TRect& screenRect) {
  bitmap.SetSize(screenRect.Width(), screenRect.Height());
  const TWindowDC screen;
  ::BitBlt(bitmap.GetCanvas().GetHandle(), 0, 0, screenRect.Width(), screenRect.Height(), screen.get(), screenRect.left,
           screenRect.top, SRCCOPY);
}

void OdcIcon2Bitmap(TBitmap& bitmap, const TIcon& icon, TColor background) {
  bitmap.SetSize(icon.GetWidth(), icon.GetHeight());
  Fill(bitmap, background);
  bitmap.GetCanvas().Draw(0, 0, icon);
}

TIconHandle OdcBitmap2Icon(TBitmap& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  TBitmap image;
  TBitmap mask;
  OdcBmpCreateMasks(bitmap, image, mask, bitmap.GetTransparentColor());
  ICONINFO parts{.fIcon = TRUE, .hbmMask = mask.GetHandle(), .hbmColor = image.GetHandle()};
  return TIconHandle(GdiCheck(::CreateIconIndirect(&parts)));
}

}  // namespace tamsenvue
