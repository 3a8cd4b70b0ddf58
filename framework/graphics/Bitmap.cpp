#include "framework/graphics/Bitmap.h"

#include <array>
#include <bit>
#include <cstring>

#include "framework/core/Numbers.h"
#include "framework/core/Scope.h"
#include "framework/graphics/Guards.h"
#include "framework/system/Resources.h"

namespace tamsenvue {
namespace {

constexpr int kMaxColors = 256;
constexpr WORD kBitmapSignature = 0x4D42;
constexpr std::array<DWORD, 3> kMasks565 = {0xF800, 0x07E0, 0x001F};
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A BITMAPINFO with room for any colour table, or for the three colour masks.
struct TDIBInfo {
  TDIBInfo(TSize size, int bits) : Header{sizeof Header, size.cx, size.cy, 1, static_cast<WORD>(bits), BI_RGB} {}
  BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(this); }

  BITMAPINFOHEADER Header;
  std::array<RGBQUAD, kMaxColors> Colors{};
};

struct TPaletteInfo {
  const LOGPALETTE* Get() const { return reinterpret_cast<const LOGPALETTE*>(this); }

  WORD Version = 0x300;
  WORD Count = 0;
  std::array<PALETTEENTRY, kMaxColors> Entries{};
};

[[noreturn]] void RaiseInvalidBitmap() {
  throw EInvalidGraphic(L"Bitmap image is not valid");
}

TPaletteInfo ReadPalette(HPALETTE palette) {
  TPaletteInfo info;
  info.Count = static_cast<WORD>(::GetPaletteEntries(palette, 0, kMaxColors, info.Entries.data()));
  return info;
}

std::vector<RGBQUAD> PaletteColors(HPALETTE palette) {
  const TPaletteInfo info = ReadPalette(palette);
  std::vector<RGBQUAD> colors;
  for (const PALETTEENTRY& entry : std::span(info.Entries).first(info.Count)) {
    colors.push_back({entry.peBlue, entry.peGreen, entry.peRed, 0});
  }
  return colors;
}

std::vector<RGBQUAD> DefaultColors(TPixelFormat format) {
  if (format == pf1bit) {
    return {{0, 0, 0, 0}, {255, 255, 255, 0}};
  }
  if (format == pf8bit) {
    return PaletteColors(TPaletteHandle(::CreateHalftonePalette(TWindowDC().get())).get());
  }
  // The sixteen standard colours are the first and last eight of the default palette.
  std::vector<RGBQUAD> colors = PaletteColors(static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)));
  colors.erase(colors.begin() + 8, colors.end() - 8);
  return colors;
}

TPixelFormat FormatOfBits(int bits) {
  for (const TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf15bit, pf24bit, pf32bit}) {
    if (BitsPerPixel(format) == bits) {
      return format;
    }
  }
  RaiseInvalidBitmap();
}

int ColorCount(int bits) {
  return bits <= 8 ? 1 << bits : 0;
}

}  // namespace

int BitsPerPixel(TPixelFormat format) {
  constexpr std::array kBits = {0, 1, 4, 8, 16, 16, 24, 32};
  return format == pfDevice ? ::GetDeviceCaps(TWindowDC().get(), BITSPIXEL) : kBits[Ord(format)];
}

std::size_t BytesPerScanLine(int width, int bitsPerPixel) {
  return CheckedCast<std::size_t>((std::int64_t{width} * bitsPerPixel + 31) / 32 * 4);
}

TPaletteHandle CopyPalette(HPALETTE palette) {
  return TPaletteHandle(palette != nullptr ? ::CreatePalette(ReadPalette(palette).Get()) : nullptr);
}

// Selects the bitmap only while somebody draws.
class TBitmap::TBitmapCanvas final : public TCanvas {
 public:
  explicit TBitmapCanvas(const TBitmap& bitmap) : FBitmap(bitmap) {}
  ~TBitmapCanvas() override { SetHandle(nullptr); }

