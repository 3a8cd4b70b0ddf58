#include "tree/paint/AlphaBlend.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "framework/core/Errors.h"

namespace tamsenvue {
namespace {

// Blue, green, red, alpha.
using TPixel = std::array<std::uint8_t, 4>;
constexpr int kAlphaChannel = 3;
constexpr int kMaxChannel = 255;
constexpr int kWeightBits = 8;
constexpr int kFullWeight = 1 << kWeightBits;

// The pixels of the bitmap that is selected into a DC.
class TSurface {
 public:
  explicit TSurface(HDC dc) {
    DIBSECTION dib{};
    const bool isDib = ::GetObjectW(::GetCurrentObject(dc, OBJ_BITMAP), sizeof(dib), &dib) == sizeof(dib);
    Assert(isDib && dib.dsBm.bmBits != nullptr, "Alpha blending DC error: no bitmap available.");
    Assert(dib.dsBm.bmPlanes * dib.dsBm.bmBitsPixel == 32, "Alpha blending error: bitmap must use 32 bpp.");
    FPixels = static_cast<TPixel*>(dib.dsBm.bmBits);
    FBounds = {0, 0, dib.dsBmih.biWidth, std::abs(dib.dsBmih.biHeight)};
    FBottomUp = dib.dsBmih.biHeight > 0;
  }

  const TRect& GetBounds() const { return FBounds; }

  std::span<TPixel> Run(TPoint start, int count) const {
    const std::ptrdiff_t row = FBottomUp ? FBounds.bottom - 1 - start.y : start.y;
    return {FPixels + row * FBounds.right + start.x, static_cast<std::size_t>(count)};
  }

 private:
  TPixel* FPixels;
  TRect FBounds;
  bool FBottomUp;
};

void Mix(TPixel& target, const TPixel& source, int weight, int bias) {
  for (std::size_t channel = 0; channel < target.size(); ++channel) {
    const int mixed = (source[channel] * weight + target[channel] * (kFullWeight - weight)) >> kWeightBits;
    target[channel] = static_cast<std::uint8_t>(std::clamp(mixed + bias, 0, kMaxChannel));
  }
}

int WeightOf(const TPixel& source, TBlendMode mode, int constantAlpha) {
  switch (mode) {
    case bmPerPixelAlpha:
      return source[kAlphaChannel];
    case bmMasterAlpha:
      return (source[kAlphaChannel] * constantAlpha) >> kWeightBits;
    default:
      return constantAlpha;
  }
}

void Wash(const TSurface& surface, const TRect& area, COLORREF color, int weight) {
  const TPixel wash{GetBValue(color), GetGValue(color), GetRValue(color), 0};
  const TRect clipped = area.Intersection(surface.GetBounds());
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (TPixel& pixel : surface.Run({clipped.left, y}, clipped.Width())) {
      Mix(pixel, wash, weight, 0);
    }
  }
}

}  // namespace

void AlphaBlend(HDC source, HDC destination, const TRect& area, TPoint target, TBlendMode mode, int constantAlpha,
                int bias) {
  if (area.IsEmpty()) {
    return;
  }
  ::GdiFlush();
  if (mode == bmConstantAlphaAndColor) {
    Wash(TSurface(destination), area, static_cast<COLORREF>(bias), constantAlpha);
    return;
  }

  const TSurface from(source);
  const TSurface to(destination);
  const TPoint shift = target - area.TopLeft();
  const TRect clipped = area.Intersection(from.GetBounds()).Intersection(to.GetBounds().Moved(-shift));
  bias = std::clamp(bias, -kMaxChannel, kMaxChannel);
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    const TPoint start(clipped.left, y);
    const std::span<const TPixel> sourceRun = from.Run(start, clipped.Width());
    const std::span<TPixel> targetRun = to.Run(start + shift, clipped.Width());
    for (std::size_t x = 0; x < targetRun.size(); ++x) {
      Mix(targetRun[x], sourceRun[x], WeightOf(sourceRun[x], mode, constantAlpha), bias);
    }
  }
}

}  // namespace tamsenvue
