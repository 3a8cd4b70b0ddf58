// The painters of the support library, each against the plainest way to do comparable work.
#include "bench/Bench.h"
#include "support/SupportUnit.h"
#include "support/drawing/BitmapDrawing.h"
#include "support/drawing/Gradients.h"
#include "support/drawing/PixelEffects.h"

namespace tamsenvue {
namespace {

constexpr int kSide = 512;

void BenchGradient(TBitmap& target) {
  TCanvas& canvas = target.GetCanvas();
  const auto seconds = [&](int bands) {
    return BestSeconds([&] { OdcGradientPaint(canvas, target.GetBounds(), clBlue, clBlack, bands, gstVertical, 0); });
  };
  Report("drawing.gradient_64_bands_vs_one_fill", seconds(64) / seconds(1));
}

void BenchTiles(TBitmap& target) {
  const TBitmap tile(16, 16, pf24bit);
  const auto seconds = [&](TOdcDrawMode mode) {
    return BestSeconds([&] { OdcBmpDraw(target.GetCanvas(), target.GetBounds(), tile, kDrawTile | mode, clRed); });
  };
  Report("drawing.transparent_vs_opaque_tiles", seconds(kDrawTransparent) / seconds(0));
}

void BenchPixelEffect(TBitmap& target) {
  const double byScanLine = BestSeconds([&] { OdcBMPGrayScale(target, target.GetBounds(), target, {}); });
  const double oneRowByPixel = BestSeconds([&] {
    for (int x = 0; x < kSide; ++x) {
      target.GetCanvas().SetPixel(x, 0, target.GetCanvas().GetPixel(x, 0));
    }
  });
  Report("drawing.gray_scale_vs_gdi_pixels", byScanLine / (oneRowByPixel * kSide));
}

// A chequered bitmap has the most runs.
double RegionSeconds(int side) {
  TBitmap bitmap(side, side, pf32bit);
  for (int y = 0; y < side; ++y) {
    for (int x = y % 2; x < side; x += 2) {
      bitmap.GetPixelRow(y)[x] = 0;
    }
  }
  return BestSeconds([&] { OdcBmpCreateRgn(bitmap, clBlack); });
}

}  // namespace

void BenchDrawing() {
  const TUnitScope support(SupportUnit);
  TBitmap target(kSide, kSide, pf32bit);
  BenchGradient(target);
  BenchTiles(target);
  BenchPixelEffect(target);
  Report("drawing.region_time_for_16_times_the_pixels", RegionSeconds(kSide) / RegionSeconds(kSide / 4));
}

}  // namespace tamsenvue