  void Deselect() {
    if (FStockBitmap != nullptr) {
      ::SelectObject(FDC.get(), std::exchange(FStockBitmap, nullptr));
    }
  }

 protected:
  void HandleNeeded() override {
    if (!FDC) {
      FDC.reset(GdiCheck(::CreateCompatibleDC(nullptr)));
    }
    if (FStockBitmap == nullptr && FBitmap.FHandle) {
      FStockBitmap = ::SelectObject(FDC.get(), FBitmap.FHandle.get());
    }
    SetHandle(FDC.get());
  }

 private:
  const TBitmap& FBitmap;
  TMemoryDC FDC;
  HGDIOBJ FStockBitmap = nullptr;
};

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height, TPixelFormat format) : FFormat(format) {
  SetSize(width, height);
}

TBitmap::~TBitmap() = default;

TCanvas& TBitmap::GetCanvas() const {
  if (!FCanvas) {
    FCanvas = std::make_unique<TBitmapCanvas>(*this);
  }
  return *FCanvas;
}

HBITMAP TBitmap::GetHandle() const {
  if (FCanvas) {
    FCanvas->Deselect();
  }
  return FHandle.get();
}

// For a new bitmap object. The pixels are undefined.
void TBitmap::Allocate(TSize size, TPixelFormat format, bool monochrome, std::span<const RGBQUAD> colors) {
  FSize = size;
  FFormat = format;
  FMonochrome = monochrome;
  if (GetEmpty()) {
    return;
  }
  if (format == pfDevice) {
    FHandle.reset(GdiCheck(monochrome ? ::CreateBitmap(size.cx, size.cy, 1, 1, nullptr)
                                      : ::CreateCompatibleBitmap(TWindowDC().get(), size.cx, size.cy)));
    return;
  }
  TDIBInfo info(size, BitsPerPixel(format));
  if (format == pf16bit) {
    info.Header.biCompression = BI_BITFIELDS;
    std::memcpy(info.Colors.data(), kMasks565.data(), sizeof kMasks565);
  } else if (format <= pf8bit) {
    std::ranges::copy(colors.empty() ? DefaultColors(format) : std::vector(colors.begin(), colors.end()),
                      info.Colors.begin());
  }
  void* bits = nullptr;
  FHandle.reset(GdiCheck(::CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &bits, nullptr, 0)));
  FBits = static_cast<std::uint8_t*>(bits);
}

void TBitmap::TakeImage(TBitmap& other) {
  GetHandle();
  other.GetHandle();
  FHandle = std::move(other.FHandle);
  FBits = std::exchange(other.FBits, nullptr);
  FSize = std::exchange(other.FSize, {});
  FFormat = other.FFormat;
  FMonochrome = other.FMonochrome;
  if (FFormat != pfDevice && FFormat <= pf8bit) {
    FPalette.reset();
  }
  Changed();
}

// Through DCs of their own, since the canvases may be moved or clipped.
void TBitmap::CopyPixelsFrom(const TBitmap& source) {
  if (GetEmpty() || source.GetEmpty()) {
    return;
  }
  const TMemoryDC from(GdiCheck(::CreateCompatibleDC(nullptr)));
  const TMemoryDC to(GdiCheck(::CreateCompatibleDC(nullptr)));
  const TSelectGuard selectedSource(from.get(), source.GetHandle());
  const TSelectGuard selectedTarget(to.get(), GetHandle());
  const TRect common = GetBounds().Intersection(source.GetBounds());
  ::BitBlt(to.get(), 0, 0, common.right, common.bottom, from.get(), 0, 0, SRCCOPY);
}

void TBitmap::Rebuild(TSize size, TPixelFormat format, bool monochrome) {
  TBitmap rebuilt;
  rebuilt.Allocate(size, format, monochrome, format == FFormat ? GetColorTable() : std::vector<RGBQUAD>());
  if (size.cx > FSize.cx || size.cy > FSize.cy) {
    // With a brush of its own, so that the short-lived canvas selects no font, pen or brush.
    TBrush fill;
    fill.SetColor(FCanvas ? FCanvas->GetBrush().GetColor() : clWhite);
    const TRect bounds = rebuilt.GetBounds();
    ::FillRect(rebuilt.GetCanvas().GetHandleAsIs(), &bounds, fill.GetHandle());
  }
  rebuilt.CopyPixelsFrom(*this);
  TakeImage(rebuilt);
}

