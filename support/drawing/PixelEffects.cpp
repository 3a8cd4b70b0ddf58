#include "support/drawing/PixelEffects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "framework/core/Numbers.h"
#include "framework/graphics/Guards.h"

namespace tamsenvue {
namespace {

// A pixel is its blue, green and red byte, and in a 32-bit bitmap a fourth.
constexpr int kBlue = 0;
constexpr int kGreen = 1;
constexpr int kRed = 2;
constexpr int kChannels = 3;
constexpr int kMaxLevel = 255;

using TChannels = std::array<std::uint8_t, kChannels>;

TChannels ChannelsOf(TColor color) {
  const COLORREF rgb = ColorToRGB(color);
  return {GetBValue(rgb), GetGValue(rgb), GetRValue(rgb)};
}

bool HasChannels(const std::uint8_t* pixel, const TChannels& channels) {
  return std::memcmp(pixel, channels.data(), kChannels) == 0;
}

bool IsTrueColor(const TBitmap& bitmap) {
  return bitmap.GetPixelFormat() == pf24bit || bitmap.GetPixelFormat() == pf32bit;
}

int PixelSize(const TBitmap& bitmap) {
  return bitmap.GetPixelFormat() == pf32bit ? kChannels + 1 : kChannels;
}

TRect Exclusive(const TRect& inclusive) {
  return {inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1};
}

// The rows of a rectangle that lies inside a bitmap.
class TPixelRows {
 public:
  TPixelRows(TBitmap& bitmap, const TRect& area) : FBitmap(bitmap), FArea(area), FPixelSize(PixelSize(bitmap)) {}

  int GetPixelSize() const { return FPixelSize; }

  std::span<std::uint8_t> operator[](int row) {
    const std::size_t size = static_cast<std::size_t>(FArea.Width()) * FPixelSize;
    if (!FCopy.empty()) {
      return std::span(FCopy).subspan(row * size, size);
    }
    return FBitmap.GetScanLine(FArea.top + row).subspan(static_cast<std::size_t>(FArea.left) * FPixelSize, size);
  }

  // Reads from a copy if the target is the same bitmap, so that writing cannot change what is still to be read.
  void SeparateFrom(const TBitmap& target) {
    if (&target != &FBitmap) {
      return;
    }
    TBytes copy;
    for (int row = 0; row < FArea.Height(); ++row) {
      const std::span<std::uint8_t> bytes = (*this)[row];
      copy.insert(copy.end(), bytes.begin(), bytes.end());
    }
    FCopy = std::move(copy);
  }

 private:
  TBitmap& FBitmap;
  TRect FArea;
  int FPixelSize;
  TBytes FCopy;
};

// The part of `area` that, with the top left corner of `whole` put at a point of the bitmap, lies inside the bitmap.
TRect CutTo(const TBitmap& bitmap, TPoint at, const TRect& whole, const TRect& area) {
  return area.Intersection(bitmap.GetBounds().Moved(whole.TopLeft() - at));
}

struct TTransfer {
  TPixelRows Source;
  TPixelRows Target;
  int Height;
};

// Whether a routine writes the pixels of each row, or the rows, in reverse order.
struct TMirror {
  bool Horizontal = false;
  bool Vertical = false;
};

// Along one axis: the source coordinates of [from, to) that both bitmaps hold, and where the first of them goes in the
// target. A coordinate c goes to at + (c - from), or mirrored to at + (to - 1 - c), so that a cut keeps the mirror of
// the whole run.
struct TRun {
  int From;
  int To;
  int TargetFrom;
};

TRun FitRun(int from, int to, int sourceSize, int at, int targetSize, bool mirrored) {
  TRun run{std::max(from, 0), std::min(to, sourceSize), 0};
  if (mirrored) {
    const int mirror = at + to - 1;
    run.From = std::max(run.From, mirror - targetSize + 1);
    run.To = std::min(run.To, mirror + 1);
    run.TargetFrom = mirror - (run.To - 1);
  } else {
    const int shift = at - from;
    run.From = std::max(run.From, -shift);
    run.To = std::min(run.To, targetSize - shift);
    run.TargetFrom = run.From + shift;
  }
  return run;
}

// Empty when there is nothing, or nothing more, to do.
std::optional<TTransfer> PrepareTransfer(TBitmap& source, const TRect& whole, TBitmap& target, TPoint at,
                                         TMirror mirror = {}) {
  if (!IsTrueColor(source)) {
    if (&target != &source) {
      target.Assign(&source);
    }
    return std::nullopt;
  }
  target.SetPixelFormat(source.GetPixelFormat());
  const TRun columns = FitRun(whole.left, whole.right, source.GetWidth(), at.x, target.GetWidth(), mirror.Horizontal);
  const TRun rows = FitRun(whole.top, whole.bottom, source.GetHeight(), at.y, target.GetHeight(), mirror.Vertical);
  const TRect area(columns.From, rows.From, columns.To, rows.To);
  if (area.IsEmpty()) {
    return std::nullopt;
  }
  const TRect targetArea({columns.TargetFrom, rows.TargetFrom}, area.Size());
  TTransfer transfer{{source, area}, {target, targetArea}, area.Height()};
  transfer.Source.SeparateFrom(target);
  return transfer;
}

// Calls `convert` with the bytes of each source pixel and those of its target.
template <class Convert>
void ConvertPixels(TBitmap& source, const TRect& area, TBitmap& target, TPoint at, Convert convert) {
  std::optional<TTransfer> transfer = PrepareTransfer(source, area, target, at);
  for (int row = 0; transfer && row < transfer->Height; ++row) {
    const std::span<const std::uint8_t> from = transfer->Source[row];
    std::uint8_t* const to = transfer->Target[row].data();
    const std::size_t pixelSize = transfer->Source.GetPixelSize();
    for (std::size_t offset = 0; offset < from.size(); offset += pixelSize) {
      convert(from.data() + offset, to + offset);
    }
  }
}

void Brighten(const std::uint8_t* from, std::uint8_t* to, int delta) {
  for (int channel = 0; channel < kChannels; ++channel) {
    to[channel] = static_cast<std::uint8_t>(std::clamp(from[channel] + delta, 0, kMaxLevel));
  }
}

// A share of each level, to the nearest integer, with halves going to the even one.
constexpr std::array<std::uint8_t, kMaxLevel + 1> PercentTable(int percent) {
  std::array<std::uint8_t, kMaxLevel + 1> table{};
  for (int level = 0; level <= kMaxLevel; ++level) {
    const int whole = level * percent / 100;
    const int rest = level * percent % 100;
    table[level] = static_cast<std::uint8_t>(whole + (rest > 50 || (rest == 50 && whole % 2 != 0) ? 1 : 0));
  }
  return table;
}

void CheckPixelFormat(const TBitmap& bitmap, std::wstring_view name) {
  if (!IsTrueColor(bitmap)) {
    throw EOdcWrongPixelFormat(Format(L"Wrong PixelFormat in %s bitmap!", name));
  }
}

// Unites rectangles that come in the order that GDI keeps a region in. Uniting them one by one would copy the region
// made so far each time, and so may ExtCreateRegion (Wine's unites one rectangle after another): both take quadratic
// time. So chunks too small for that to matter each go to one record, and regions of equal size are united as a
// binary counter adds, which copies each rectangle once a level.
class TRegionBuilder {
 public:
  void Add(const RECT& rect) {
    FChunk.push_back(rect);
    if (FChunk.size() == kChunk) {
      AddChunk();
    }
  }

  TRegionHandle Finish() {
    AddChunk();
    TRegionHandle region(GdiCheck(::CreateRectRgn(0, 0, 0, 0)));
    for (const TPart& part : FParts) {
      ::CombineRgn(region.get(), region.get(), part.Region.get(), RGN_OR);
    }
    return region;
  }

 private:
  static constexpr std::size_t kChunk = 16;

  struct TPart {
    TRegionHandle Region;
    int Level;
  };