void TBitmap::SetSize(int width, int height) {
  const TSize size(std::max(width, 0), std::max(height, 0));
  if (size != FSize) {
    Rebuild(size, FFormat, FMonochrome);
  }
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value != FFormat) {
    Rebuild(FSize, value, false);
  }
}

void TBitmap::SetMonochrome(bool value) {
  if (value ? !FMonochrome : GetMonochrome()) {
    Rebuild(FSize, pfDevice, value);
  }
}

void TBitmap::SetHandle(TBitmapHandle handle) {
  TBitmap adopted;
  DIBSECTION section{};
  const bool isDIB = handle && ::GetObjectW(handle.get(), sizeof section, &section) == sizeof section;
  adopted.FHandle = std::move(handle);
  adopted.FSize = {section.dsBm.bmWidth, std::abs(section.dsBm.bmHeight)};
  adopted.FMonochrome = !isDIB && section.dsBm.bmBitsPixel == 1;
  if (isDIB) {
    // Windows does not tell which way up a DIB section is, so its pixels move to one of ours.
    adopted.FFormat = FormatOfBits(section.dsBm.bmBitsPixel);
    adopted.Rebuild(adopted.FSize, adopted.FFormat, false);
  }
  TakeImage(adopted);
}

TBitmapHandle TBitmap::ReleaseHandle() {
  GetHandle();
  TBitmapHandle handle = std::move(FHandle);
  FBits = nullptr;
  FSize = {};
  Changed();
  return handle;
}

std::span<std::uint8_t> TBitmap::GetScanLine(int row) {
  if (row < 0 || row >= FSize.cy || GetEmpty()) {
    throw EInvalidGraphicOperation(L"Scan line index out of range");
  }
  if (FFormat == pfDevice) {
    SetPixelFormat(FMonochrome ? pf1bit : pf32bit);
  }
  ::GdiFlush();
  const int bits = BitsPerPixel(FFormat);
  return {FBits + BytesPerScanLine(FSize.cx, bits) * (FSize.cy - 1 - row),
          (static_cast<std::size_t>(FSize.cx) * bits + 7) / 8};
}

std::span<std::uint32_t> TBitmap::GetPixelRow(int row) {
  SetPixelFormat(pf32bit);
  return {reinterpret_cast<std::uint32_t*>(GetScanLine(row).data()), static_cast<std::size_t>(FSize.cx)};
}

std::vector<RGBQUAD> TBitmap::GetColorTable() const {
  if (FFormat == pfDevice || FFormat > pf8bit || GetEmpty()) {
    return {};
  }
  std::vector<RGBQUAD> colors(kMaxColors);
  colors.resize(::GetDIBColorTable(GetCanvas().GetHandle(), 0, kMaxColors, colors.data()));
  return colors;
}

HPALETTE TBitmap::GetPalette() const {
  if (!FPalette) {
    TPaletteInfo info;
    for (const RGBQUAD& color : GetColorTable()) {
      info.Entries[info.Count++] = {color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    }
    FPalette.reset(info.Count > 0 ? ::CreatePalette(info.Get()) : nullptr);
  }
  return FPalette.get();
}

void TBitmap::SetPalette(TPaletteHandle palette) {
  if (palette && !GetColorTable().empty()) {
    TBitmap remapped;
    remapped.Allocate(FSize, FFormat, false, PaletteColors(palette.get()));
    remapped.CopyPixelsFrom(*this);
    TakeImage(remapped);
  }
  FPalette = std::move(palette);
}

void TBitmap::SetTransparent(bool value) {
  if (Store(FTransparent, value)) {
    Changed();
  }
}

TColor TBitmap::GetTransparentColor() const {
  if (FTransparentColor != clDefault) {
    return FTransparentColor;
  }
  return GetEmpty() || GetMonochrome() ? clWhite : GetCanvas().GetPixel(0, FSize.cy - 1);
}

void TBitmap::SetTransparentColor(TColor value) {
  if (Store(FTransparentColor, value)) {
    Changed();
  }
}

TBitmapHandle TBitmap::CreateMask(TColor color) const {
  TBitmap mask;
  mask.Allocate(FSize, pfDevice, true, {});
  if (!GetEmpty()) {
    // A copy to a monochrome bitmap makes the background colour white; only full-colour pixels match it exactly.
    TBitmap colored;
    colored.Allocate(FSize, pf32bit, false, {});
    colored.CopyPixelsFrom(*this);
    colored.GetCanvas().GetBrush().SetColor(static_cast<TColor>(ColorToRGB(color) & kWhite));
    mask.GetCanvas().CopyRect(GetBounds(), colored.GetCanvas(), GetBounds());
  }
  return mask.ReleaseHandle();
}

void TBitmap::Mask(TColor color) {
  SetHandle(CreateMask(color));
}

void TBitmap::Draw(TCanvas& canvas, const TRect& bounds) const {
  if (FTransparent) {
    DrawWithout(GetTransparentColor(), canvas, bounds, GetBounds());
  } else if (!GetEmpty()) {
    canvas.CopyRect(bounds, GetCanvas(), GetBounds());
  }
}

void TBitmap::DrawWithout(TColor color, TCanvas& canvas, const TRect& bounds, const TRect& part) const {
  if (GetEmpty()) {
    return;
  }
  TBitmap mask;
  mask.SetHandle(CreateMask(color));
  const TDCStateGuard state(canvas);
  const TScopeExit restore([&canvas, mode = canvas.GetCopyMode()] { canvas.SetCopyMode(mode); });
  ::SetTextColor(canvas.GetHandle(), kBlack);
  ::SetBkColor(canvas.GetHandle(), kWhite);
  // The second inversion undoes the first wherever the mask has kept the target.
  for (const TBitmap* layer : {this, &std::as_const(mask), this}) {
    canvas.SetCopyMode(layer == this ? SRCINVERT : SRCAND);
    canvas.CopyRect(bounds, layer->GetCanvas(), part);
  }
}

void TBitmap::Assign(const TPersistent* source) {
  const auto* bitmap = dynamic_cast<const TBitmap*>(source);
  if (source != nullptr && bitmap == nullptr) {
    inherited::Assign(source);
  } else if (bitmap != this) {
    TBitmap copy;
    if (bitmap != nullptr) {
      copy.Allocate(bitmap->FSize, bitmap->FFormat, bitmap->FMonochrome, bitmap->GetColorTable());
      copy.CopyPixelsFrom(*bitmap);
    }
    FTransparent = bitmap != nullptr && bitmap->FTransparent;
    FTransparentColor = bitmap != nullptr ? bitmap->FTransparentColor : clDefault;
    FPalette = CopyPalette(bitmap != nullptr ? bitmap->FPalette.get() : nullptr);
    TakeImage(copy);
  }
}

// --- Files -----------------------------------------------------------------------------------------------------------

// `pixelsPosition` is ignored unless it lies past the colour table.
void TBitmap::ReadDIB(TStream& stream, std::int64_t pixelsPosition) try {
  const std::int64_t start = stream.GetPosition();
  const auto header = stream.ReadValue<BITMAPINFOHEADER>();
  const TPixelFormat format = FormatOfBits(header.biBitCount);
  const bool hasMasks = header.biCompression == BI_BITFIELDS && (format == pf15bit || format == pf32bit);
  if (header.biSize < sizeof header || header.biPlanes != 1 || header.biWidth <= 0 || header.biHeight == 0 ||
      header.biHeight == INT32_MIN || (header.biCompression != BI_RGB && !hasMasks) || header.biClrUsed > kMaxColors) {
    RaiseInvalidBitmap();
  }
  const TSize size(header.biWidth, std::abs(header.biHeight));
  TDIBInfo info({header.biWidth, header.biHeight}, header.biBitCount);
  info.Header.biCompression = header.biCompression;
  stream.ReadBuffer(info.Colors.data(), hasMasks ? sizeof kMasks565 : 0);
  stream.SetPosition(std::max(stream.GetPosition(), start + header.biSize));
  const std::size_t colorCount = header.biClrUsed != 0 ? header.biClrUsed : ColorCount(header.biBitCount);
  const TBytes table = stream.ReadBytes(colorCount * sizeof(RGBQUAD));
  if (format <= pf8bit) {
    std::memcpy(info.Colors.data(), table.data(), table.size());
  }
  stream.SetPosition(std::max(stream.GetPosition(), pixelsPosition));
  const auto rowSize = (std::int64_t{size.cx} * header.biBitCount + 31) / 32 * 4;
  const TBytes pixels = stream.ReadBytes(rowSize * stream.CheckCount(size.cy, stream.CheckCount(rowSize)));

  TBitmap loaded;
  loaded.Allocate(size, hasMasks && format == pf15bit ? pf16bit : format, false, info.Colors);
  if (::SetDIBits(TWindowDC().get(), loaded.GetHandle(), 0, size.cy, pixels.data(), info.Get(), DIB_RGB_COLORS) == 0) {
    RaiseInvalidBitmap();
  }
  TakeImage(loaded);
} catch (const EReadError&) {
  RaiseInvalidBitmap();
}

void TBitmap::LoadFromStream(TStream& stream) {
  const std::int64_t start = stream.GetPosition();
  BITMAPFILEHEADER file{};
  const std::size_t read = stream.Read(&file, sizeof file);
  if (read == 0) {
    Assign(nullptr);
  } else if (read == sizeof file && file.bfType == kBitmapSignature) {
    ReadDIB(stream, start + file.bfOffBits);
  } else {
    RaiseInvalidBitmap();
  }
}

void TBitmap::LoadFromDIB(std::span<const std::uint8_t> dib) {
  TCustomMemoryStream stream(dib);
  ReadDIB(stream, 0);
}

void TBitmap::LoadFromResource(HMODULE module, const wchar_t* name) {
  const auto bytes = FindResourceBytes(module, name, RT_BITMAP);
  if (!bytes) {
    RaiseInvalidBitmap();
  }
  LoadFromDIB(*bytes);
}

TBytes TBitmap::GetDIB() const {
  if (GetEmpty()) {
    return {};
  }
  const int bits = FMonochrome ? 1 : FFormat == pfDevice || FFormat == pf16bit ? 24 : BitsPerPixel(FFormat);
  TDIBInfo info(FSize, bits);
  TBytes pixels(CheckedMul(BytesPerScanLine(FSize.cx, bits), FSize.cy));
  Win32Check(::GetDIBits(TWindowDC().get(), GetHandle(), 0, FSize.cy, pixels.data(), info.Get(), DIB_RGB_COLORS));
  info.Header.biClrUsed = 0;
  TMemoryStream dib;
  dib.WriteBuffer(&info, sizeof info.Header + ColorCount(bits) * sizeof(RGBQUAD));
  dib.WriteBytes(pixels);
  return dib.GetBytes();
}

void TBitmap::SaveToStream(TStream& stream) const {
  const TBytes dib = GetDIB();
  if (dib.empty()) {
    return;
  }
  const auto header = TCustomMemoryStream(dib).ReadValue<BITMAPINFOHEADER>();
  const auto pixelsOffset = sizeof(BITMAPFILEHEADER) + sizeof header + ColorCount(header.biBitCount) * sizeof(RGBQUAD);
  stream.WriteValue(BITMAPFILEHEADER{kBitmapSignature, CheckedCast<DWORD>(sizeof(BITMAPFILEHEADER) + dib.size()), 0, 0,
                                     static_cast<DWORD>(pixelsOffset)});
  stream.WriteBytes(dib);
}

}  // namespace tamsenvue