  void AddChunk() {
    if (FChunk.empty()) {
      return;
    }
    TPart part{RegionOf(FChunk), 0};
    FChunk.clear();
    while (!FParts.empty() && FParts.back().Level == part.Level) {
      ::CombineRgn(part.Region.get(), FParts.back().Region.get(), part.Region.get(), RGN_OR);
      ++part.Level;
      FParts.pop_back();
    }
    FParts.push_back(std::move(part));
  }

  static TRegionHandle RegionOf(std::span<const RECT> rects) {
    RGNDATAHEADER header{sizeof header, RDH_RECTANGLES, static_cast<DWORD>(rects.size()),
                         static_cast<DWORD>(rects.size_bytes()), rects.front()};
    for (const RECT& rect : rects) {
      ::UnionRect(&header.rcBound, &header.rcBound, &rect);
    }
    std::array<std::uint8_t, sizeof header + kChunk * sizeof(RECT)> data;
    std::memcpy(data.data(), &header, sizeof header);
    std::memcpy(data.data() + sizeof header, rects.data(), rects.size_bytes());
    const auto* record = reinterpret_cast<const RGNDATA*>(data.data());
    const auto size = static_cast<DWORD>(sizeof header + rects.size_bytes());
    return TRegionHandle(GdiCheck(::ExtCreateRegion(nullptr, size, record)));
  }

  std::vector<RECT> FChunk;
  std::vector<TPart> FParts;
};

// The runs of pixels that differ from the key, from top to bottom and from left to right. A scan line whose runs are
// those of the band just above it lengthens that band, as GDI would.
TRegionHandle RegionOfRuns(TBitmap& bitmap, const TChannels& key) {
  TRegionBuilder builder;
  std::vector<RECT> band;
  std::vector<RECT> line;
  const int width = bitmap.GetWidth();
  const int pixelSize = PixelSize(bitmap);
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    const std::uint8_t* const row = bitmap.GetScanLine(y).data();
    line.clear();
    int start = 0;
    for (int x = 0; x <= width; ++x) {
      if (x == width || HasChannels(row + static_cast<std::ptrdiff_t>(x) * pixelSize, key)) {
        if (start < x) {
          line.push_back({start, y, x, y + 1});
        }
        start = x + 1;
      }
    }
    const auto sameRuns = [](const RECT& a, const RECT& b) { return a.left == b.left && a.right == b.right; };
    if (!line.empty() && !band.empty() && band.front().bottom == y && std::ranges::equal(line, band, sameRuns)) {
      std::ranges::for_each(band, [](RECT& rect) { ++rect.bottom; });
    } else if (!line.empty()) {
      std::ranges::for_each(band, [&](const RECT& rect) { builder.Add(rect); });
      band.swap(line);
    }
  }
  std::ranges::for_each(band, [&](const RECT& rect) { builder.Add(rect); });
  return builder.Finish();
}

}  // namespace

void OdcBMPGrayScale(TBitmap& source, const TRect& area, TBitmap& target, TPoint at) {
  static constexpr auto kRedShare = PercentTable(30);
  static constexpr auto kGreenShare = PercentTable(59);
  static constexpr auto kBlueShare = PercentTable(11);
  ConvertPixels(source, Exclusive(area), target, at, [](const std::uint8_t* from, std::uint8_t* to) {
    std::memset(to, kRedShare[from[kRed]] + kGreenShare[from[kGreen]] + kBlueShare[from[kBlue]], kChannels);
  });
}

void OdcBMPInvert(TBitmap& source, const TRect& area, TBitmap& target, TPoint at) {
  ConvertPixels(source, Exclusive(area), target, at, [](const std::uint8_t* from, std::uint8_t* to) {
    for (int channel = 0; channel < kChannels; ++channel) {
      to[channel] = static_cast<std::uint8_t>(~from[channel]);
    }
  });
}

void OdcBMPBrightness(TBitmap& source, const TRect& area, TBitmap& target, TPoint at, int delta) {
  ConvertPixels(source, area, target, at,
                [delta](const std::uint8_t* from, std::uint8_t* to) { Brighten(from, to, delta); });
}

void OdcBmpBrightnessEC(TBitmap& source, const TRect& area, TBitmap& target, TPoint at, int delta, TColor except) {
  const TChannels key = ChannelsOf(except);
  ConvertPixels(source, Exclusive(area), target, at, [&](const std::uint8_t* from, std::uint8_t* to) {
    if (!HasChannels(from, key)) {
      Brighten(from, to, delta);
    }
  });
}

void OdcBMPFlipVertical(TBitmap& source, const TRect& area, TBitmap& target, TPoint at) {
  std::optional<TTransfer> transfer = PrepareTransfer(source, Exclusive(area), target, at, {.Vertical = true});
  for (int row = 0; transfer && row < transfer->Height; ++row) {
    std::ranges::copy(transfer->Source[row], transfer->Target[transfer->Height - 1 - row].begin());
  }
}

void OdcBMPFlipHorizonzal(TBitmap& source, const TRect& area, TBitmap& target, TPoint at) {
  std::optional<TTransfer> transfer = PrepareTransfer(source, Exclusive(area), target, at, {.Horizontal = true});
  for (int row = 0; transfer && row < transfer->Height; ++row) {
    const std::span<const std::uint8_t> from = transfer->Source[row];
    std::uint8_t* const to = transfer->Target[row].data();
    const std::size_t pixelSize = transfer->Source.GetPixelSize();
    for (std::size_t offset = 0; offset < from.size(); offset += pixelSize) {
      std::memcpy(to + (from.size() - pixelSize - offset), from.data() + offset, pixelSize);
    }
  }
}

void OdcBMPAlphaBlend(TBitmap& first, TBitmap& second, const TRect& area, TPoint secondAt, TBitmap& target, float alpha,
                      TPoint at) {
  CheckPixelFormat(first, L"Source 1");
  CheckPixelFormat(second, L"Source 2");
  CheckPixelFormat(target, L"Target");
  const TRect whole = Exclusive(area);
  const TRect cut = CutTo(target, at, whole, CutTo(second, secondAt, whole, whole.Intersection(first.GetBounds())));

  // The step towards the first source, for each difference from -255 to 255.
  const double share = alpha > 0 ? std::min(alpha, 1.0F) : 0;
  std::array<int, 2 * kMaxLevel + 1> steps{};
  for (int difference = -kMaxLevel; difference <= kMaxLevel; ++difference) {
    steps[difference + kMaxLevel] = Round(difference * share);
  }

  TPixelRows firstRows(first, cut);
  TPixelRows secondRows(second, cut.Moved(secondAt - whole.TopLeft()));
  TPixelRows targetRows(target, cut.Moved(at - whole.TopLeft()));
  firstRows.SeparateFrom(target);
  secondRows.SeparateFrom(target);
  for (int row = 0; row < cut.Height(); ++row) {
    const std::uint8_t* a = firstRows[row].data();
    const std::uint8_t* b = secondRows[row].data();
    std::uint8_t* to = targetRows[row].data();
    for (int column = 0; column < cut.Width(); ++column) {
      for (int channel = 0; channel < kChannels; ++channel) {
        to[channel] = static_cast<std::uint8_t>(b[channel] + steps[a[channel] - b[channel] + kMaxLevel]);
      }
      a += firstRows.GetPixelSize();
      b += secondRows.GetPixelSize();
      to += targetRows.GetPixelSize();
    }
  }
}

TRegionHandle OdcBmpCreateRgn(const TBitmap& bitmap, TColor transparentColor) {
  if (bitmap.GetEmpty()) {
    return TRegionBuilder().Finish();
  }
  TBitmap copy;
  copy.Assign(&bitmap);
  if (!IsTrueColor(copy)) {
    // GDI knows best which pixel values of such a format stand for the colour.
    copy.Mask(transparentColor);
    copy.SetPixelFormat(pf24bit);
    transparentColor = clWhite;
  }
  return RegionOfRuns(copy, ChannelsOf(transparentColor));
}

}  // namespace tamsenvue
